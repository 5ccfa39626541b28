/*
 * Drives the player's save from end to end: a test changes the state through the rule functions,
 * lets a save happen or fail, ends the run with Relaunch or Kill, and checks what the next start
 * makes of the store. The state travels through BinaryForm and Base64 into the store behind
 * PrefsEx and Prefs; a start loads it, repairs it, and keeps aside a copy of what it cannot fully
 * read. Tests that rely on the game's own save call FinishOpening first, because nothing is saved
 * before that point. Shown returns the messages since its last call, so a bare call to it only
 * clears them.
 */
#include <csignal>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Base64.h"
#include "engine/data/BinaryForm.h"
#include "engine/platform/Signals.h"
#include "engine/storage/Prefs.h"
#include "framework/core/CommonEvent.h"
#include "framework/core/CommonEventType.h"
#include "framework/storage/PrefsEx.h"
#include "framework/storage/SerializeHelper.h"
#include "framework/util/FileHelper.h"
#include "framework/util/IdGenerater.h"
#include "model/ModelTest.h"
#include "model/player/SaveDataComponent.h"
#include "model/records/CockInfo.h"
#include "model/rules/AuctionRules.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/DispatchRules.h"
#include "model/rules/EventRules.h"
#include "model/rules/MatingRules.h"
#include "model/rules/PvpRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/TaskRules.h"
#include "model/rules/TrainRules.h"
#include "support/FullDisk.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using namespace fixture;
using SaveTest = ModelTest;

// Gives every number, flag and text below `field` a value of its own, and every collection entries in no sorted order.
void Fill(void* value, const FieldType& type, int& serial) {
    // 7919 and 10007 share no divisor, so numbers repeat only after 10007 steps and lie between 1
    // and 10007, never at 0. Serials 1, 2 and 3 give 7920, 5832 and 3744, which is how keys come
    // out unsorted.
    const int number = ++serial * 7919 % 10007 + 1;
    switch (type.kind) {
        case FieldKind::Bool: *static_cast<bool*>(value) = true; break;
        case FieldKind::Float: *static_cast<float*>(value) = static_cast<float>(number) / 7; break;
        case FieldKind::Text: *static_cast<std::string*>(value) = fmt::format("鸡{}", number); break;
        case FieldKind::Integer:
            // A value next to the lower 64-bit limit is tried first, so that a field that takes it
            // is tested with its sign and high bits. A field that refuses it gets the small number
            // instead.
            if (!type.setInteger(value, INT64_MIN + number)) type.setInteger(value, number);
            break;
        // The pointee is created before it is filled. There is no guard against cycles: a record
        // that pointed to its own type would recurse without end.
        case FieldKind::Pointer: Fill(type.create(value), type.element(), serial); break;
        case FieldKind::List:
            type.resize(value, 3);
            for (size_t i = 0; i < 3; ++i) Fill(type.elementAt(value, i), type.element(), serial);
            break;
        case FieldKind::Map:
            // The key is filled inside insert, before the value, and draws on the same serial, so
            // each key takes a number of its own.
            for (int i = 0; i < 3; ++i)
                Fill(type.insert(value, [&](void* key) { Fill(key, type.key(), serial); }), type.element(), serial);
            break;
        default:
            // What is left is a record, whose fields are filled in the order in which its own list
            // names them. A field missing from that list keeps its default.
            const Fields fields = Fields::OfRecord({{}, value, &type});
            for (const Field& field : fields.All()) Fill(field.value, *field.type, serial);
    }
}

template <class Dictionary>
auto Keys(const Dictionary& dictionary) {
    // The keys are returned in iteration order, not sorted, so comparing two results checks the
    // order of entries as well as their presence.
    std::vector<typename Dictionary::key_type> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    return keys;
}

