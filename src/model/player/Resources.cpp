/*
 * Changes what the player holds as numbers: experience, power, gold, diamonds, props, catch energy
 * and statues, and also the nickname. Amounts are signed, so the same methods add and spend.
 * UpdateProps is the entry by prop ID: it passes gold and diamonds on to ApiHelper, opens random
 * draws into ordinary props and adds the rest to the stock.
 */
#include <algorithm>

#include "model/formulas/Stats.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/StateSupport.h"
#include "model/rules/ResourceRules.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticAccount.h"
#include "tables/prizes/StaticDrawLoop.h"

namespace gf {

using namespace state;

void UserModel::AddUserExp(int exp) {
    const int levelBefore = mUserLevel;
    mUserExp += exp;
    // One gain can pass several levels, and the remainder carries over. If two levels need 100 and
    // 150, a gain of 270 from zero raises the level twice, adds 2 physical power and leaves 20. At
    // the top level experience only piles up.
    while (!StaticDataInterface::Account.IsMaxLevel(mUserLevel)) {
        const auto* level = StaticDataInterface::Account.GetAccount(mUserLevel);
        if (!level || mUserExp < level->Exp) break;
        mUserExp -= level->Exp;
        ++mUserLevel;
        ++mPhysicalPower;
    }
    MarkChanged();
    // Sent once after the loop, however many levels were gained, when level and experience are
    // final.
    if (mUserLevel > levelBefore) Emit(Constant::MSG_UPDATE_USER_LEVEL);
}

void UserModel::UpdatePhysicalPower(int64_t change) {
    mPhysicalPower += change;
    MarkChanged();
}

void UserModel::UpdateGold(int64_t change) {
    mGold += change;
    MarkChanged();
    // mOnceGold sums gains only. After +500, -200 and +100 the task is told 600, whatever gold is
    // left.
    if (change > 0) GameFunction::ExecTaskEvent(TaskType::OnceGold, Constant::Gold_ID, mOnceGold += change);
}

void UserModel::UpdateDiamond(int64_t change) {
    mDiamond += change;
    MarkChanged();
    if (change > 0) GameFunction::ExecTaskEvent(TaskType::OnceDiamond, Constant::Diamond_ID, mOnceDiamond += change);
}

void UserModel::UpdateProps(int propsID, int64_t count) {
    if (propsID == Constant::Gold_ID) return ApiHelper::UpdateGold(count);
    if (propsID == Constant::Diamond_ID) return ApiHelper::UpdateDiamond(count);
    if (propsID == kRandomDrawID) {
        // A stack opens in one go: a gift may hold millions.
        for (const auto& [propID, units] : StaticDataInterface::DrawLoop.CountProps(mPropIndex, count))
            mProps[propID] = static_cast<int>(GetPropsCount(propID) + units);
        // The next stack goes on in the draw loop where this one ended, so the index moves only
        // after CountProps has read it. A negative count does not wind it back.
        mPropIndex += static_cast<int>(std::max<int64_t>(count, 0));
    } else {
        mProps[propsID] = static_cast<int>(GetPropsCount(propsID) + count);
    }
    MarkChanged();
}

void UserModel::UpdateCatchEnergy(int64_t change) {
    // Held between 0 and the maximum: with a maximum of 100, 95 plus 20 gives 100, and 10 minus 30
    // gives 0.
    mCatchEnergy = std::max<int64_t>(std::min(mCatchEnergy + change, Setting("CatchEnergyMax")), 0);
    MarkChanged();
}

void UserModel::ReceiveCockStatue(int64_t statueID, int count) {
    mCockStatues[statueID] += count;
    if (GameFunction::IsAtlasTaskComplete(static_cast<int>(statueID))) ClearAllRealData();
    MarkChanged();
}

void UserModel::SellCockStatue(int64_t statueID, int count) {
    if (!mCockStatues.contains(statueID)) return;
    // Asked before the statues are taken away, since afterwards the task may no longer be complete
    // and the roosters would keep values worked out while it was. ReceiveCockStatue asks after
    // adding for the same reason.
    if (GameFunction::IsAtlasTaskComplete(static_cast<int>(statueID))) ClearAllRealData();
    mCockStatues[statueID] -= count;
    MarkChanged();
}

void UserModel::SetUserNickName(const std::string& nickName) {
    mNickName = nickName;
    MarkChanged();
}

}  // namespace gf
