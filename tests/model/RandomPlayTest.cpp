/*
 * Plays up to 5000 random steps for each seed and checks after every step that balances, breeding
 * jobs and training slots still fit together. A step either lets time pass or runs one closure
 * from the rooster, spending and earning lists. Rewards are claimed through Once, which notes each
 * payment in mPaid and fails on a repeat. The test parameter seeds both the game's generators and
 * mDice, which makes the test's own choices, so a failing seed can be played again.
 */
#include <map>
#include <set>

#include "engine/data/BinaryForm.h"
#include "framework/util/Utils.h"
#include "model/ModelTest.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/SaveDataComponent.h"
#include "model/records/AuctionItem.h"
#include "model/rules/AuctionRules.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CatchRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/DispatchRules.h"
#include "model/rules/FeedingRules.h"
#include "model/rules/MatingRules.h"
#include "model/rules/MechaRules.h"
#include "model/rules/PvpRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/ShopRules.h"
#include "model/rules/TaskRules.h"
#include "model/rules/TrainRules.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

// Thousands of random actions on the game's real tables, with time skips, day changes and restarts. Like the screens,
// it asks the eligibility checks where the rule book leaves that to its caller.
class RandomPlayTest : public ModelTest, public testing::WithParamInterface<int> {
protected:
    using Actions = std::vector<std::function<void()>>;

    RandomPlayTest() : ModelTest(Tables::Init) { Random::SeedAll(GetParam()); }

    // The upper end is left out, which the callers rely on when they use the result as an index.
    int Roll(int count) { return mDice.Range(0, count); }

    template <class Table>
    const auto& AnyRow(const Table& table) {
        // Picks by position in mDatas, not by ID, so gaps between IDs do no harm.
        return table.mDatas.at(Roll(table.GetCount()));
    }

    template <class Dictionary>
    typename Dictionary::key_type AnyKey(const Dictionary& dictionary) {
        // An empty dictionary gives 0 instead of skipping the action, so the rules are also asked
        // about things that the player does not have.
        return dictionary.empty() ? 0 : dictionary.nth(Roll(static_cast<int>(dictionary.size())))->first;
    }

    int64_t AnyCock() { return AnyKey(User().mCocks); }

    // Claims a reward, and fails if a reward of that name has been paid before.
    auto Once(const std::string& kind, const std::string& which) {
        // The names are captured by value because the callback can outlive the claim. The trailing
        // pack lets one closure serve callbacks with different arguments. Refused claims are not
        // noted, so a reward may be refused many times and still be paid once.
        return [this, kind, which](int code, const auto&...) {
            if (code == ResultCode::Done) {
                EXPECT_TRUE(mPaid[kind].insert(which).second) << kind << " " << which << " was paid twice";
            }
        };
    }

    // The game's day is taken at UTC+8: the start time gives "2030-01-07".
    std::string Today() const { return Utils::TimestampToDateTime(mNow, 8).ToString("%F"); }

    // The closures read the player's state when they run, not when the list is built, so one list
    // serves the whole run.
    Actions RoosterActions() {
        return {
            [this] {
                // Catching stops at 40 roosters to keep the flock small. The third argument is
                // true just when no sling is left, as such a catch takes none.
                const auto eggs = Tables::Catch.GetCatchEggs(User().mCatchLevel);
                if (User().mCocks.size() < 40)
                    ApiHelper::CatchEgg(eggs.at(Roll(std::ssize(eggs))), 9001, User().GetPropsCount(9001) < 1, 2);
            },
            [this] { ApiHelper::FeedingCock(AnyCock(), AnyKey(User().mProps)); },
            [this] { ApiHelper::FeedOnceUpLevel(AnyCock(), AnyKey(User().mProps)); },
            [this] {
                if (const int64_t uid = AnyCock(); GameFunction::IsCockCanSell(uid, false)) ApiHelper::SellCock(uid);
            },
            [this] { ApiHelper::PutOnTrainCock(Roll(User().mTrainSlotNumber), AnyCock()); },
            [this] { ApiHelper::PutOffTrainCock(Roll(3)); },
            [this] {
                // The parents are drawn independently and may be the same rooster, so the mother's
                // check is also given the father.
                const int64_t father = AnyCock(), mother = AnyCock();
                if (GameFunction::IsCockCanMating(father, 0, {}, false) &&
                    GameFunction::IsCockCanMating(mother, 1, {father}, false))
                    ApiHelper::StartMating(father, mother, 0, false);
            },
            [this] {
                // Completes the same job twice in a row, like a double tap. The job's id is the
                // key, so a second child from it fails the test.
                const int64_t job = AnyKey(User().mMatingCocks);
                for (int press = 0; press < 2; ++press)
                    ApiHelper::CompleteMating(job, Once("child", std::to_string(job)));
            },
            [this] { ApiHelper::CommboCock(AnyCock(), AnyRow(Tables::ComboCock).CockId); },
            [this] { ApiHelper::StrengthenCock(AnyRow(Tables::ComboCock).CockId); },
        };
    }