TEST_F(SaveTest, NewPlayerStartsWithOneRoosterOutsideTheAtlas) {
    EXPECT_EQ(User().mGold, 500);
    EXPECT_EQ(User().GetPropsCount(kSling), 10);
    EXPECT_EQ(User().mCockSlotNumber, 2);
    EXPECT_EQ(User().mLoginIndex, 1);
    EXPECT_EQ(User().mUserID.size(), 16u);
    // Stops the test here if the list is empty, since front() below needs an entry.
    ASSERT_EQ(User().mCocks.size(), 1u);
    const MyCockInfo& starter = *User().mCocks.front().second;
    EXPECT_EQ(starter.kindType, CockKindType::Wild);
    EXPECT_EQ(starter.GetGrowth(CockPropertyType::Hp), 150);
    EXPECT_THAT(User().mSampleCocks, IsEmpty());
}

// Every field of every record below the player state, as their own lists name them, through the store on disk and
// into a new process.
TEST_F(SaveTest, EveryFieldAndEveryOrderSurvivesASave) {
    UserModel full;
    int serial = 0;
    Fill(&full, FieldTypeOf<UserModel>(), serial);
    // Fill gives every entry a value, so the case of an entry without one has to be added by hand.
    full.mPvpInfo->pvpRewardBoxInfos[2] = std::nullopt;
    // Pins the number of fields that the record lists. Adding or removing one fails here, which
    // calls for this number to be updated along with the list.
    ASSERT_EQ(Fields::Of(full).All().size(), 80u + 1);

    ASSERT_TRUE(PrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, full));
    ASSERT_TRUE(PrefsEx::Save());
    Kill();
    // Only the store is opened, without a launch, so that the made-up values are read back before
    // a start can repair them.
    Prefs::Open(mFolder.Path());
    const auto loaded = UserModel::Load();
    // Equal bytes compare all that Write puts out, but would not show something that Write itself
    // leaves out. The key orders and one nested list are therefore compared directly as well.
    EXPECT_EQ(BinaryForm::Write(*loaded), BinaryForm::Write(full));
    EXPECT_EQ(Keys(loaded->mCocks), Keys(full.mCocks));
    EXPECT_EQ(Keys(loaded->mPvpInfo->pvpRewardBoxInfos), Keys(full.mPvpInfo->pvpRewardBoxInfos));
    EXPECT_EQ(loaded->mCocks.back().second->talents, full.mCocks.back().second->talents);
    Prefs::Close();
    Launch();
}

TEST_F(SaveTest, SaveThatLacksFieldsLoadsAndIsRepaired) {
    FinishOpening();
    User().mGameGroupID = 7;
    SaveDataComponent::SaveGameData();
    // A field under a name that the game does not know, as one that this build dropped, is as good as absent.
    std::string bytes = BinaryForm::Write(User());
    // The name is overwritten with as many characters as it had, so its length and the position of
    // everything after it stay valid. Only the first occurrence is changed, and a name that is not
    // found makes replace throw.
    for (const std::string name : {"mPvpInfo", "mGuideTaskInfo", "mUserID", "mShopItemInfos"})
        bytes.replace(bytes.find(name), name.size(), name.size(), 'x');
    PrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, Base64::Encode(bytes));
    // Load alone leaves the field empty, which shows that the values checked after the relaunch
    // come from the repair.
    ASSERT_FALSE(UserModel::Load()->mPvpInfo);
    PrefsEx::Save();

    Relaunch();
    EXPECT_EQ(User().mPvpInfo->pvpScore, 500);
    EXPECT_THAT(Keys(User().mPvpInfo->pvpRewardBoxInfos), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Keys(User().mPvpInfo->pvpLevelRewardInfos), ElementsAre(11, 12, 21));
    EXPECT_EQ(User().mGuideTaskInfo->mGuideTaskID, 1);
    EXPECT_EQ(User().mUserID.size(), 16u);
    EXPECT_EQ(User().mShopItemInfos.size(), 2u);
}

