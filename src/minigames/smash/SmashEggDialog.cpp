/*
 * Runs the egg smashing game from the prize preview to the last payout. Start draws six prizes
 * into three pools by tier and shows them on the eggs, and PlayOpening hides them again. A press
 * then checks the diamonds, draws a prize from the pools and sends the hammer; when the egg's
 * "broken" clip ends, EggBrokenCallBack charges, sets the new prices and grants the prize.
 * mIsSmashing and the shield mStarButton hold off other presses in the meantime.
 */
#include "minigames/smash/SmashEggDialog.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/Utils.h"
#include "model/player/UserModel.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "tables/GameEnums.h"
#include "tables/catching/StaticEgg.h"
#include "tables/catching/StaticEggEvent.h"
#include "tables/economy/StaticGoldHelper.h"

namespace gf {
namespace {

constexpr int kEventID = 202;
constexpr int kPriceStep = 3;
// The pools to draw from, in order, for each tier rolled.
constexpr int kFallbacks[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 2, 1}};

constexpr float kPreviewSeconds = 3, kMoveSeconds = 0.5f, kWobbleInterval = 2;
constexpr float kHammerReach = 270;

// Draws without putting back, so an entry cannot come up twice. The list must not be empty; both
// callers check that first.
template <typename T>
T TakeRandom(std::vector<T>& items) {
    const auto taken = items.begin() + RandomHelper::RandomRange(0, static_cast<int>(items.size()));
    // Copied out first, because erase invalidates the iterator.
    const T item = *taken;
    items.erase(taken);
    return item;
}

}  // namespace

void SmashEggDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mAnimCtrl, mEggs, mStarButton, mCenterPoint);
    GF_HANDLER(fields, ButtonClick, "tip", "close");
}

void SmashEggDialog::Start() {
    // The asset check reports a missing or short row; the shot just ends without a game.
    if (!FillPools()) {
        Log::Error("砸蛋数据不足：{}", kEventID);
        if (const auto callBack = GetParameter<std::function<void()>>("callBack")) callBack();
        return Close();
    }
    int index = 0;
    // The pools hold 1, 2 and 3 prizes, so egg 0 shows tier 1, eggs 1 and 2 show tier 2, and eggs
    // 3 to 5 show tier 3.
    for (const int level : {1, 2, 3}) {
        for (const SmashEggReward& prize : PoolOf(level)) {
            SmashEggItem& egg = *mEggs.at(index);
            egg.InitItem(index++, std::bind_front(&SmashEggDialog::ClickButtonClick, this),
                         std::bind_front(&SmashEggDialog::EggBrokenCallBack, this));
            egg.InitReward(prize);
        }
    }
    StartRoutine(PlayOpening());
}

// Closing is ignored during a smash, since the price and the prize are only settled once the egg
// has broken.
void SmashEggDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "tip") {
        DialogManager::Instance->CreateDialog(Constant::SmashEggTipDialog);
    } else if (parameter == "close" && !mIsSmashing) {
        if (const auto callBack = GetParameter<std::function<void()>>("callBack")) callBack();
        Close();
    }
}

// The row lists its prizes in the order gold, diamonds, roosters.
SmashEggDialog::Pool SmashEggDialog::ListPrizes() {
    const UserModel& user = UserModel::Instance();
    const auto* event = StaticDataInterface::EggEvent.GetEggEvent(kEventID);
    if (!event) return {};
    const auto& row = *event;
    const auto goldUnit = static_cast<float>(StaticDataInterface::GoldHelper.GetGold(user.mGameGroupID));
    const auto multiples = Utils::ParseList<float>(row.Multiple);
    const auto diamonds = Utils::ParseList<int>(row.DiamondCount);
    Pool prizes;
    for (const int level : Utils::ParseList<int>(row.RewardLevel)) {
        // Each pass adds exactly one prize, so the size is also the position in the row. With 3
        // multiples and 2 diamond counts, positions 0 to 2 are gold, 3 and 4 diamonds, and 5
        // onwards roosters.
        const size_t i = prizes.size();
        if (i < multiples.size()) {
            prizes.push_back({level, Constant::Gold_ID, static_cast<int>(multiples[i] * goldUnit)});
        } else if (i < multiples.size() + diamonds.size()) {
            prizes.push_back({level, Constant::Diamond_ID, diamonds[i - multiples.size()]});
        } else {
            const auto species =
                StaticDataInterface::Egg.GetMaxQualityCocks(user.mCatchLevel, OpenModuleType::None, user.mWeatherType);
            // propsID stays 0, which makes Grant skip the item payment for a rooster.
            prizes.push_back({.level = level, .cockID = RandomHelper::RandomItem(species)});
        }
    }
    return prizes;
}

SmashEggDialog::Pool& SmashEggDialog::PoolOf(int level) {
    return level == 1 ? mRwardLevel1s : level == 2 ? mRwardLevel2s : mRwardLevel3s;
}