    // Roll(40) - 20 asks for changes from -20 to 19, so removals larger than the stock are tried
    // too, and the counts must still not fall below zero.
    Actions SpendingActions() {
        return {
            [this] { ApiHelper::BuyProps(AnyRow(Tables::Shop).ID, 1 + Roll(3)); },
            [this] { ApiHelper::UpdateProps(AnyRow(Tables::Props).ID, Roll(40) - 20); },
            [this] {
                // All six take just a callback, which lets std::array deduce one element type; the
                // {} in the call passes an empty one.
                const std::array purchases = {ApiHelper::UnlcokCockSlot,    ApiHelper::UnlockMatingSlot,
                                              ApiHelper::UnlockTarinSlot,   ApiHelper::UpgradeMating,
                                              ApiHelper::UpgradeLevelTrain, ApiHelper::UpgradeLevelSling};
                purchases[Roll(purchases.size())]({});
            },
            [] { ApiHelper::UpgradeLevelCatch(false); },
            [] { ApiHelper::EntryCatch(1); },
            [this] { ApiHelper::StartMakeSlingShot(9001 + Roll(3)); },
            [this] {
                (Roll(3) ? ApiHelper::ReceiveMakeSlingShot : ApiHelper::CancleMakeSlingShot)(9001 + Roll(3), {});
            },
            [this] {
                const int64_t uid = AnyCock();
                if (!GameFunction::IsCockCanAuction(uid, {}, false)) return;
                const AuctionItem own{.id = uid, .type = AuctionType::Cock, .count = 1, .price = 500, .isSelf = true};
                // The callback refers to own by reference, so it has to run before this closure
                // returns. Bidding and selling wait for Done, and the list must then hold at least
                // two items for Roll(2).
                ApiHelper::StartAuction(AnyRow(Tables::AuctionShop).ID, own, false, [&](int code) {
                    if (code != ResultCode::Done) return;
                    ApiHelper::AuctionBuyOnce(Running().mAuctionItems.at(Roll(2)), Roll(3000));
                    ApiHelper::AuctionSellCock(own, 400);
                });
            },
        };
    }

    Actions EarningActions() {
        return {
            [this] {
                // Kept in locals so that the battle and its reward concern the same level even if
                // the win moves the player on.
                const int group = User().mGameGroupID, level = User().mGameLevelID;
                ApiHelper::StartBattle(AnyCock(), group, level);
                ApiHelper::EndBattle(AnyCock(), group, level, true);
                ApiHelper::ReciveGameLevelReward(group, level, Roll(2));
                GameFunction::ExecTaskEvent(TaskType::KnockDownOnce, 0, 1);
            },
            [this] { ApiHelper::SignIn(Once("sign-in", Today())); },
            [this] {
                const int tier = Roll(3);
                ApiHelper::ReceiveDialyTaskReward(tier, Once("daily tier", fmt::format("{} {}", Today(), tier)));
            },
            [this] {
                // Tries the current quest or the one just before it, which may have been paid
                // already.
                const int task = User().mGuideTaskInfo->mGuideTaskID - Roll(2);
                ApiHelper::ReceiveGuideTaskReward(task, Once("quest", std::to_string(task)));
            },
            [this] {
                ApiHelper::StartDispatch(101, {AnyCock(), AnyCock(), AnyCock()},
                                         [this](int code) { mExpeditions += code == ResultCode::Done; });
            },
            [this] {
                // The key is the number of expeditions started so far. Until another one starts, a
                // second payment carries the same number and fails.
                ApiHelper::QuicklyCompleteDispatch(101);
                ApiHelper::CompleteDispatch(101, 1, Once("expedition", std::to_string(mExpeditions)));
            },
            [this] {
                if (User().mPvpInfo->pvpChallengeTicketNumber < 1) return;
                ApiHelper::StartPvpFight();
                ApiHelper::EndPvpFight(Roll(4) > 0);
            },
            [this] { ApiHelper::UnlockPvpRewardBox(Roll(4)); },
            [this] { ApiHelper::OpenPvpRewardBox(Roll(4)); },
            [this] {
                // The season's mPvpOverTimeSpan is part of the key, so a rank may pay again once
                // that value changes, but not before.
                const int rank = AnyKey(User().mPvpInfo->pvpLevelRewardInfos);
                ApiHelper::ReceivePvpLevelReward(rank,
                                                 Once("rank", fmt::format("{} {}", User().mPvpOverTimeSpan, rank)));
            },
        };
    }