TEST_F(SaveTest, RepairShelvesUnknownSpeciesEndsTheirJobsAndSettlesAnOpenFight) {
    FinishOpening();
    const auto team = GainTeam();
    ApiHelper::StartDispatch(kRealm, team);
    ApiHelper::StartMating(team[0], team[1], 0, false);
    ApiHelper::PutOnTrainCock(0, team[2]);
    // The list is emptied while the team itself stays. After the relaunch it holds kPlain alone,
    // so the repair fills it again without the two shelved roosters.
    User().mDispatchInfos[kRealm].cockIDs.clear();
    User().FindCock(team[1])->ID = User().FindCock(team[2])->ID = 4242;
    // The save is made with the fight still open. The next start closes it and leaves 50 of the 70
    // points.
    User().mPvpInfo->pvpScore = 70;
    ApiHelper::StartPvpFight();
    SaveDataComponent::SaveGameData();

    Relaunch();
    // The starter and three team members make four; two of them go to the shelf, which leaves two.
    EXPECT_EQ(User().mCocks.size(), 2u);
    EXPECT_THAT(Keys(User().mShelvedCocks), ElementsAre(team[1], team[2]));
    EXPECT_THAT(User().mMatingCocks, IsEmpty());
    EXPECT_THAT(User().mTrainCocks, IsEmpty());
    EXPECT_THAT(User().mDispatchInfos[kRealm].cockIDs, ElementsAre(kPlain));
    EXPECT_FALSE(User().mPvpInfo->isPvpFight);
    EXPECT_EQ(User().mPvpInfo->pvpScore, 50);

    // A build that knows the species has them back.
    User().mShelvedCocks[team[1]]->ID = kFighter;
    // Only team[1] has a known species again, so after this save and a restart it is back among
    // the roosters, while team[2] stays shelved.
    SaveDataComponent::SaveGameData();
    Relaunch();
    EXPECT_TRUE(User().FindCock(team[1]));
    EXPECT_THAT(Keys(User().mShelvedCocks), ElementsAre(team[2]));
}

// The player state as a newer build writes it, with a field beside those that this build knows: the record's count of
// fields, just after the class name, has one more.
std::string WithAFieldOfANewerBuild(std::string bytes) {
    // Skips the nine letters of the class name and the one byte that stands between them and the
    // count.
    const size_t count = bytes.find("UserModel") + std::string_view("UserModel").size() + 1;
    // The count is raised as a single byte, so it has to stay within seven bits after the
    // increment.
    EXPECT_LT(static_cast<uint8_t>(bytes.at(count)), 0x7f);
    ++bytes.at(count);
    // The new field goes in front of the existing ones. 0x0b is 11, the length of mNewerField, and
    // must follow any change of the name. A name starting with a hex digit, such as "a", would be
    // swallowed by the escape before it.
    bytes.insert(count + 1, "\x0bmNewerField\x03\x0a");
    return bytes;
}

TEST_F(SaveTest, SaveFromANewerBuildIsKeptAsideAndNothingOfItIsLost) {
    FinishOpening();
    const auto team = GainTeam();
    const int64_t newSpecies = Gain()->UID;
    User().FindCock(newSpecies)->ID = 4242;
    User().mDispatchInfos[4242] = {.ID = 4242, .cocks = team, .downTime = 50};
    const std::string saved = Base64::Encode(WithAFieldOfANewerBuild(BinaryForm::Write(User())));
    PrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, saved);
    PrefsEx::Save();

    // As long as this build has not saved, each start meets the same stored text again. It must
    // give one kept copy equal to that text and show the notice each time, not just at the first
    // start.
    for (int start = 0; start < 3; ++start) {
        Relaunch();
        ASSERT_EQ(Prefs::KeptFiles().size(), 1u) << start;
        const std::string kept = Prefs::KeptFiles().front();
        EXPECT_EQ(FileHelper::ReadAll(kept), saved);
        EXPECT_THAT(Shown(),
                    ElementsAre(testing::AllOf(
                        testing::StartsWith("notice 存档来自更新的版本，有些内容本版本无法识别，原存档已保留在："),
                        testing::EndsWith(kept))));
        // The unknown rooster is shelved rather than dropped, and the expedition to the unknown
        // realm releases its team, so team[0] is free for another job.
        EXPECT_TRUE(User().mShelvedCocks.contains(newSpecies));
        EXPECT_THAT(User().mDispatchInfos[4242].cocks, IsEmpty());
        EXPECT_FALSE(ApiHelper::IsCockDispatch(team[0]));
    }

    // Once this build has saved it, the save is its own.
    SaveDataComponent::SaveGameData();
    Relaunch();
    EXPECT_TRUE(Prefs::KeptFiles().empty());
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(User().mShelvedCocks.contains(newSpecies));
}

