/*
 * Fills one species' page of the atlas and switches between its skill and talent panels.
 * SetDetails has to run before a panel is opened, since it stores the species' record in Cocks,
 * from which the model, the tasks and both panels read. Opening the skill panel asks the manager
 * for a demonstration fight, while opening the talent panel or closing either one ends it.
 * QualityShenOrYi and GetStar work on the nodes they are given and keep no state, so the cards and
 * the talent button use them too.
 */
#include "care/atlas/Details.h"

#include <fmt/format.h>

#include <algorithm>

#include "care/atlas/AtlasDialog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "tables/GameEnums.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticSkill.h"
#include "tables/roosters/StaticTalent.h"
#include "tables/tasks/StaticAtlasTask.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"

namespace gf {

namespace {

// By GainCockAccess, from 1.
constexpr const char* kSources[] = {"任意途径获取", "繁育进化限定",   "活动获取",       "蛋诞山限定",
                                    "拍卖行限定",   "不稳定繁育限定", "竞技谷宝箱限定", "机甲工坊限定"};

// Answers how often the player has done what a task of this type asks, for one species. Auction
// tasks are counted outside the sample records, so they are answered first and work even for a
// species without a record. For the other types a missing record counts as 0, and so does a type
// not listed in the switch.
int TaskProgress(int cockID, TaskType type) {
    const UserModel& user = UserModel::Instance();
    if (type == TaskType::AuctionOnce) return user.GetStatueCount(cockID);
    const SampleCockInfo* entry = FindValue(user.mSampleCocks, cockID);
    if (!entry) return 0;
    switch (type) {
        case TaskType::CatchCockOnce: return entry->catchTimes;
        case TaskType::MatingOnce: return entry->matingTimes;
        case TaskType::DispatchOnce: return entry->dispatchTimes;
        case TaskType::ComboCockOnce: return entry->comboTimes;
        default: return 0;
    }
}

}  // namespace

void Details::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, manager, mShowcase, mModelRoot, CockIcon, CockQuality_shen, CockQuality_yi, mQuality, CockName);
    GF_FIELDS(fields, toggle, mAttack, mDefense, mHp, mMomentum, Fetch_text);
    GF_FIELDS(fields, Task_text, Progress_OK, Progress_No, Task_text4, TaskOK, BG);
    GF_FIELDS(fields, Active_Skill, Active_skill, ChickIcon, ChickName, ChickDescription);
    GF_FIELDS(fields, Parser_skill, ChickSkillName, ChickSkillDescription, XingXing);
    GF_HANDLER(fields, Skill_button, "Active", "Parser", "Fallback", "Fallback2");
    GF_HANDLER(fields, OnToggleClick);
}

// The two marks exclude each other, and a species with any other value shows neither.
void Details::QualityShenOrYi(int heterogeneous, Image& myth, Image& variant) {
    myth.SetEnabled(heterogeneous == Code(Heterogeneity::God));
    variant.SetEnabled(heterogeneous == Code(Heterogeneity::Heterogeneous));
}

int Details::GetStar(int heterogeneous, Node& covers) {
    const bool isRare =
        heterogeneous == Code(Heterogeneity::Heterogeneous) || heterogeneous == Code(Heterogeneity::God);
    // The two rare kinds have one star more than their value, and other species have 1. A rare
    // value of 2 would give 3 stars: the covers at 0, 1 and 2 go off, and those from 3 on stay
    // over their stars.
    const int star = isRare ? heterogeneous + 1 : 1;
    for (int i = 0; i < covers.ChildCount(); ++i) covers.Child(i)->SetActive(i >= star);
    return star;
}

// Needs the ID of a known species, because the record is used unchecked. ChickenInformationClick
// turns away unknown IDs before it calls this.
void Details::SetDetails(int cockID) {
    // Set before anything else, since ShowModel and the task texts below read the species from
    // here rather than from a parameter.
    Cocks = StaticDataInterface::Cocks.GetCock(cockID);
    GameFunction::SetCockInfo(cockID, nullptr, CockIcon, CockName, mQuality);
    QualityShenOrYi(Cocks->Heterogeneous, *CockQuality_shen, *CockQuality_yi);
    ShowModel();
    Display::ShowSkillIcon(*Cocks, *Active_Skill);

    mAttack->SetText(Cocks->Attack);
    mDefense->SetText(Cocks->Defense);
    mHp->SetText(Cocks->Hp);
    mMomentum->SetText(Cocks->Momentum);
    // GainType counts from 1 and the array from 0, so 3 picks the text at index 2. A value outside
    // 1 to 8 writes no text, which keeps the index within the array.
    if (Cocks->GainType >= 1 && Cocks->GainType <= std::ssize(kSources))
        Fetch_text->SetText(kSources[Cocks->GainType - 1]);

    SetTaskDescriptionAndFinshText(Cocks->GainType);
    OKOrNoText(*TaskOK, *BG, GameFunction::IsAtlasTaskComplete(cockID));
    Task_text4->SetText(fmt::format("所有斗鸡战力提升{}%", Cocks->AtlasBuff));
}

