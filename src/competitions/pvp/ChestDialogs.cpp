/*
 * Shows the dialogs about arena chests: start a countdown, pay to skip it, slots full, and the
 * species that chests give. The first two share ChestDialog, which stores the slot index in Start
 * and from then on finds the chest again through Box and Kind. UnlockChestDialog::Start therefore
 * calls the base first, since Kind needs that index.
 */
#include "competitions/pvp/ChestDialogs.h"

#include <fmt/format.h>

#include "competitions/pvp/PvpDisplay.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "model/rules/PvpRules.h"
#include "tables/pvp/StaticPvpWinBox.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/Cocklimit.h"

namespace gf {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void ChestDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, Boximage, Danimage, stars, Timetext, Numtext);
}

void ChestDialog::Start() {
    mIndex = GetParameter<int>("index");
    const int rank = UserModel::Instance().GetPvpLevel();
    EngineHelper::UpdateSprite(fmt::format("PVP/duanwei_txt_heng_{0}", PvpTier(rank)), Danimage);
    PvpDisplay::ShowFirst(stars, PvpStars(rank));
    // An empty slot or an unknown kind leaves the picture and count as the layout has them.
    if (const auto* kind = Kind()) {
        EngineHelper::UpdateSprite(fmt::format("PVP/{0}", kind->ID), Boximage);
        Numtext->SetText(kind->RewardCount);
    }
}

const PvpRewardBoxInfo* ChestDialog::Box() const {
    return UserModel::Instance().FindPvpRewardBox(mIndex);
}

const Static_PvpWinBox_t* ChestDialog::Kind() const {
    const PvpRewardBoxInfo* box = Box();
    // Two lookups in a row: the slot gives the chest, and its boxID gives the row with cool time
    // and contents.
    return box ? StaticDataInterface::PvpBox.GetPvpBox(box->boxID) : nullptr;
}

void UnlockChestDialog::Describe(Fields& fields) {
    ChestDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick, "Shade", "Quit", "UnlockChest");
}

void UnlockChestDialog::Start() {
    ChestDialog::Start();
    // Whole minutes, the rest dropped: a CoolTime of 5400 seconds reads 90.
    if (const auto* kind = Kind()) Timetext->SetText(fmt::format("{0}分钟", kind->CoolTime / kSecondsPerMinute));
}

void UnlockChestDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Shade" || button == "Quit") Close();
    if (button != "UnlockChest") return;
    ApiHelper::UnlockPvpRewardBox(mIndex, [this](int code) {
        // Only success closes the dialog; after a refusal it stays, so the player can try again.
        if (code == ResultCode::Done) Close();
    });
}

void UnlockingDialog::Describe(Fields& fields) {
    ChestDialog::Describe(fields);
    GF_FIELDS(fields, Diamondtext);
    GF_HANDLER(fields, ButtonClick, "Immediate", "Quit", "Shade");
}

void UnlockingDialog::Update() {
    ChestDialog::Update();
    const PvpRewardBoxInfo* box = Box();
    // The slot can empty while the dialog is up; the labels then keep their last text.
    if (!box) return;
    Timetext->SetText(Utils::GetTimeHMS(box->downTime) + " 后开启");
    // The price is worked out from the time left, so it is refreshed along with the clock.
    Diamondtext->SetText(GameFunction::GetOpenPvpRewardBoxByDiamond(box->downTime));
}

void UnlockingDialog::ButtonClick(const std::string& button) {
    if (button == "Immediate")
        PvpDisplay::PayAndShowReward([this](const auto& answer) { ApiHelper::OpenPvpRewardBox(mIndex, answer); });
    AudioManager::PlayDefaultClickSound();
    Close();
}

void FullUnlockDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick, "OK", "Shade", "Quit");
}

void FullUnlockDialog::ButtonClick(const std::string& button) {
    if (button != "OK" && button != "Shade" && button != "Quit") return;
    AudioManager::PlayDefaultClickSound();
    // The parameter is optional, and a missing one gives an empty function that must not be
    // called.
    if (const auto callBack = GetParameter<std::function<void()>>("callBack")) callBack();
    Close();
}

void TreasureDescriptionDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, Cocks, Parents);
}

void TreasureDescriptionDialog::Start() {
    // One card per species whose source is PvpLimit, each cloned from the template under Parents.
    for (const auto* species : StaticDataInterface::Cocks.GetCocksByGainAcces(Code(GainCockAccess::PvpLimit)))
        Instantiate(Cocks, Parents)->Init(species->ID);
}

}  // namespace gf