// Where each field name of `fields` stands in `bytes`, as the binary form writes it: its length, then its bytes.
void FindNames(const std::string& bytes, const Fields& fields, std::set<size_t>& at) {
    for (const Field& field : fields.All()) {
        // Searching for the length byte together with the name avoids hits inside a longer name or
        // in plain text.
        const std::string written = static_cast<char>(field.name.size()) + std::string(field.name);
        // Each search resumes one byte after the last hit, so repeated names are all found. The
        // inner loop starts at 1 to leave out the length byte. Names inside nested records are not
        // visited; the caller passes those records separately.
        for (size_t found = bytes.find(written); found != std::string::npos; found = bytes.find(written, found + 1))
            for (size_t i = 1; i < written.size(); ++i) at.insert(found + i);
    }
}

// A disk that changes one character of the stored text changes a byte or two of the save. Inside a field's name that
// is damage, never the field of a newer build.
TEST_F(SaveTest, DamageInAFieldsNameIsDamage) {
    FinishOpening();
    GainTeam();
    const std::string bytes = BinaryForm::Write(User()), text = Base64::Encode(bytes);
    std::set<size_t> names;
    FindNames(bytes, Fields::Of(User()), names);
    FindNames(bytes, Fields::Of(*User().mCocks.front().second), names);
    const std::vector<size_t> nameBytes(names.begin(), names.end());
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    int damaged = 0, refused = 0, toldNewer = 0;
    for (const uint64_t seed : {1, 2, 3}) {
        // Fixed seeds make every run damage the same characters, so a failure can be repeated.
        Random random(seed);
        for (int round = 0; round < 200; ++round) {
            const size_t at = nameBytes[random.Range(0, static_cast<int>(nameBytes.size()))];
            // Byte `at` covers bits at * 8 to at * 8 + 7, and a Base64 digit carries six bits. For
            // at = 4 these are bits 32 to 39, which gives digit 5 or 6.
            const size_t digit = (at * 8 + random.Range(0, 8)) / 6;
            std::string changed = text;
            // Moves the digit on by 1 to 63 places, wrapping at 64, so it cannot land on itself.
            changed[digit] = kDigits[(kDigits.find(text[digit]) + random.Range(1, 64)) % 64];
            // A digit can hold bits of two bytes, so the change may have hit only the neighbour of
            // the name byte. Such rounds are skipped, and so is a text that no longer decodes, for
            // which value_or yields the original bytes.
            if (Base64::Decode(changed).value_or(bytes)[at] == bytes[at]) continue;
            ++damaged;
            UserModel loaded;
            BinaryForm::UnknownFields unknown;
            // A load can also succeed with no unknown field reported. That outcome has no counter
            // of its own, but makes `refused` fall short of `damaged` below.
            if (!SerializeHelper::detail::FromBase64(changed, SerializeHelper::detail::Of(loaded), unknown)) {
                ++refused;
            } else if (!unknown.empty()) {
                ++toldNewer;
            }
        }
    }
    RecordProperty("damaged", damaged);
    RecordProperty("told_newer", toldNewer);
    // Of 600 rounds more than half must really damage a name, or the two checks after this would
    // say little.
    EXPECT_GT(damaged, 300);
    EXPECT_EQ(toldNewer, 0);
    EXPECT_EQ(refused, damaged);
}

