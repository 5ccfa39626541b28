/*
 * Runs mating jobs from booking to the birth of the child, and hands out the tutorial's breeding
 * pair. CompleteMating looks up the job and both parents, lets Breed build the child, adds it to
 * the roster and closes the job. Breed works in a fixed order, as species, growth and talents each
 * build on what the child already has. Jobs and roosters live in the player's data, and
 * RunningManager can force the next species once.
 */
#include <algorithm>
#include <utility>

#include "model/ResultCode.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/GuideCock.h"
#include "model/rules/MatingRules.h"
#include "model/rules/RuleSupport.h"
#include "model/rules/TrainRules.h"
#include "model/run/RunningManager.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/care/StaticMatingSpecial.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

using namespace rules;

namespace {

// A cross of two kinds gives a random species of the father's quality on rolls up to this.
constexpr int kCrossSpeciesPercent = 50;
constexpr int kMotherTalentPercent = 50;
// Goes to GrowIntoGeneration for two of a kind; a cross passes 0 instead.
constexpr float kSameKindWorstRoll = 0.75f;

std::string UnknownJobTip(int64_t matingID) {
    return fmt::format("不存在的繁育ID:{}", matingID);
}

// Two of a kind may bring forth their special species, more likely with every generation.
const Static_Cock_t* DrawSpecialSpecies(const MyCockInfo& father) {
    const auto* special = StaticDataInterface::MatingSpecial.GetMatingSpecialData(father.ID);
    if (!special) return nullptr;
    // With a Generation of 4, a father of childIndex 1 reaches 2/4, so a Probability of 30 becomes
    // 15 percent. From childIndex 3 on the full 30 apply, as the ratio is capped at 1.
    const float maturity = static_cast<float>(father.childIndex + 1) / static_cast<float>(special->Generation);
    if (RandomHelper::RandomRange(0.0f, 100.0f) > special->Probability * std::min(1.0f, maturity)) return nullptr;
    return StaticDataInterface::Cocks.GetCock(special->MatingResult);
}

void ChooseSpecies(MyCockInfo& child, const MyCockInfo& father, bool isSameKind) {
    // Needs a father whose species row exists, and a child that already carries his growth,
    // because the bonus below is added to it.
    const int fatherQuality = father.GetSpecies()->Quality;
    child.ID = father.ID;
    if (!isSameKind) {
        if (PercentRoll() <= kCrossSpeciesPercent)
            child.ID = StaticDataInterface::Cocks.GetMatingCockByQuality(fatherQuality);
    } else if (const auto* special = DrawSpecialSpecies(father)) {
        child.ID = special->ID;
        // A smaller quality number is the better one. From a father of quality 3 to a special
        // species of quality 1 the child gains two steps of kGrowthPerQuality in each property.
        const auto bonus = static_cast<float>((fatherQuality - special->Quality) * GameFunction::kGrowthPerQuality);
        for (const CockPropertyType property : kCockProperties) child.propertyGrowingUp[property] += bonus;
    }

    RunningManager& run = *RunningManager::Instance;
    // Comes after the draws, so a forced species has the last word, and is cleared so that it
    // counts once.
    if (run.NextGainCockID > 0) child.ID = std::exchange(run.NextGainCockID, 0);
    // The parents are used up either way, so an empty pool must still leave the player a rooster.
    if (!child.GetSpecies()) child.ID = father.ID;
}

std::vector<CockTalentInfo> TalentsNewTo(const CockInfo& child, const CockInfo& parent) {
    std::vector<CockTalentInfo> talents = parent.talents;
    // Matches by id alone: a talent the child has is left out even if the parent's copy has more
    // stars.
    std::erase_if(talents,
                  [&](const auto& talent) { return ApiHelper::IsIncludeTalent(child.talents, talent.talentID); });
    return talents;
}

// Fills the child's free places, best stars first and ties by chance.
void Inherit(CockInfo& child, const std::vector<CockTalentInfo>& candidates) {
    // The shuffle settles ties, and only because the sort after it is stable: talents with equal
    // stars keep their shuffled order.
    auto ranked = RandomHelper::RandomSortList(candidates);
    std::ranges::stable_sort(ranked, std::greater{}, &CockTalentInfo::talentStar);
    for (const CockTalentInfo& talent : ranked) {
        // A child with 5 talents has one place left, so only the first in the ranking gets in.
        if (std::ssize(child.talents) < Constant::CockTalentNumber) child.talents.push_back(talent);
    }
}

std::shared_ptr<MyCockInfo> Breed(const MyCockInfo& father, const MyCockInfo& mother, bool isSameKind) {
    auto child = std::make_shared<MyCockInfo>();
    child->level = father.level;
    child->isLocked = father.isLocked;
    child->childIndex = father.childIndex + 1;
    // Copied before ChooseSpecies runs, or its bonus would be overwritten.
    child->propertyGrowingUp = father.propertyGrowingUp;
    ChooseSpecies(*child, father, isSameKind);
    child->GrowIntoGeneration(isSameKind ? kSameKindWorstRoll : 0.0f);

    // The order sets the priority for the limited places: the species' own talent, then the
    // father's, then the mother's.
    child->AddSpeciesTalent();
    Inherit(*child, TalentsNewTo(*child, father));
    std::vector<CockTalentInfo> fromMother;
    // Filtered only after the father's talents are in, so one that both parents have is not added
    // twice.
    for (const CockTalentInfo& talent : TalentsNewTo(*child, mother)) {
        // Every talent of the mother has to pass a roll of its own before the ranking, so even her
        // best one may be lost.
        if (RandomHelper::RandomRange(0, 100) <= kMotherTalentPercent) fromMother.push_back(talent);
    }
    Inherit(*child, fromMother);
    return child;
}

}  // namespace

