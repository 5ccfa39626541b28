#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/Constant.h"
#include "framework/core/MessageManager.h"
#include "model/clock/ReflashDataManager.h"
#include "model/player/UserModel.h"
#include "tables/StaticConfig.h"
#include "tables/economy/StaticProps.h"
#include "tables/roosters/StaticCock.h"

namespace gf::Constant {

// Seconds that a weather lasts.
inline constexpr int64_t WeatherDonwTime = 3600;

// Score won or lost in a match, before the level's own addition.
inline constexpr int64_t PvpBaseChangeScore = 20;

}  // namespace gf::Constant

// What the player state's source files share. Not for use outside the model.
namespace gf::state {

// A number of the Config table.
inline int64_t Setting(const std::string& key) {
    return StaticDataInterface::Configs.GetLongDataById(key);
}

inline void Emit(std::string_view route) {
    MessageManager::Instance().EmitMessage(route);
}

inline ReflashDataManager& DailyFlags() {
    return *ReflashDataManager::Instance;
}

// The seconds that one slingshot of this kind takes.
inline int64_t CraftTime(int slingShotID) {
    const auto* slingShot = StaticDataInterface::Props.GetProps(slingShotID);
    return slingShot ? slingShot->Parameter : 0;
}

inline bool IsGodSpecies(const Static_Cock_t& species) {
    return species.Heterogeneous == Code(Heterogeneity::God);
}

inline constexpr float kDeepestDiscount = 0.1f;

}  // namespace gf::state