// Splits the row's prizes by tier, then draws one for each entry of mRewardLevels. Tier 3 is
// listed three times and so needs at least three candidates; spare ones are left out of this game.
bool SmashEggDialog::FillPools() {
    std::map<int, Pool> candidates;
    for (const SmashEggReward& prize : ListPrizes()) candidates[prize.level].push_back(prize);
    for (const int level : mRewardLevels) {
        // Indexing the map creates an empty pool for a tier the row lacks, so that case ends here
        // too.
        if (candidates[level].empty()) return false;
        PoolOf(level).push_back(TakeRandom(candidates[level]));
    }
    return true;
}

// The eggs end where they began: the shuffle is only a show.
Routine SmashEggDialog::PlayOpening() {
    mStarButton->SetActive(true);
    co_await WaitSeconds{kPreviewSeconds};
    for (SmashEggItem* egg : mEggs) {
        Node* node = &egg->GetNode();
        egg->HideReward(kMoveSeconds);
        // The way back uses the position read now, before the egg has moved.
        Tween::Sequence(node)
            .Append(Tween::LocalMove(node, mCenterPoint->LocalPosition(), kMoveSeconds))
            .AppendInterval(kMoveSeconds)
            .Append(Tween::LocalMove(node, node->LocalPosition(), kMoveSeconds));
    }
    // Covers the move in, the pause and the move out: 3 * 0.5 = 1.5 seconds.
    co_await WaitSeconds{3 * kMoveSeconds};
    mStarButton->SetActive(false);
    WobbleAnEgg();
    StartScheduler([this] { WobbleAnEgg(); }, kWobbleInterval, -1);
}

void SmashEggDialog::WobbleAnEgg() {
    // A copy, so that dropping the smashed eggs leaves mEggs and its indexes alone.
    std::vector<Ref<SmashEggItem>> whole = mEggs;
    std::erase_if(whole, [](const SmashEggItem* egg) { return egg->mIsTouch; });
    if (!whole.empty()) Random::Cosmetic().Pick(whole)->PlayIdle();
}

void SmashEggDialog::ClickButtonClick(int index, int price) {
    // The shield does not stop a second finger that was already down.
    if (mIsSmashing) return;
    // Returns before any flag is set, so the egg can be pressed again later. The price is charged
    // in EggBrokenCallBack.
    if (!ApiHelper::DiamondIsEnough(-price, true)) return DialogManager::AddTipDialog("玉石不足");
    // mIsTouch stays set and retires this egg from presses and wobbles, while mIsSmashing blocks
    // all eggs until the prize is paid.
    mEggs[index]->mIsTouch = mIsSmashing = true;
    GetEggReward(index);
    mStarButton->SetActive(true);
    StartRoutine(Knock(index));
}

// Which egg was pressed does not matter.
void SmashEggDialog::GetEggReward(int index) {
    const int roll = RandomHelper::RandomRange(0, 101);
    // Counts the limits the roll exceeds, giving a row of kFallbacks from 0. Rolls 0 to 5 give row
    // 0, 6 to 30 row 1, and 31 to 100 row 2.
    const int tier = (roll > mLevelProperty[0]) + (roll > mLevelProperty[0] + mLevelProperty[1]);
    // Each row names all three pools. Six prizes for six eggs, each smashed once, leave at least
    // one pool with a prize at every press.
    for (const int level : kFallbacks[tier]) {
        if (!PoolOf(level).empty()) return mEggs[index]->SetReward(TakeRandom(PoolOf(level)));
    }
}

// The hammer knocks as it sets off, and lands its blow as it arrives.
Routine SmashEggDialog::Knock(int index) {
    Node* hammer = &mAnimCtrl->GetNode();
    // Kept before the move, to put the hammer back after the blow.
    const Vec3 rest = hammer->WorldPosition();
    Tween::WorldMove(hammer, Vec2(mEggs[index]->GetNode().WorldPosition()) + Vec2(kHammerReach, 0), kMoveSeconds);
    mAnimCtrl->Play("knock");
    co_await WaitSeconds{kMoveSeconds};
    // The smash goes on from the end of the egg's "broken" clip, not from this routine.
    mEggs[index]->Break();
    mAnimCtrl->Play("idle");
    hammer->SetWorldPosition(rest);
}

void SmashEggDialog::EggBrokenCallBack(int eggIndex, int price) {
    if (price > 0) ApiHelper::UpdateDiamond(-price);
    ++mCurSelctNumber;
    // The count already includes this smash. After the first the price is still 0; after the
    // second it is 3 * (2 - 1) = 3, then 6, 9 and 12.
    for (SmashEggItem* egg : mEggs)
        egg->RefreshPrice(mCurSelctNumber < mFreeNumber ? 0 : kPriceStep * (mCurSelctNumber - 1));
    Grant(mEggs[eggIndex]->Reward());
    mStarButton->SetActive(false);
    mIsSmashing = false;
}

void SmashEggDialog::Grant(const SmashEggReward& reward) const {
    if (reward.propsID > 0) ApiHelper::UpdateProps(reward.propsID, reward.propsNumber);
    if (reward.cockID <= 0) return;
    const CockKindType kind = GetParameter<bool>("isWild") ? CockKindType::Wild : CockKindType::None;
    ApiHelper::ReceiveCatchCock(reward.cockID, 0, GainCockPath::Catch, kind, ApiHelper::kRollGrowth);
}

}  // namespace gf
