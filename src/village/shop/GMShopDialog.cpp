/*
 * Lists every item of the props table as an icon and grants a fixed amount of the one tapped.
 * Start builds the icons and ShowStock ties each to PropClickEvent, which grants through Grant and
 * then redraws all the icons with the new stock. A separate button ends the current level as a
 * win.
 */
#include "village/shop/GMShopDialog.h"

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/ResourceRules.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/economy/StaticProps.h"
#include "widgets/PropsWidget.h"

namespace gf {
namespace {

constexpr int kGoldGrant = 10000;
constexpr int kDiamondGrant = 1000;
constexpr int kExpGrant = 100;
constexpr int kItemGrant = 10;

// Gold, diamonds and experience have update calls of their own, so their IDs must be told apart
// before the default, which adds to the stock of ordinary items.
void Grant(int propsID) {
    switch (propsID) {
        case Constant::Gold_ID: return ApiHelper::UpdateGold(kGoldGrant);
        case Constant::Diamond_ID: return ApiHelper::UpdateDiamond(kDiamondGrant);
        case Constant::UserExp_ID: return ApiHelper::AddUserExp(kExpGrant);
        default: return ApiHelper::UpdateProps(propsID, kItemGrant);
    }
}

void WinCurrentLevel() {
    const UserModel& user = UserModel::Instance();
    // `user` is a reference to the shared model, so the callback reads the IDs afresh and names
    // the level the player stands on after the result. If the table has no such level, no tip
    // appears.
    ApiHelper::EndBattle(0, user.mGameGroupID, user.mGameLevelID, true, [&user](int code) {
        const auto* next = StaticDataInterface::GameLevel.GetGameLevel(user.mGameGroupID, user.mGameLevelID);
        if (code == ResultCode::Done && next) DialogManager::AddTipDialog("GM当前关卡：" + next->Name);
    });
}

}  // namespace

void GMShopDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mPropsItem, mScrollRoot);
    GF_HANDLER(fields, ButtonClick, "close", "passLevel");
}

void GMShopDialog::Start() {
    for (const Static_Props_t& item : StaticDataInterface::Props.GetAllProps()) {
        // The icons are kept in mPropsWidgets because each grant has to reach them all again.
        mPropsWidgets.push_back(Instantiate(mPropsItem, mScrollRoot));
        ShowStock(*mPropsWidgets.back(), item.ID);
    }
}

// Used for the first drawing and for every redraw, so the tap handler is passed along with the
// number each time.
void GMShopDialog::ShowStock(PropsWidget& icon, int propsID) {
    icon.ShowMySelfNumber(propsID, 1, [this](int id) { PropClickEvent(id); });
}

void GMShopDialog::PropClickEvent(int propsID) {
    Grant(propsID);
    // Each icon is told the tapped ID, not just the tapped icon, so that the selection can move
    // from one to another.
    for (const Ref<PropsWidget>& icon : mPropsWidgets) {
        icon->ShowSelect(propsID);
        ShowStock(*icon, icon->GetPropID());
    }
}

void GMShopDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") Close();
    if (parameter == "passLevel") WinCurrentLevel();
}

}  // namespace gf
