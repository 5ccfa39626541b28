/*
 * Answers the questions the expedition screens share from the player's data and the tables,
 * keeping no state of its own.
 */
#include "care/dispatch/Realm.h"

#include "framework/Constant.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "model/records/RewardInfo.h"
#include "tables/campaign/StaticGamelevel.h"
#include "widgets/PropsWidget.h"

namespace gf {

size_t Realm::PictureIndex(int id) {
    // Realms count from 1 within each hundred: 203 gives 2. An id must not end in 00, because -1
    // turns into a huge size_t.
    return id % 100 - 1;
}

const DispatchInfos* Realm::FindExpedition(int id) {
    const DispatchInfos* record = FindValue(UserModel::Instance().mDispatchInfos, id);
    // A record may exist with no roosters in it; that counts as no expedition.
    return record && !record->cocks.empty() ? record : nullptr;
}

void Realm::ShowReward(int id, const std::vector<Ref<PropsWidget>>& icons) {
    const UserModel& user = UserModel::Instance();
    const int multiple =
        StaticDataInterface::GameLevel.GetDispatchRewardMultiple(user.mGameGroupID, user.mGameLevelID, id);
    // If there is no reward, the empty one makes the loop below hide all the icons.
    const RewardInfo reward = GameFunction::GetDispatchReward(id, multiple).value_or(RewardInfo{});
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->SetActive(i < reward.propsIDs.size());
        if (i < reward.propsIDs.size()) icons[i]->ShowPropNumber(reward.propsIDs[i], reward.propsCounts[i]);
    }
}

void Realm::AnnounceChange() {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_DISPATCH);
}

}  // namespace gf
