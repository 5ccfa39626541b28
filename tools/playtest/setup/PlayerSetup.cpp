// The script command `player`, which puts the player where a script wants to begin.
//
//   player gold 5000              also: diamonds, stamina, energy, level, slots, tickets, score, wins
//   player item 2101 300          sets the count of an item
//   player statue 1402 2          sets the count of a species' statues
//   player rooster 1401 [LEVEL [GROWTH [GENERATION]]]
//   player roosters 30            adds that many, of varied species, making room for them
//   player stage 3002             the first level not yet won
//   player building mating 3      also: catch, train, workshop
//   player tutorial [GROUP]...    finishes these tutorial groups, or all of them
//   player quest 12               makes that main-quest task the current one
//   player event 101 [COUNT [CONDITION]]    routes a task event COUNT times
//   player chest                  adds a PvP chest
//   player set mLottryCount 5     any number or flag of the player state
//   player advanced               chapter 12, every module open, a varied roster, well stocked, no job running

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "model/Presenter.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "model/run/RunningManager.h"
#include "playtest/script/Script.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

namespace Tables = StaticDataInterface;

UserModel& User() {
    return UserModel::Instance();
}

// The words after the name of a set-up.
class Words {
public:
    explicit Words(std::string_view text) : mRest(text) {}

    bool AtEnd() const { return mRest.find_first_not_of(' ') == mRest.npos; }
    std::string Next() { return std::string(TakeWord(mRest)); }
    int Number() { return TakeInteger(mRest); }
    int64_t Number64() { return TakeInteger64(mRest); }
    int NumberOr(int fallback) { return AtEnd() ? fallback : Number(); }

private:
    std::string_view mRest;
};

// A set-up is no event in the game: it plays no gain display and no banner.
class Silence {
public:
    Silence() { Presenter::Install(nullptr); }
    ~Silence() { Presenter::Install(&mUsual); }

private:
    Presenter& mUsual = Presenter::Current();
};

template <typename Value>
const Value& Choose(const std::map<std::string, Value>& choices, const std::string& name) {
    const auto choice = choices.find(name);
    if (choice == choices.end()) throw PlaytestFailure(fmt::format("player: '{}' is unknown", name));
    return choice->second;
}

// False where the field cannot hold the number. A flag holds 0 or 1, as a condition reads it back.
bool SetNumber(const Field& field, int64_t number) {
    if (field.type->kind == FieldKind::Integer) return field.type->setInteger(field.value, number);
    if (number != 0 && number != 1) return false;
    field.As<bool>() = number == 1;
    return true;
}

void SetField(Words& words) {
    const std::string name = words.Next();
    const Fields fields = Fields::Of(User());
    const Field* field = fields.Find(name);
    if (!field || (field->type->kind != FieldKind::Bool && field->type->kind != FieldKind::Integer))
        throw PlaytestFailure(fmt::format("player: {} is no number or flag of the player", name));
    const int64_t number = words.Number64();
    if (!SetNumber(*field, number)) throw PlaytestFailure(fmt::format("player: {} cannot hold {}", name, number));
}

void SetStage(int stageKey) {
    User().mGameGroupID = stageKey / kStageKeysPerChapter;
    User().mGameLevelID = stageKey % kStageKeysPerChapter;
    User().UnLockCockOnGamelevel();
    GameFunction::ExecTaskEvent(TaskType::GameLevelID, 0, 0);
}

void SetBuilding(Words& words) {
    static const std::map<std::string, int DataModel::*> kLevels = {{"catch", &DataModel::mCatchLevel},
                                                                    {"mating", &DataModel::mMatintLevel},
                                                                    {"train", &DataModel::mTrainLevel},
                                                                    {"workshop", &DataModel::mSlingShotLevel}};
    const auto level = Choose(kLevels, words.Next());
    User().*level = words.Number();
}