void ApiHelper::StartMating(int64_t cockUID1, int64_t cockUID2, int index, bool isHasGuide,
                            const ResultCallback<int64_t>& callback) {
    const int64_t matingID = User().AddMatingCock(cockUID1, cockUID2, index, isHasGuide);
    for (const int64_t parent : {cockUID1, cockUID2}) {
        // Takes the parents out of training, now that they have a job. One without a slot is
        // passed over.
        if (const auto slot = User().FindTrainSlot(parent)) PutOffTrainCock(*slot);
    }
    Done(callback, matingID);
}

void ApiHelper::CancleMating(int64_t matingID, const ResultCallback<>& callback) {
    if (!User().mMatingCocks.contains(matingID)) return Refuse(callback, UnknownJobTip(matingID));
    User().RemoveMatingCock(matingID);
    Done(callback);
}

void ApiHelper::SkipMatingTime(int64_t matingID, const ResultCallback<>& callback) {
    if (!User().mMatingCocks.contains(matingID)) return Refuse(callback, UnknownJobTip(matingID));
    User().SkipMatingDoweTime(matingID);
    Done(callback);
}

void ApiHelper::StartAddSpeed(const ResultCallback<>& callback) {
    User().StartAddSpeed();
    Done(callback);
}

void ApiHelper::CompleteMating(int64_t matingID, const ResultCallback<int64_t, bool>& callback) {
    UserModel& user = User();
    // Points into the map of jobs, so it may be read only until the job is removed or completed.
    const MatingCockInfo* job = FindValue(user.mMatingCocks, matingID);
    if (!job) return Refuse(callback, UnknownJobTip(matingID));
    const auto father = user.FindCock(job->firstCockUID);
    const auto mother = user.FindCock(job->seconeCockUID);
    if (!father || !mother) {
        // With a parent gone the job could never finish, so it is dropped and the call refused
        // without a tip.
        user.RemoveMatingCock(matingID);
        return Refuse(callback);
    }

    const bool isSameKind = father->IsSameBreed(*mother);
    const auto child = Breed(*father, *mother, isSameKind);
    // Has to be asked before GainCock, as it is about the collection without this child.
    const bool isNewSpecies = !user.mSampleCocks.contains(child->ID);
    user.GainCock(child, GainCockPath::Mating);
    user.UpdateSampleTaskByMating(father->ID);
    user.UpdateSampleTaskByMating(mother->ID);
    user.CompleteMatingCock(matingID);
    DataAnalyticsManager::Instance().Mating(child->childIndex, isSameKind);
    Done(callback, child->UID, isNewSpecies);
}

int64_t ApiHelper::ReceiveFirstMatingCock() {
    const auto breeder = GuideCock::For(GuideCockRole::Breeder);
    // Asks for no full properties and catch level 1. Settings that are too short or a failed birth
    // both lead to the answer 0.
    auto born = breeder ? BornCock(breeder->cockID, 0, 1, breeder->growth) : std::nullopt;
    if (!born) return 0;
    const auto cock = std::make_shared<MyCockInfo>(std::move(*born));
    // Replaces the level that BornCock took from the catch level's MaxLevel.
    cock->level = 1;
    User().GainCock(cock, GainCockPath::None);
    return cock->UID;
}

int64_t ApiHelper::ReceiveSecondMatingCock(const MyCockInfo& myCock) {
    if (User().mCocks.empty()) {
        Presenter::Current().ShowTip("当前没有斗鸡");
        return 0;
    }
    // The cast copies only the CockInfo part, with species, level, growth and talents. What
    // MyCockInfo adds starts afresh, so the beauty is drawn anew below.
    const auto twin = std::make_shared<MyCockInfo>(static_cast<const CockInfo&>(myCock));
    twin->beautyID = DrawBeautyID();
    User().GainCock(twin, GainCockPath::None);
    return twin->UID;
}

}  // namespace gf
