/*
 * Pairs the nth id with the nth count and stops at the shorter list, so a surplus count is dropped
 * just like a surplus id.
 */
#include "model/records/PropsAmount.h"

#include "framework/util/Utils.h"

namespace gf {

std::vector<PropsAmount> ParsePropsAmounts(std::string_view ids, std::string_view counts) {
    const auto idList = Utils::ParseList<int>(ids);
    const auto countList = Utils::ParseList<int>(counts);
    std::vector<PropsAmount> amounts;
    for (size_t i = 0; i < idList.size() && i < countList.size(); ++i) amounts.push_back({idList[i], countList[i]});
    return amounts;
}

}  // namespace gf
