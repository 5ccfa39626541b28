/*
 * Shows what the next workshop level costs and unlocks, and buys it. UpdataDialog redraws the
 * whole dialog from the level in UserModel; it runs at the start, on the refresh message and after
 * a successful upgrade. Init hands over a callback that runs on exit, through which the opener
 * learns that the level may have changed.
 */
#include "care/prophouse/PropHouseLevelUpDialog.h"

#include "care/buildings/CostIcons.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "model/rules/BuildingRules.h"
#include "tables/economy/StaticProductionTable.h"
#include "tables/economy/StaticProps.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

bool IsAtTopLevel() {
    return StaticDataInterface::ProductionTable.IsMaxLevel(UserModel::Instance().mSlingShotLevel);
}

}  // namespace

void PropHouseLevelUpDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, LevelUp, nowLV, nextLV, maxLv, NeedItem, mPropsWidgets);
    GF_FIELDS(fields, Unlock, UnlockSlingShotName, slingshot, mUnlockName, mUnlockDescription);
    GF_HANDLER(fields, ButtonClick, "Exit", "LVUP");
}

void PropHouseLevelUpDialog::Start() {
    Subscribe(Constant::MSG_NOTIFY_REFRESH_AD, [this] { UpdataDialog(); });
    UpdataDialog();
}

void PropHouseLevelUpDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Exit") {
        Close();
        // The callback runs whether or not an upgrade was bought, so it must be harmless when
        // nothing changed.
        if (mCallBack) mCallBack();
    } else if (button == "LVUP" && !IsAtTopLevel()) {
        Upgrade();
    }
}

void PropHouseLevelUpDialog::UpdataDialog() {
    const bool isTop = IsAtTopLevel();
    maxLv->SetActive(isTop);
    // The top level has no next one to show: the level pair, the unlock and the cost give way to
    // the maxLv mark. Returning early also keeps the lookups for level + 1 from running past the
    // table.
    for (const Ref<Node>& part : {LevelUp, Unlock, NeedItem}) part->SetActive(!isTop);
    if (isTop) return;
    const int level = UserModel::Instance().mSlingShotLevel;
    nowLV->SetText(level);
    nextLV->SetText(level + 1);
    ShowCost(level);
    ShowUnlock(level);
}

void PropHouseLevelUpDialog::ShowCost(int level) {
    const Static_ProductionTable_t* row = StaticDataInterface::ProductionTable.GetDataByLevel(level);
    // Without a row the cost icons keep what they showed before.
    if (!row) return;
    std::vector<PropsAmount> costs = ParsePropsAmounts(row->CostProps, row->CostPropsCount);
    // Gold sits in its own column of the table, outside the materials' lists. It goes in front
    // because the widgets expect gold first, and its amount passes through the price formula while
    // the materials are taken as they stand.
    costs.insert(costs.begin(), {Constant::Gold_ID, GameFunction::GetArchitectureUpLevelRealPrice(row->CostGold)});
    ShowCostIcons(mPropsWidgets, costs);
}

void PropHouseLevelUpDialog::ShowUnlock(int level) {
    // At level 3 this takes entry 3 of the pictures and the best slingshot of level 4 from the
    // table, so both must describe the same item. The list needs an entry for each level below the
    // top, or at() throws.
    UnlockSlingShotName->SetSprite(slingshot.at(level));
    const auto* item = StaticDataInterface::Props.GetProps(StaticDataInterface::ProductionTable.GetMaxSling(level + 1));
    if (!item) return;
    mUnlockName->SetText(item->Name);
    mUnlockDescription->SetText(Display::DescribeProps(*item));
}

void PropHouseLevelUpDialog::Upgrade() {
    ApiHelper::UpgradeLevelSling([this](int code) {
        if (code != ResultCode::Done) return;
        DialogManager::AddTipDialog("升级成功");
        // The redraw reads the level from UserModel again, so the dialog moves on to the following
        // level or to the top-level mark.
        UpdataDialog();
    });
}

}  // namespace gf