void FinishTutorial(Words& words) {
    if (words.AtEnd()) {
        User().AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID());
        for (const auto& step : Tables::Guide.mDatas) User().AddFinishedGuideGroupID(step.ID);
    }
    while (!words.AtEnd()) User().AddFinishedGuideGroupID(words.Number());
}

void SetQuest(int taskID) {
    User().mGuideTaskInfo = GuideTaskInfo{.mGuideTaskID = taskID - 1};
    User().ReceiveGuideTaskReward(taskID - 1);
}

void RouteEvents(Words& words) {
    const auto type = static_cast<TaskType>(words.Number());
    const int count = words.NumberOr(1);
    const int condition = words.NumberOr(0);
    for (int i = 0; i < count; ++i) GameFunction::ExecTaskEvent(type, condition, 1);
}

std::shared_ptr<MyCockInfo> MakeRooster(int cockID, int growth) {
    auto born = ApiHelper::BornCock(cockID, 0, User().mCatchLevel, growth);
    if (!born) throw PlaytestFailure(fmt::format("player: there is no species {}", cockID));
    auto cock = std::make_shared<MyCockInfo>(std::move(*born));
    cock->beautyID = Tables::BeautyContest.GetRandData()->ID;
    if (cock->GetSpecies()->GainType == Code(GainCockAccess::Combo)) cock->kindType = CockKindType::Combo;
    return cock;
}

void AddToRoster(const std::shared_ptr<MyCockInfo>& cock) {
    User().GainCock(cock, GainCockPath::None);
    User().mCockSlotNumber = std::max(User().mCockSlotNumber, static_cast<int>(User().mCocks.size()));
}

void AddRooster(Words& words) {
    const int cockID = words.Number();
    const int level = words.NumberOr(1);
    const auto cock = MakeRooster(cockID, words.NumberOr(ApiHelper::kRollGrowth));
    cock->level = level;
    cock->childIndex = words.NumberOr(0);
    AddToRoster(cock);
}

// The n-th of a run of roosters that differ in level, generation, talents, kind and lock.
void AddVariedRooster(int cockID, int n) {
    const auto cock = MakeRooster(cockID, ApiHelper::kRollGrowth);
    cock->level += n * 5 % 8;
    cock->childIndex = n % 4;
    cock->isLocked = n % 9 == 8;
    if (n % 7 == 6 && cock->kindType == CockKindType::None) cock->kindType = CockKindType::Wild;
    const auto talents = Tables::Talent.GetRandomTalentByStar(1);
    for (int i = 0; i < n % Constant::CockTalentNumber; ++i) {
        const std::string& id = talents[(n * 3 + i) % talents.size()];
        if (!ApiHelper::IsIncludeTalent(cock->talents, id)) cock->talents.push_back({id, 1 + (n + i) % 3});
    }
    AddToRoster(cock);
}

// Leaves out the mechas, of which a player builds one each.
void AddVariedRoosters(int count) {
    auto species = Tables::Cocks.GetAllSampleCocks();
    std::erase_if(species, [](const auto* row) { return row->GainType == Code(GainCockAccess::Combo); });
    for (int n = 0; n < count; ++n) AddVariedRooster(species[n * 5 % species.size()]->ID, n);
}

