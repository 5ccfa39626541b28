/*
 * Finds a tutorial rooster by using its role as the index into two parallel settings lists, and
 * both must reach that far for an answer.
 */
#include "model/rules/GuideCock.h"
#include "tables/StaticConfig.h"

namespace gf {

std::optional<GuideCock> GuideCock::For(GuideCockRole role) {
    const auto species = StaticDataInterface::Configs.GetIntArrayDataById("GuideCock");
    const auto growths = StaticDataInterface::Configs.GetIntArrayDataById("GuideCockPower");
    const auto index = static_cast<size_t>(role);
    if (index >= species.size() || index >= growths.size()) return std::nullopt;
    return GuideCock{species[index], growths[index]};
}

}  // namespace gf
