/*
 * Fills the two parent slots of the nest dialog and forecasts the growth a child can gain.
 * PickParent opens the picker, OnMatingCock takes its answer, and the Init and Set methods redraw
 * a slot as empty or taken. The main rooster comes first: it alone decides the requirements shown
 * for the assistant, and the gain stays unknown until an assistant is chosen. Only the two UIDs
 * are kept between picks; the roosters are looked up in UserModel again when needed.
 */
#include <fmt/format.h>

#include "care/breeding/CockPlace.h"
#include "care/breeding/MatingInfoDialog.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "tables/care/StaticMatingSpecial.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockGeneration.h"
#include "widgets/TalentWidget.h"

namespace gf {

namespace {

// The share of a generation's full gain that two of one breed are sure of.
constexpr float kSameBreedLeastGain = 0.75f;

// Null when the table has no row for the rooster's childIndex, so callers must check.
const Static_CockGeneration_t* GenerationOf(const MyCockInfo& cock) {
    return StaticDataInterface::CockGeneration.GetCockGeneration(cock.childIndex);
}

}  // namespace

void MatingInfoDialog::PickParent(int role) {
    // The parents are fixed once the nest holds a job.
    if (Job()) return;
    const UserModel& user = UserModel::Instance();
    std::vector<int64_t> chosen;
    if (role == kAssistantRole) {
        if (!user.FindCock(mFirstCockUID)) return DialogManager::AddTipDialog("请先选择主斗鸡");
        // The main rooster goes into the list first, then the current assistant if there is one,
        // so the picker knows both.
        chosen.push_back(mFirstCockUID);
        if (user.FindCock(mSecondCockUID)) chosen.push_back(mSecondCockUID);
    }
    const auto onPicked = WhileAlive(this, [this](int index, int64_t cockUID) { OnMatingCock(index, cockUID); });
    DialogManager::Instance->CreateDialog(Constant::MyCocksDialog, {{"tittle", "Mating"},
                                                                    {"cocksUIDList", chosen},
                                                                    {"index", role},
                                                                    {"isHasGuide", mIsHasGuide},
                                                                    {"callBack", onPicked}});
}

void MatingInfoDialog::OnMatingCock(int index, int64_t cockUID) {
    const UserModel& user = UserModel::Instance();
    const auto cock = user.FindCock(cockUID);
    // An answer that names a rooster the player does not have changes nothing.
    if (!cock) return;
    if (index == kMainRole) {
        // The assistant was chosen to suit the last main rooster.
        mFirstCockUID = cockUID;
        // This happens even if the same main rooster is picked again.
        mSecondCockUID = 0;
        SetFirstCockInfo(*cock);
        InitSecondCockInfo();
        ShowRequirements(*cock);
    } else if (const auto father = user.FindCock(mFirstCockUID); father && index == kAssistantRole) {
        mSecondCockUID = cockUID;
        SetSecondCockInfo(*father, *cock);
    }
}

void MatingInfoDialog::InitFirstCockInfo() {
    ShowCockPlace(nullptr, *mCockIcon, *mCockChildItem);
    mAddFlag->SetActive(true);
    mFirstFlag->SetActive(true);
    mInevitableInheritanceObj->SetActive(false);
}

void MatingInfoDialog::InitSecondCockInfo() {
    ShowCockPlace(nullptr, *mCockIcon0, *mCockChildItem0);
    mAddFlag0->SetActive(true);
    mSecondFlag->SetActive(true);
    mRequireLevel->SetText("???");
    mRequireGrowScore->SetText("???");
    TalentWidget::ShowTalents(mSecondCockTalents, {});
    for (Node* part : {mUnSafeFlag, mSafeFlag, mMayBeObj, mProbabilisticInheritanceObj}) part->SetActive(false);
}

void MatingInfoDialog::SetFirstCockInfo(const MyCockInfo& father) {
    ShowCockPlace(&father, *mCockIcon, *mCockChildItem);
    mAddFlag->SetActive(false);
    mFirstFlag->SetActive(false);
    mInevitableInheritanceObj->SetActive(true);
    mChildAttack->SetText(static_cast<int>(father.GetGrowth(CockPropertyType::Attack)));
    mChildDefense->SetText(static_cast<int>(father.GetGrowth(CockPropertyType::Defense)));
    mChildHp->SetText(static_cast<int>(father.GetGrowth(CockPropertyType::Hp)));
    mChildMomentum->SetText(static_cast<int>(father.GetGrowth(CockPropertyType::Momentum)));
    ShowExpectedGain(" ?");
    TalentWidget::ShowTalents(mFirstCockTalents, father.talents);
}

void MatingInfoDialog::SetSecondCockInfo(const MyCockInfo& father, const MyCockInfo& assistant) {
    ShowCockPlace(&assistant, *mCockIcon0, *mCockChildItem0);
    mAddFlag0->SetActive(false);
    mSecondFlag->SetActive(false);
    mProbabilisticInheritanceObj->SetActive(true);
    TalentWidget::ShowTalents(mSecondCockTalents, assistant.talents);

    const bool isSameBreed = father.IsSameBreed(assistant);
    mSafeFlag->SetActive(isSameBreed);
    mUnSafeFlag->SetActive(!isSameBreed);
    // The father's ID goes first, as the lookup is given the pair in order.
    mMayBeObj->SetActive(StaticDataInterface::MatingSpecial.IsSpecialCock(father.ID, assistant.ID));
    if (const auto* generation = GenerationOf(father)) {
        const int most = generation->PromoteQualifications;
        // The cast drops the fraction: with most = 10, one breed gives 7.5 and shows "7 - 10",
        // while a cross shows "0 - 10".
        const int least = isSameBreed ? static_cast<int>(static_cast<float>(most) * kSameBreedLeastGain) : 0;
        ShowExpectedGain(fmt::format("{} - {}", least, most));
    }
}

void MatingInfoDialog::ShowRequirements(const MyCockInfo& father) {
    const auto* generation = GenerationOf(father);
    const Static_Cock_t* species = father.GetSpecies();
    if (!generation || !species) return;
    mRequireGrowScore->SetText(GameFunction::GetRequireGrowScoreByMating(father.childIndex, species->Quality));
    mRequireLevel->SetText(generation->AssistantLevel);
}

void MatingInfoDialog::ShowExpectedGain(const std::string& gain) {
    // All four growths share one text, since the forecast does not tell them apart.
    for (Text* label : {mChildAttackUP, mChildDefenseUp, mChildUp, mChildMomentumUp}) label->SetText(gain);
}

}  // namespace gf