TEST_F(SaveTest, RepairCallsBackATeamTooSmallToHaveSetOut) {
    FinishOpening();
    const auto team = GainTeam();
    ApiHelper::StartDispatch(kRealm, team);
    // These two expeditions have one and two members, against three in the full team, and reuse
    // its roosters. The repair must empty the small ones without touching the full one.
    User().mDispatchInfos[kRealm + 1] = {.ID = kRealm + 1, .cocks = {team[0]}, .downTime = 50};
    User().mDispatchInfos[kRealm + 2] = {.ID = kRealm + 2, .cocks = {team[1], team[2]}, .downTime = 50};
    SaveDataComponent::SaveGameData();

    Relaunch();
    EXPECT_EQ(User().mDispatchInfos[kRealm].cocks, team);
    for (const int realm : {kRealm + 1, kRealm + 2}) {
        EXPECT_THAT(User().mDispatchInfos[realm].cocks, IsEmpty()) << realm;
        EXPECT_EQ(User().mDispatchInfos[realm].downTime, 0) << realm;
    }
}

TEST_F(SaveTest, NothingIsSavedBeforeTheOpeningTutorialEnds) {
    ApiHelper::UpdateGold(1);
    // Runs past the 60 seconds at which a game beyond the tutorial would have saved, so the loss
    // of the one gold is not a matter of timing.
    Play(61);
    Relaunch();
    EXPECT_FALSE(PrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
    EXPECT_EQ(User().mGold, 500);
}

TEST_F(SaveTest, KilledGameLosesAtMostAMinuteAndNeverHalfAChange) {
    FinishOpening();
    // 500 + 1 = 501 is saved at the 60th second. The sign-in after it is 59 seconds old at the
    // kill, one short of the next save. Repeated and played for 60 seconds, it lasts and brings
    // 601.
    ApiHelper::UpdateGold(1);
    Play(60);
    ApiHelper::SignIn();
    Play(59);
    Relaunch();
    // The reward and the flag that it was paid are gone together.
    EXPECT_EQ(User().mGold, 501);
    EXPECT_FALSE(User().mIsSignIn);

    ApiHelper::SignIn();
    Play(60);
    Relaunch();
    EXPECT_EQ(User().mGold, 601);
    EXPECT_TRUE(User().mIsSignIn);
}

TEST_F(SaveTest, LosingTheFocusSavesAtOnce) {
    FinishOpening();
    ApiHelper::UpdateGold(1);
    // No time is played between the message and the relaunch, so the save has to happen while the
    // message is being handled.
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE);
    Relaunch();
    EXPECT_EQ(User().mGold, 501);
}

TEST_F(SaveTest, TerminationSignalEndsTheGameWithASave) {
    Node::Create("Events")->AddComponent<CommonEvent>();
    Play(1);
    FinishOpening();
    ApiHelper::UpdateGold(1);

    Signals::QuitOnTermination();
    std::raise(SIGTERM);
    // The default handling is restored before the assertion, so that a failing test does not leave
    // the handlers in place for the rest of the run.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    ASSERT_TRUE(Engine::IsQuitRequested());
    // The signal has only set a request; the save comes with the quit, which the test has to carry
    // out itself.
    Engine::Quit();
    Relaunch();
    EXPECT_EQ(User().mGold, 501);
}

const std::string kFailureNotice = "进度未能保存：磁盘空间不足。\n游戏会继续尝试保存。";

TEST_F(SaveTest, FailedSaveIsShownAtOnceRetriedAndClearedWhenASaveSucceeds) {
    FinishOpening();
    ApiHelper::UpdateGold(1);
    Shown();
    {
        // The disk counts as full until this object goes out of scope, so the braces decide when
        // saving works again.
        const FullDisk full;
        SaveDataComponent::SaveGameData();
        EXPECT_TRUE(User().IsSaveDue());
        EXPECT_THAT(Shown(), ElementsAre("notice " + kFailureNotice));
        // Told once, not at every try.
        Play(30);
        EXPECT_THAT(Shown(), IsEmpty());
    }
    // Retried soon, and not only at the next minute's save.
    Play(11);
    EXPECT_THAT(Shown(), ElementsAre("withdrawn " + kFailureNotice, "进度已保存"));
    Relaunch();
    EXPECT_EQ(User().mGold, 501);
}