void Details::ShowModel() {
    // Instantiate adds to the root, so without this the last species' model would stay beside the
    // new one.
    mModelRoot->DestroyChildren();
    Instantiate(Assets::LoadTemplate("Prefab/CockUI/" + Cocks->Model), mModelRoot);
}

void Details::SetTaskDescriptionAndFinshText(int gainType) {
    const auto tasks = StaticDataInterface::AtlasTask.GetDescription(gainType);
    // Stops at the shorter of the two lists, so a table with more tasks than the page has texts
    // doesn't run past them.
    for (size_t i = 0; i < std::min(tasks.size(), Task_text.size()); ++i) {
        const Static_AtlasTask_t& task = *tasks[i];
        // Capped at the goal, so 7 catches toward a goal of 5 show as 5. The cap is also what lets
        // the plain equality below mean that the task is done.
        const int progress = std::min(TaskProgress(Cocks->ID, TaskType{task.TaskType}), task.Parameter);
        const bool isDone = progress == task.Parameter;
        OKOrNoText(*Progress_OK.at(i), *Progress_No.at(i), isDone);
        // The description closes the tag, after the goal.
        const std::string count = fmt::format("<color={}>{}", isDone ? "#32CD32" : "#D2691E", progress);
        Task_text[i]->SetText(Strings::ReplaceAll(task.Description, "{count}", count));
    }
}

void Details::OKOrNoText(Node& doneMark, Node& notDoneMark, bool isDone) {
    doneMark.SetActive(isDone);
    notDoneMark.SetActive(!isDone);
}

void Details::DefaultTag() {
    // Its only listener is the click, and the tap that led here has made its own.
    toggle->SetOnWithoutNotify(true);
}

void Details::OnToggleClick(bool isOn) {
    // A tab going off stays silent, so changing from one tab to another makes one sound.
    if (isOn) AudioManager::PlayDefaultClickSound();
}

void Details::Skill_button(const std::string& key) {
    if (key == "Active") {
        ShowSkill();
    } else if (key == "Parser") {
        ShowTalent();
    } else if (key == "Fallback" || key == "Fallback2") {
        AudioManager::PlayDefaultClickSound();
        HidePanels();
        // Closing the panel also stops the casting, which would otherwise go on restarting behind
        // the page.
        manager->EndBattle();
    }
}

void Details::ShowSkill() {
    const Static_Skill_t* skill = StaticDataInterface::Skill.GetSkill(Cocks->Skill);
    // A species whose skill has no record ignores the button altogether, without a sound or a
    // panel.
    if (!skill) return;
    AudioManager::PlayDefaultClickSound();
    ShowPanel(Active_skill);
    GameFunction::SetCockInfo(Cocks->ID, nullptr, ChickIcon);
    ChickName->SetText(skill->Name);
    ChickDescription->SetText(skill->Description);
    // The last argument marks this as an opening, so pressing the button again doesn't interrupt a
    // demonstration of this species.
    manager->ResetBattle(Cocks->ID, Cocks->Skill, true);
}

void Details::ShowTalent() {
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalent(Cocks->TalentID);
    if (!talent) return;
    AudioManager::PlayDefaultClickSound();
    ShowPanel(Parser_skill);
    ChickSkillName->SetText(talent->Name);
    // One count does two jobs: it lights the stars here and picks the description for that number
    // of stars below.
    const int star = GetStar(Cocks->Heterogeneous, *XingXing);
    ChickSkillDescription->SetText(StaticDataInterface::Talent.GetTalentDescription(Cocks->TalentID, star));
    // This panel takes the place of the skill panel, so a demonstration started there has to end.
    manager->EndBattle();
}

// Each node compares itself with the panel asked for, so showing one panel hides the other, and
// null matches neither. The showcase goes off for the skill panel alone, because the fight has to
// be seen behind it.
void Details::ShowPanel(const Node* panel) {
    Active_skill->SetActive(panel == Active_skill);
    Parser_skill->SetActive(panel == Parser_skill);
    mShowcase->SetActive(panel != Active_skill);
}

}  // namespace gf