void StockUp() {
    User().UpdateGold(200'000 - User().mGold);
    User().UpdateDiamond(3000 - User().mDiamond);
    for (const auto& item : Tables::Props.mDatas) {
        const auto type = static_cast<PropsType>(item.Type);
        if (type == PropsType::None || type == PropsType::Money || type == PropsType::Diamond) continue;
        if (item.ID != UserModel::kRandomDrawID) User().mProps[item.ID] = type == PropsType::Building ? 200 : 30;
    }
}

void MakeAdvanced() {
    UserModel& user = User();
    user.mUserLevel = 20;
    user.mNickName = "金羽村长";
    user.mCatchLevel = 10;
    user.mMatintLevel = user.mTrainLevel = 8;
    user.mSlingShotLevel = 4;
    user.mCockSlotNumber = 36;
    user.mTrainSlotNumber = 3;
    user.mMatingSlotNumber = 2;
    user.mIsOpenComboCock = user.mIsCompleteFiveStar = true;
    user.RefreshPvpPropageanda(true);
    // The gift box has had its say and stays on offer, so that it pops up over no screen under test.
    RunningManager::Instance->IsOpenAdsBox = true;
    user.mAdsBoxDownTime = std::chrono::seconds(std::chrono::days(30)).count();
    SetStage(StageKey(12, 3));
    SetQuest(20);
    StockUp();

    AddVariedRoosters(20);
    // A pair that can breed, the base of the mechas, and one mecha already built.
    const int pairID = Tables::MatingSpecial.mDatas.front().Cock;
    const auto& mecha = Tables::ComboCock.mDatas.front();
    for (int n = 0; const int cockID : {pairID, pairID, mecha.BasicsCock, mecha.CockId}) AddVariedRooster(cockID, n++);
    for (int n = 0; n < 6; ++n) user.ReceiveCockStatue(user.mSampleCocks.nth(n)->first, 1 + n % 3);

    user.mPvpInfo->pvpScore = user.GetMyPvpInitScore();
    user.CheckPvpData();
}

const std::map<std::string, void (*)(Words&)> kSetUps = {
    {"gold", [](Words& words) { ApiHelper::UpdateGold(words.Number() - User().mGold); }},
    {"diamonds", [](Words& words) { ApiHelper::UpdateDiamond(words.Number() - User().mDiamond); }},
    {"stamina", [](Words& words) { User().mPhysicalPower = words.Number(); }},
    {"energy", [](Words& words) { User().mCatchEnergy = words.Number(); }},
    {"level", [](Words& words) { User().mUserLevel = words.Number(); }},
    {"slots", [](Words& words) { User().mCockSlotNumber = words.Number(); }},
    {"tickets", [](Words& words) { User().mPvpInfo->pvpChallengeTicketNumber = words.Number(); }},
    {"wins", [](Words& words) { User().mPvpInfo->pvpWinTimes = words.Number(); }},
    {"score",
     [](Words& words) {
         User().mPvpInfo->pvpScore = words.Number();
         User().CheckPvpData();
     }},
    {"item",
     [](Words& words) {
         int& count = User().mProps[words.Number()];
         count = words.Number();
     }},
    {"statue",
     [](Words& words) {
         const int id = words.Number();
         User().ReceiveCockStatue(id, words.Number() - User().GetStatueCount(id));
     }},
    {"rooster", AddRooster},
    {"roosters", [](Words& words) { AddVariedRoosters(words.Number()); }},
    {"stage", [](Words& words) { SetStage(words.Number()); }},
    {"building", SetBuilding},
    {"tutorial", FinishTutorial},
    {"quest", [](Words& words) { SetQuest(words.Number()); }},
    {"event", RouteEvents},
    {"chest", [](Words&) { User().AddPvpRewardBox(); }},
    {"set", SetField},
    {"advanced", [](Words&) { MakeAdvanced(); }},
};

const ScriptCommand kPlayer("player", [](Driver&, std::string_view rest) {
    if (!UserModel::IsLoaded()) throw PlaytestFailure("player: launch the game first");
    const Silence silence;
    const bool wasRatingDue = RunningManager::Instance->IsOpenFiveStar;
    Words words(rest);
    Choose(kSetUps, words.Next())(words);
    if (!words.AtEnd()) throw PlaytestFailure(fmt::format("player: '{}' is one word too many", words.Next()));

    RunningManager::Instance->IsOpenFiveStar = wasRatingDue;
    User().mDataIsChanged = true;
    for (const char* route : {Constant::MSG_UPDATE_GOLD, Constant::MSG_UPDATE_DIAMOND,
                              Constant::MSG_UPDATE_PHYSCAL_POWER, Constant::MSG_UPDATE_USER_LEVEL})
        MessageManager::Instance().EmitMessage(route);
});

}  // namespace
}  // namespace gf