TEST_F(SaveTest, ClosingTheWindowWhileSavesFailAsksFirst) {
    FinishOpening();
    ApiHelper::UpdateGold(1);
    // With no failed save behind it, a close request goes through at once, even though the gold
    // has just changed.
    Engine::RequestClose();
    EXPECT_TRUE(Engine::IsQuitRequested());
    // The quit request of the first half must be gone, or the check that the second one is held
    // back could not pass.
    Engine::Reset();
    Relaunch();
    FinishOpening();
    ApiHelper::UpdateGold(1);

    const FullDisk full;
    SaveDataComponent::SaveGameData();
    Shown();
    Engine::RequestClose();
    EXPECT_FALSE(Engine::IsQuitRequested());
    EXPECT_THAT(Shown(), ElementsAre(testing::StartsWith("ask 进度未能保存：磁盘空间不足。")));
    mScreen.confirm();
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(SaveTest, UnreadableSaveIsKeptAndThePlayerToldWhere) {
    const std::function<void()> unreadable[] = {
        [] { PrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, "scrambled"); },
        [] { PrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, ""); },
        // As when the type byte of the record is changed on the disk.
        [] { PrefsEx::SetInt(Constant::KEY_USER_SAVE_DATA, 7); },
    };
    for (const auto& store : unreadable) {
        store();
        PrefsEx::Save();
        Relaunch();
        // The player starts afresh, while the old content lives on in the kept file.
        EXPECT_EQ(User().mGold, 500);
        ASSERT_EQ(Prefs::KeptFiles().size(), 1u);
        const std::string kept = Prefs::KeptFiles().front();
        EXPECT_THAT(Shown(), ElementsAre(testing::EndsWith(kept)));
        const std::string bytes = FileHelper::ReadAll(kept);

        FinishOpening();
        SaveDataComponent::SaveGameData();
        // A save of the new game must leave the kept copy as it was.
        EXPECT_EQ(FileHelper::ReadAll(kept), bytes);
        // A kept file may be empty, as the stored empty text allows, but not when it is kept as a
        // .db file.
        EXPECT_FALSE(bytes.empty() && kept.ends_with(".db"));
    }
}

TEST_F(SaveTest, AnUnreadableSaveThatCannotBeKeptAsideIsNotSavedOver) {
    PrefsEx::SetInt(Constant::KEY_USER_SAVE_DATA, 7);
    PrefsEx::Save();
    Kill();
    {
        const FullDisk full;
        Launch();
        EXPECT_TRUE(Prefs::KeptFiles().empty());
        EXPECT_THAT(Shown(), Contains(testing::StartsWith("notice 原存档无法读取，也无法另存（磁盘空间不足）。")));
        FinishOpening();
        ApiHelper::UpdateGold(1);
        // This save must not reach the store, because the old content exists nowhere else. The 7
        // read back below proves it.
        SaveDataComponent::SaveGameData();
        Kill();
    }
    // Reads the raw value without a launch, since a start would already deal with the old save.
    Prefs::Open(mFolder.Path());
    EXPECT_EQ(Prefs::GetInt(Constant::KEY_USER_SAVE_DATA), 7);
    Prefs::Close();

    // With room again, the copy comes before the new save.
    Launch();
    FinishOpening();
    ApiHelper::UpdateGold(1);
    SaveDataComponent::SaveGameData();
    ASSERT_EQ(Prefs::KeptFiles().size(), 1u);
    Relaunch();
    EXPECT_EQ(User().mGold, 501);
}

