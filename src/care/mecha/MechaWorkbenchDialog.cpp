/*
 * Runs the bench on which a mecha is synthesized from a base rooster and later refitted. InitUI
 * draws it afresh and picks the section by whether the player owns the mecha. Both actions follow
 * one path: clear IsHeCheng, remember the growth, send the request, and on success end in
 * ComputeNum, which shows the gains; a refit opens the choice of talents in between and skips the
 * result if they are declined. IsHeCheng must be set again on each way out, or both buttons stay
 * dead.
 */
#include "care/mecha/MechaWorkbenchDialog.h"

#include "care/breeding/MatingInfoItem.h"
#include "care/buildings/CostIcons.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/MechaRules.h"
#include "tables/care/StaticMating.h"
#include "tables/roosters/StaticComboCock.h"
#include "widgets/CockCard.h"
#include "widgets/CockChildItem.h"
#include "widgets/PropsWidget.h"
#include "widgets/TalentWidget.h"

namespace gf {

namespace {

constexpr const char* kAssemblyClip = "animation";
constexpr float kAssemblySeconds = 1;
constexpr float kAdmireSeconds = 0.7f;  // Between the new mecha's appearance and its result card.
constexpr float kRefitPauseSeconds = 0.1f;
constexpr float kPanelSeconds = 0.1f;

// The first owned rooster of the species, or null.
const MyCockInfo* FindOwned(int cockID) {
    // The pointer is borrowed from the player's collection, so the routines look the rooster up
    // again after a wait rather than keep it.
    for (const auto& [uid, cock] : UserModel::Instance().mCocks) {
        if (cock->ID == cockID) return cock.get();
    }
    return nullptr;
}

void ShowOverlay(Node& overlay, Node* panel, bool isShow) {
    overlay.SetActive(isShow);
    Tween::Scale(panel, isShow ? Vec3(1, 1, 1) : Vec3(0, 0, 1), kPanelSeconds);
}

void ShowWhole(Text& label, float value) {
    // The cast drops the fraction: 12.9 shows as 12.
    label.SetText(static_cast<int>(value));
}

}  // namespace

void MechaWorkbenchDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, props, talentWidgets, CockBg, AddImage, ClickButton, skeleton, CockInfo, CockName, CockAttack,
              cockChildItem);
    GF_FIELDS(fields, mCockHp, mCockAttack, mCockMomentum, mCockDefense);
    GF_FIELDS(fields, mCockHpGrowing, mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing);
    GF_FIELDS(fields, Attribute, Aqtitude, Attribute_Clcik, Aqtitude_Clcik, Attribute_NoClcik, Aqtitude_NoClcik);
    GF_FIELDS(fields, Cheek, NoCheek, Hecheng, GaiZhuang, MechaRemain, UIRoot, MechFinish, Dialog, infoItem);
    GF_HANDLER(fields, OnClick, "Attribute", "Qualification", "AddCock", "Synthesis", "Refit", "OkINeed", "NoINeed",
               "Ok", "Explain", "Forbidden", "Shade", "Quit");
}

void MechaWorkbenchDialog::Start() {
    if (const auto& recipes = StaticDataInterface::ComboCock.GetComboCock(); !recipes.empty()) {
        mMechaCockID = recipes.front().CockId;
        mBaseCockID = recipes.front().BasicsCock;
    }
    InitUI(mMechaCockID);
}

void MechaWorkbenchDialog::OnClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Attribute" || button == "Qualification") {
        SelectTab(button == "Attribute");
    } else if (button == "AddCock") {
        PickBaseCock();
    } else if (button == "Synthesis") {
        Synthesize();
    } else if (button == "Refit") {
        Refit();
    } else if (button == "OkINeed") {
        ShowOverlay(*MechaRemain, UIRoot, false);
        // Refit cleared IsHeCheng before it showed the reminder, so the request goes out directly;
        // calling Refit again would stop at its first line.
        Strengthen();
    } else if (button == "NoINeed") {
        ShowOverlay(*MechaRemain, UIRoot, false);
        // Declining ends the refit before any request, so readiness is given back here.
        IsHeCheng = true;
    } else if (button == "Ok") {
        ShowOverlay(*MechFinish, Dialog, false);
    } else if (button == "Explain") {
        DialogManager::Instance->CreateDialog(Constant::MechaExplainDialog);
    } else if (button == "Forbidden") {
        EngineHelper::LoadSceneAsync(Constant::CatchScene);
        Close();
    } else if (button == "Shade" || button == "Quit") {
        Close();
    }
}

void MechaWorkbenchDialog::InitUI(int mechaCockID) {
    const MyCockInfo* mecha = FindOwned(mechaCockID);
    // Set before SelectTab, which reads it to decide whether there are pages to switch.
    IsMechCock = mecha;
    SelectTab(true);
    Hecheng->SetActive(!mecha);
    GaiZhuang->SetActive(mecha);
    ClickButton->SetActive(!mecha);
    if (mecha) {
        ShowOnBench(*mecha);
    } else {
        ShowBaseChosen(false);
        AddImage->SetActive(true);
        CockInfo->SetActive(false);
    }
    InitPart(mechaCockID);
}