    void PassTime() {
        if (Roll(3) > 0) {
            Sleep(Roll(2 * kHour));
            Play(2);
            ReflashDataManager::Instance->CkeckReflash();
            return;
        }
        // Relaunch ends the process without warning, so the state is saved first; otherwise the
        // roosters could come back older than the copy below.
        SaveDataComponent::SaveGameData();
        const std::string roster = BinaryForm::Write(User().mCocks);
        Relaunch(Roll(kDay));
        // Compared inside EXPECT_TRUE, so a mismatch does not print two long binary strings.
        EXPECT_TRUE(BinaryForm::Write(User().mCocks) == roster);
    }

    static void CheckInvariants() {
        const UserModel& user = User();
        EXPECT_THAT((std::array{user.mGold, user.mDiamond, user.mPhysicalPower, user.mCatchEnergy,
                                user.mPvpInfo->pvpChallengeTicketNumber}),
                    testing::Each(testing::Ge(0)));
        for (const auto& [id, count] : user.mProps) EXPECT_GE(count, 0) << id;
        // A job knows its parents by UID alone, so while it runs no other action may sell, combine
        // or auction them away.
        for (const auto& [id, job] : user.mMatingCocks)
            EXPECT_TRUE(user.FindCock(job.firstCockUID) && user.FindCock(job.seconeCockUID));
        for (const auto& [index, slot] : user.mTrainCocks) EXPECT_TRUE(user.FindCock(slot.cockUID));
        // A rooster may be bred away while it explores, so an expedition keeps the species that it shows.
        for (const auto& [id, trip] : user.mDispatchInfos) EXPECT_GE(trip.cockIDs.size(), trip.cocks.size());
    }

    // Separate from the game's generator, so draws made inside a rule do not use up the test's
    // own.
    Random mDice{static_cast<uint64_t>(GetParam())};
    std::map<std::string, std::set<std::string>> mPaid;
    int mExpeditions = 0;
};

TEST_P(RandomPlayTest, KeepsTheBooksSound) {
    Actions actions = RoosterActions();
    for (const Actions& more : {SpendingActions(), EarningActions()})
        actions.insert(actions.end(), more.begin(), more.end());
    // Needed for the restarts: without it nothing would be saved and the roosters could not be
    // compared.
    FinishOpening();
    // Stops at the first failure, while the state is still close to its cause; the trace adds the
    // number of the step.
    for (int step = 0; step < 5000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        // One step in 40 passes time, about 125 of 5000, and a third of those, some 42, are
        // restarts.
        Roll(40) == 0 ? PassTime() : actions[Roll(std::ssize(actions))]();
        CheckInvariants();
    }
    // Catches a lookup of a rooster that does not exist, which the state checks may not notice.
    EXPECT_FALSE(Logged("斗鸡id不存在"));
    // Guards against a run that proves nothing because it was hardly ever paid. A kind never met
    // gets an empty set here and fails.
    for (const char* kind : {"child", "sign-in", "daily tier", "quest", "expedition", "rank"})
        EXPECT_GT(mPaid[kind].size(), 1u) << "the run hardly met the reward: " << kind;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace gf