// A grant that cannot be repeated is on disk at the end of its frame, with what marks it used.
TEST_F(SaveTest, AGrantOutlastsAKillRightAfterIt) {
    const auto nothing = [] {};
    // Each row prepares a state, makes one grant and then checks, after a restart, both what was
    // gained and what marks the grant as used. Rows run one after another on the same player, so a
    // later row starts from what earlier ones left.
    const struct {
        const char* name;
        std::function<void()> setUp, grant;
        std::function<bool()> outlasted;
    } grants[] = {
        {"redeem code", nothing, [] { ApiHelper::StartRedeemCode("2101", "3"); },
         [] { return User().GetPropsCount(2101) == 3; }},
        {"lottery draw", nothing, [] { ApiHelper::EndLottery(1); },
         [] { return User().mLotteryIndex == 1 && User().mLotteryRewardTypes.size() == 1; }},
        {"auction sale", [] { ApiHelper::ReceiveCockStatue(kPlain, 2); },
         [] {
             // One of the two statues is sold, so exactly one must be left.
             ApiHelper::AuctionSellCock({kPlain, AuctionType::Statue, 1, 100}, 100);
         },
         [] { return User().GetStatueCount(kPlain) == 1; }},
        {"arena chest",
         [] {
             // Adding and unlocking the chest belongs to the preparation, which is saved first.
             // Only the opening is then at stake.
             User().AddPvpRewardBox();
             User().mDiamond = 1000;
             ApiHelper::UnlockPvpRewardBox(0);
         },
         [] { ApiHelper::OpenPvpRewardBox(0); }, [] { return !User().FindPvpRewardBox(0) && User().mDiamond < 1000; }},
    };
    for (const auto& [name, setUp, grant, outlasted] : grants) {
        FinishOpening();
        setUp();
        SaveDataComponent::SaveGameData();
        grant();
        // A single frame of zero length: the minute timer gains nothing, so the save must come
        // from the grant itself.
        Engine::Step(0);
        Relaunch();
        EXPECT_TRUE(outlasted()) << name;
    }
}

// Stage 1-2 pays 50 gold; the stages around it pay none, so that only its reward moves the purse.
TEST_F(SaveTest, AWonLevelLeftUnpaidIsPaidOnceAtTheNextStart) {
    FinishOpening();
    ApiHelper::EndBattle(0, 1, 1, true);
    ApiHelper::ReciveGameLevelReward(1, 1, false);
    ApiHelper::EndBattle(0, 1, 2, true);
    Engine::Step(0);
    Relaunch();
    // 1003 is stage 3 of group 1: the win of 1-2 is kept and its reward is paid at the start, 500
    // + 50 = 550. The second restart and the next win must not pay it again.
    EXPECT_EQ(User().GetStageKey(), 1003);
    EXPECT_EQ(User().mGold, 550);
    Relaunch();
    ApiHelper::EndBattle(0, 1, 3, true);
    EXPECT_EQ(User().mGold, 550);
}

TEST_F(SaveTest, AWonLevelPaidOnTheResultPanelIsNotPaidAgain) {
    FinishOpening();
    ApiHelper::EndBattle(0, 1, 1, true);
    ApiHelper::ReciveGameLevelReward(1, 1, false);
    ApiHelper::EndBattle(0, 1, 2, true);
    ApiHelper::ReciveGameLevelReward(1, 2, false);
    // Here the 50 gold come at once, so neither the restart nor the next win may add to them.
    EXPECT_EQ(User().mGold, 550);
    Engine::Step(0);
    Relaunch();
    EXPECT_EQ(User().mGold, 550);
    ApiHelper::EndBattle(0, 1, 3, true);
    EXPECT_EQ(User().mGold, 550);
}

TEST_F(SaveTest, NewRoostersAndJobsNeverTakeAnIdInUse) {
    // As after a restart within the same second: the ids about to be drawn belong to saved roosters.
    const IdStruct last(IdGenerater::GenerateId());
    // With ids counting up by one, the rooster gained below finds +1 and +2 taken and gets +3. The
    // mating job then finds +4 taken as well.
    for (const int ahead : {1, 2, 4}) {
        const auto saved = std::make_shared<MyCockInfo>(*User().mCocks.front().second);
        saved->UID = IdStruct(last.Process, last.Time, last.Value + ahead).ToLong();
        User().mCocks[saved->UID] = saved;
    }
    const int64_t father = Gain()->UID;
    // The starter, three copies and the new rooster. An id drawn twice would replace an entry and
    // leave four.
    EXPECT_EQ(User().mCocks.size(), 5u);
    EXPECT_FALSE(User().FindCock(User().AddMatingCock(father, father, 0, false)));
}

}  // namespace
}  // namespace gf