void MechaWorkbenchDialog::ShowOnBench(const MyCockInfo& cock) {
    AddImage->SetActive(false);
    CockInfo->SetActive(true);
    SetCockInfo(cock);
    InitSkillData(cock);
    // Needed for AddCock, which comes here without InitUI: the first SelectTab ran with an empty
    // bench and left the pages alone.
    SelectTab(true);
}

void MechaWorkbenchDialog::SetCockInfo(const MyCockInfo& cock) {
    cockChildItem->InitItem(cock);
    GameFunction::SetCockInfo(cock.ID, nullptr, CockBg, CockName);
    CockAttack->SetText(GameFunction::GetMyCockFightPower(cock.UID));
    const CockProperty& stats = *cock.GetRealData();
    ShowWhole(*mCockHp, stats.hp);
    ShowWhole(*mCockAttack, stats.attack);
    ShowWhole(*mCockMomentum, stats.momentum);
    ShowWhole(*mCockDefense, stats.defense);
    ShowWhole(*mCockHpGrowing, cock.GetGrowth(CockPropertyType::Hp));
    ShowWhole(*mCockAttckGrowing, cock.GetGrowth(CockPropertyType::Attack));
    ShowWhole(*mCockDefenseGrowing, cock.GetGrowth(CockPropertyType::Defense));
    ShowWhole(*mCockMomentumGrowing, cock.GetGrowth(CockPropertyType::Momentum));
}

void MechaWorkbenchDialog::InitSkillData(const MyCockInfo& cock) {
    TalentWidget::ShowTalents(talentWidgets, cock.talents);
}

void MechaWorkbenchDialog::InitPart(int id) {
    const Static_ComboCock_t* recipe = StaticDataInterface::ComboCock.GetComboCock(id);
    const auto parts = recipe ? ParsePropsAmounts(recipe->PropId, recipe->PropCount) : std::vector<PropsAmount>{};
    ShowCostIcons(props, parts);
    for (size_t i = 0; i < std::min(parts.size(), props.size()); ++i) props[i]->ShowGroup(parts[i].id);
}

void MechaWorkbenchDialog::ShowBaseChosen(bool isChosen) {
    Cheek->SetActive(isChosen);
    NoCheek->SetActive(!isChosen);
}

void MechaWorkbenchDialog::SelectTab(bool isStats) {
    Attribute_Clcik->SetActive(isStats);
    Attribute_NoClcik->SetActive(!isStats);
    Aqtitude_Clcik->SetActive(!isStats);
    Aqtitude_NoClcik->SetActive(isStats);
    // With neither a chosen base nor a mecha there are no figures to show, so only the tabs
    // change.
    if (MyCockID == 0 && !IsMechCock) return;
    Attribute->SetActive(isStats);
    Aqtitude->SetActive(!isStats);
}

void MechaWorkbenchDialog::PickBaseCock() {
    if (!FindOwned(mBaseCockID)) {
        DialogManager::AddTipDialog("缺少斗鸡【铁皮】");
        return ShowBaseChosen(false);
    }
    const auto onPicked = WhileAlive(this, [this](int64_t uid) { AddCock(uid); });
    DialogManager::Instance->CreateDialog(
        Constant::MyCocksDialog,
        {{"tittle", "Mech"}, {"comboCock", mMechaCockID}, {"selectedUID", MyCockID}, {"Mech", onPicked}});
}

void MechaWorkbenchDialog::AddCock(int64_t uid) {
    const auto cock = UserModel::Instance().FindCock(uid);
    if (!cock) return;
    // Set before ShowOnBench, whose SelectTab would otherwise still see an empty bench and return
    // early.
    MyCockID = uid;
    ShowBaseChosen(true);
    ShowOnBench(*cock);
}

void MechaWorkbenchDialog::Synthesize() {
    // Reads and clears the flag in one step, so a second press before the outcome does nothing.
    if (!std::exchange(IsHeCheng, false)) return;
    // Has to come before the request, since success uses up the base rooster and its growth could
    // no longer be read.
    RememberGrowth(MyCockID);
    ApiHelper::CommboCock(MyCockID, mMechaCockID, [this](int code) {
        // A failure makes the buttons ready at once. After success the flag stays false through
        // the animation, until ComputeNum sets it.
        IsHeCheng = code != ResultCode::Done;
        if (code == ResultCode::Done) StartRoutine(Transformation());
    });
}

