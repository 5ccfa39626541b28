/*
 * Runs the atlas scene by switching between two views, the list of species cards and the page of
 * one species, with Cut recording which is open. A quality tab rebuilds the list, and a click on a
 * card leads to ChickenInformationClick, which selects the species, opens the page and has Details
 * fill it. Going back undoes one level at a time, from page to list and from list to the main
 * scene. Start sets up the battle before a page can open, since a page may ask for a demonstration
 * fight.
 */
#include "care/atlas/AtlasDialog.h"

#include <algorithm>
#include <utility>

#include "care/atlas/Details.h"
#include "care/atlas/Information.h"
#include "engine/data/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TransitionScene.h"
#include "model/ResultCode.h"
#include "model/rules/CockRules.h"
#include "model/run/RunningManager.h"
#include "tables/GameEnums.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {

namespace {

// Pairs the words that the tabs send with their qualities. The words don't always match the
// enumerators: "Rarely" stands for Infrequent, so a word can't be derived from the quality.
constexpr std::pair<std::string_view, CockQuality> kQualityTabs[] = {
    {"Epic", CockQuality::Epic},         {"Legend", CockQuality::Legend}, {"Precious", CockQuality::Precious},
    {"Rarely", CockQuality::Infrequent}, {"Rare", CockQuality::Rare},     {"Great", CockQuality::Great},
    {"Ordinary", CockQuality::Ordinary},
};

}  // namespace

void AtlasDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, Zhu, stratum, ChickenInform, PlaceSquares, mList, Getitnow, Getitnexttime);
    GF_FIELDS(fields, Parser, BigXingXing, ParserSkillName, ParserSkillNameImage, mTalentBg, mTalentBgSprites);
    GF_HANDLER(fields, ToggleClickByquity, "Epic", "Great", "Legend", "Ordinary", "Precious", "Rare", "Rarely");
    GF_HANDLER(fields, FallbackClick);
    GF_HANDLER(fields, GMButtonClick, "gain", "nextGain");
}

void AtlasDialog::Start() {
    TransitionScene::Instance->DoFadeOut();
    // Comes before the check of AtlasCockID below, since in the other order it would close the
    // page just opened.
    stratumCitation(false);
    InitBattle();
    // A nonzero AtlasCockID opens that species' page straight away. The exchange sets it back to
    // 0, so the request is served once and the next visit starts on the list.
    if (const int cockID = std::exchange(RunningManager::Instance->AtlasCockID, 0)) ChickenInformationClick(cockID);
    // Fills the list even when a page is already open above, so that going back from it finds
    // cards.
    GetSquaresInformation(Code(CockQuality::Ordinary));
    Getitnow->SetActive(false);
    Getitnexttime->SetActive(false);
}

// The panels are hidden in both directions, so a page doesn't open with the skill or talent panel
// of the species seen before.
void AtlasDialog::stratumCitation(bool isDetailsShown) {
    Cut = isDetailsShown;
    stratum->HidePanels();
    stratum->SetActive(isDetailsShown);
    Zhu->SetActive(!isDetailsShown);
}

void AtlasDialog::GetSquaresInformation(int quality) {
    for (const Static_Cock_t* species : StaticDataInterface::Cocks.GetAllSampleCocksByQuality(quality)) {
        const Ref<Information> card = Instantiate(ChickenInform, PlaceSquares);
        card->Show(species->ID);
        card->GetButton().Clicked().Add([this, cockID = species->ID] { ChickenInformationClick(cockID); });
    }
}

void AtlasDialog::ToggleClickByquity(const std::string& key, bool isOn) {
    // Ignores a tab that goes off, so a change of tabs rebuilds the list once, for the tab that
    // comes on.
    if (!isOn) return;
    AudioManager::PlayDefaultClickSound();
    // GetSquaresInformation only adds cards, so the old ones must go first or two qualities would
    // mix in one list.
    PlaceSquares->DestroyChildren();
    mList->SetNormalizedPosition({0, 1});
    for (const auto& [name, quality] : kQualityTabs) {
        if (name == key) GetSquaresInformation(Code(quality));
    }
}

void AtlasDialog::ChickenInformationClick(int cockID) {
    // An unknown ID stops here, which lets Details::SetDetails and ShowTalentButton use the
    // species' record without a check of their own.
    if (!StaticDataInterface::Cocks.GetCock(cockID)) return;
    AudioManager::PlayDefaultClickSound();
    mSelectCockID = cockID;
    stratumCitation(true);
    stratum->SetDetails(cockID);
    stratum->DefaultTag();
    ShowTalentButton(cockID);
}

void AtlasDialog::ShowTalentButton(int cockID) {
    const Static_Cock_t& species = *StaticDataInterface::Cocks.GetCock(cockID);
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalent(species.TalentID);
    // The talent pointer serves as the flag: a species without a talent hides the button and its
    // name image, and the rest is left alone.
    Parser->SetActive(talent);
    ParserSkillNameImage->SetActive(talent);
    if (!talent) return;
    ParserSkillName->SetText(talent->Name);
    Details::GetStar(species.Heterogeneous, *BigXingXing);
    // Talent types count from 1 and the sprites from 0, so type 3 takes the sprite at index 2. A
    // type without a sprite makes at() throw.
    mTalentBg->SetSprite(mTalentBgSprites.at(talent->TalentType - 1));
}

void AtlasDialog::FallbackClick() {
    AudioManager::PlayDefaultClickSound();
    if (Cut) {
        stratumCitation(false);
    } else {
        Scenes::Load(Constant::MainScene);
    }
}

void AtlasDialog::GMButtonClick(const std::string& key) {
    if (key == "gain") {
        ApiHelper::ReceiveCatchCock(
            mSelectCockID, 0, GainCockPath::Catch, CockKindType::None, ApiHelper::kRollGrowth,
            [this](int code, int64_t) {
                if (code == ResultCode::Done)
                    DialogManager::AddTipDialog("获得:" + StaticDataInterface::Cocks.GetCock(mSelectCockID)->Name);
            });
    } else if (key == "nextGain") {
        RunningManager::Instance->NextGainCockID = mSelectCockID;
        DialogManager::AddTipDialog("已指定下次获得");
    }
}

}  // namespace gf
