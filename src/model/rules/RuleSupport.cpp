/*
 * Helpers the rule files share for taking payment, handing out items and roosters, and wording
 * refusals. Payments and gifts go back through the public ApiHelper operations, so their balance
 * checks and gain displays apply here as well.
 */
#include "model/rules/RuleSupport.h"
#include "model/ResultCode.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "tables/GameEnums.h"
#include "tables/care/StaticCockBeautyContest.h"
#include "tables/economy/StaticProps.h"

namespace gf::rules {

// Delivery runs inside the payment's callback, after the money is taken and before Done is
// answered. The lambda captures by reference, which works because both updates answer before they
// return.
void Purchase(int currencyID, int64_t price, const ResultCallback<>& callback, const std::function<void()>& deliver) {
    const auto pay = currencyID == Constant::Gold_ID ? ApiHelper::UpdateGold : ApiHelper::UpdateDiamond;
    pay(-price, [&](int code) {
        if (code != ResultCode::Done) return Refuse(callback);
        deliver();
        Done(callback);
    });
}

void GiveProps(const std::string& ids, const std::string& counts) {
    for (const auto& [id, count] : ParsePropsAmounts(ids, counts)) ApiHelper::UpdateProps(id, count);
}

int64_t GiveCock(int cockID, GainCockPath path, CockKindType kind) {
    // Filled in by the callback and read right after the call, so it relies on ReceiveCatchCock
    // answering before it returns.
    int64_t givenUID = 0;
    ApiHelper::ReceiveCatchCock(cockID, 0, path, kind, ApiHelper::kRollGrowth,
                                [&](int, int64_t uid) { givenUID = uid; });
    return givenUID;
}

std::string BusyReason(int64_t cockUID, std::string_view verb) {
    // The first match decides the wording: breeding, then training, then exploring.
    if (ApiHelper::IsCockMating(cockUID)) return fmt::format("繁育中的斗鸡不能{}", verb);
    if (ApiHelper::IsCockTrain(cockUID)) return fmt::format("训练中的斗鸡不能{}", verb);
    if (ApiHelper::IsCockDispatch(cockUID)) return fmt::format("派遣中的斗鸡不能{}", verb);
    return {};
}

int DrawBeautyID() {
    // Answers 0 when the table yields no entry.
    const auto* entry = StaticDataInterface::BeautyContest.GetRandData();
    return entry ? entry->ID : 0;
}

std::string ShortageTip(int propsID) {
    const auto* props = StaticDataInterface::Props.GetProps(propsID);
    return props ? props->Name + "数量不足" : fmt::format("道具不存在id:{}", propsID);
}

bool IsBuildingMaterial(int propsID) {
    const auto* props = StaticDataInterface::Props.GetProps(propsID);
    return props && (props->Type == Code(PropsType::Building) || props->Type == Code(PropsType::RandomBuilding));
}

}  // namespace gf::rules