Routine MechaWorkbenchDialog::Transformation() {
    // The base rooster is gone, so there is none to swap any more.
    ClickButton->SetActive(false);
    skeleton->Play(kAssemblyClip);
    co_await WaitSeconds{kAssemblySeconds};
    // Redrawn only after the clip's second, so the mecha does not appear early. The player owns it
    // now, so the bench switches to the refit section.
    InitUI(mMechaCockID);
    DialogManager::AddTipDialog("合成成功");
    const MyCockInfo* mecha = FindOwned(mMechaCockID);
    // The card follows 0.7 seconds after the mecha, 1.7 after the clip began. A uid of 0 stands
    // for no mecha.
    co_await ComputeNum(kAdmireSeconds, mecha ? mecha->UID : 0);
}

void MechaWorkbenchDialog::Refit() {
    if (!std::exchange(IsHeCheng, false)) return;
    const MyCockInfo* mecha = FindOwned(mMechaCockID);
    cockUID = mecha ? mecha->UID : 0;
    RememberGrowth(cockUID);
    const auto* house = StaticDataInterface::Mating.GetMating(UserModel::Instance().mMatintLevel);
    // At the cap the player is asked first: with MaxGeneration 5, a childIndex of 5 brings up the
    // reminder and 4 goes straight on. IsHeCheng stays false while it is open. Without a row for
    // the level no cap applies.
    if (mecha && house && mecha->childIndex >= house->MaxGeneration) return ShowOverlay(*MechaRemain, UIRoot, true);
    Strengthen();
}

void MechaWorkbenchDialog::Strengthen() {
    ApiHelper::StrengthenCock(mMechaCockID, [this](int code) {
        IsHeCheng = code != ResultCode::Done;
        if (code != ResultCode::Done) return;
        SendMessAge();
        // Only the parts are redrawn now; the figures wait for the end of the choice, when either
        // callback runs InitUI.
        InitPart(mMechaCockID);
    });
}

void MechaWorkbenchDialog::SendMessAge() {
    DialogManager::Instance->CreateDialog(Constant::SelectSkillDialog,
                                          {{"cockUID", cockUID},
                                           {"callBack", WhileAlive(this, [this] { StrengthCock(); })},
                                           {"cancleCallBack", WhileAlive(this, [this] { CancleStrength(); })}});
}

void MechaWorkbenchDialog::StrengthCock() {
    InitUI(mMechaCockID);
    StartRoutine(Play(kRefitPauseSeconds));
}

// No talent was taken, so there is neither clip nor result card, and the flag is set here rather
// than in ComputeNum.
void MechaWorkbenchDialog::CancleStrength() {
    InitUI(mMechaCockID);
    IsHeCheng = true;
}

Routine MechaWorkbenchDialog::Play(float delay) {
    co_await WaitSeconds{delay};
    skeleton->Play(kAssemblyClip);
    DialogManager::AddTipDialog("改造成功");
    // Waits out the clip, so the card comes 1.1 seconds after the choice.
    co_await ComputeNum(kAssemblySeconds, cockUID);
}

void MechaWorkbenchDialog::RememberGrowth(int64_t uid) {
    const auto cock = UserModel::Instance().FindCock(uid);
    if (!cock) return;
    hpGrowing = cock->GetGrowth(CockPropertyType::Hp);
    attackGrowing = cock->GetGrowth(CockPropertyType::Attack);
    defenseGrowing = cock->GetGrowth(CockPropertyType::Defense);
    momentumGrowing = cock->GetGrowth(CockPropertyType::Momentum);
    allGrowing = static_cast<float>(GameFunction::GetCockGrowingScore(*cock));
}

Routine MechaWorkbenchDialog::ComputeNum(float delay, int64_t uid) {
    co_await WaitSeconds{delay};
    // Set before the lookup, so that the buttons work again even if the rooster is not found.
    IsHeCheng = true;
    const auto cock = UserModel::Instance().FindCock(uid);
    if (!cock) co_return;

    std::vector<std::string> talentIDs;
    for (const CockTalentInfo& talent : cock->talents) talentIDs.push_back(talent.talentID);
    const auto gain = [&](CockPropertyType property, float before) {
        // Subtracts first and cuts the fraction afterwards: from 80.5 to 83.2 is 2.7, shown as 2,
        // although the bench shows 80 and then 83.
        return static_cast<int>(cock->GetGrowth(property) - before);
    };
    ShowOverlay(*MechFinish, Dialog, true);
    infoItem->InitItem(0, uid, talentIDs);
    // After a synthesis the gains compare the mecha with the base rooster it was made from; after
    // a refit, with itself before the request.
    infoItem->ShowUpProperty(gain(CockPropertyType::Hp, hpGrowing), gain(CockPropertyType::Attack, attackGrowing),
                             gain(CockPropertyType::Defense, defenseGrowing),
                             gain(CockPropertyType::Momentum, momentumGrowing),
                             GameFunction::GetCockGrowingScore(*cock) - static_cast<int>(allGrowing));
}

}  // namespace gf
