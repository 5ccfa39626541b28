#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

#include "framework/Constant.h"
#include "framework/util/Utils.h"
#include "model/Presenter.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/records/PropsAmount.h"
#include "tables/GameEnums.h"
#include "tables/frame/PercentRoll.h"

// What the rule book's source files share. Not for use outside the model.
namespace gf::rules {

inline UserModel& User() {
    return UserModel::Instance();
}

template <class... Values>
void Done(const ResultCallback<Values...>& callback, std::type_identity_t<Values>... values) {
    if (callback) callback(ResultCode::Done, values...);
}

// Refuses without a tip. Whatever else the callback takes is answered as zero or empty.
template <class... Values>
void Refuse(const ResultCallback<Values...>& callback) {
    if (callback) callback(ResultCode::Refused, std::remove_cvref_t<Values>{}...);
}

template <class... Values>
void Refuse(const ResultCallback<Values...>& callback, const std::string& tip) {
    Presenter::Current().ShowTip(tip);
    Refuse(callback);
}

// Answers before it shows the tip, so that a dialog opened by the callback lies below the tip.
template <class... Values>
void RefuseThenTip(const ResultCallback<Values...>& callback, const std::string& tip) {
    Refuse(callback);
    Presenter::Current().ShowTip(tip);
}

// Takes `price` of gold or diamonds, runs `deliver` and answers Done; refuses when the player is short.
void Purchase(int currencyID, int64_t price, const ResultCallback<>& callback, const std::function<void()>& deliver);

// Gives each pair of two parallel list cells, with the gain display.
void GiveProps(const std::string& ids, const std::string& counts);

// Gives a rooster of the species with rolled growth. Returns its UID, or 0 when there is no such species.
int64_t GiveCock(int cockID, GainCockPath path, CockKindType kind = CockKindType::None);

// Why a rooster that is busy breeding, training or exploring cannot be given away with `verb`; empty when it can.
std::string BusyReason(int64_t cockUID, std::string_view verb);

// The id of a random introduction for the beauty contest.
int DrawBeautyID();

// Why an item cannot be spent: there is too little of it, or no such item.
std::string ShortageTip(int propsID);

bool IsBuildingMaterial(int propsID);

inline constexpr const char* kMaxLevelTip = "已达到最大等级";
inline constexpr const char* kCannotAssembleTip = "该斗鸡不能组装";

}  // namespace gf::rules
