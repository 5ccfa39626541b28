/*
 * Shows what ran short and only those ways to get it that suit the kind. Start hides every panel
 * and button, then ShowShortage picks the kind, sets mCount where a video pays, and lets ShowKind
 * turn on one panel and its buttons. ButtonClick then either leads to another screen, plays a
 * video through WatchAd, or cancels. The amount shown in Times is the amount that the video
 * grants, since both come from mCount or kSlingsPerAd.
 */
#include "village/items/Gettheresource.h"

#include "engine/data/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/ResourceRules.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/economy/StaticGoldHelper.h"
#include "tables/economy/StaticProps.h"
#include "village/hub/ModuleLock.h"
#include "widgets/Display.h"

namespace gf {

namespace {

using Action = std::function<void()>;

constexpr int kSlingsPerAd = 10;

// Relies on the lock mark being the button's first child. The text is written even when the module
// is open, as the mark is hidden then.
void ShowLockMark(const Node& button, OpenModuleType module) {
    const Ref<Node> mark = button.Child(0);
    mark->SetActive(!GameFunction::IsModuleOpen(module));
    mark->GetComponentInChildren<Text>()->SetText(ModuleLock::Describe(module));
}

// Kinds other than Diamond are paid in gold. WatchAd sends slingshots elsewhere, and the remaining
// kinds do not offer the video, so only Money and Diamond arrive here.
void GrantMoney(PropsType kind, int64_t amount) {
    if (kind == PropsType::Diamond) {
        ApiHelper::UpdateDiamond(amount);
    } else {
        ApiHelper::UpdateGold(amount);
    }
    // An open ItemDetailsDialog subscribes to this message and works out anew what the player can
    // afford, so it has to follow the grant.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_AD);
}

}  // namespace

void Gettheresource::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, Gold, Diamond, Building, SlingImage, Train, Name, Times, ui, SlingIcon);
    GF_FIELDS(fields, button_Dispatch, button_Level, button_Ad, button_Store, button_Train);
    GF_HANDLER(fields, ButtonClick, "Dispatch", "Level", "Store", "Training", "Ad", "Button");
}

void Gettheresource::Start() {
    ShowLockMark(*button_Dispatch, OpenModuleType::Dispatch1);
    ShowLockMark(*button_Store, OpenModuleType::Shop1);
    ShowLockMark(*button_Train, OpenModuleType::Train);
    // ShowKind only switches parts on, so all of them have to be off before it runs.
    for (const Ref<Node>& part : {Gold, Diamond, Building, SlingImage, Train, button_Dispatch, button_Level, button_Ad,
                                  button_Store, button_Train})
        part->SetActive(false);
    if (!GetParameter().Has("propsType")) return Close();

    mKind = GetParameter<PropsType>("propsType");
    ShowShortage();
    // Has to come after ShowShortage, which sets mCount. Kinds without a video leave it at 0.
    Times->SetText(mCount);
}

void Gettheresource::ShowShortage() {
    const StaticConfig& configs = StaticDataInterface::Configs;
    switch (mKind) {
        case PropsType::CockExp:
            return ShowKind("食物", "img_food", *Train, {button_Train, button_Level, button_Store});
        case PropsType::Sling: return ShowSlingShortage();
        case PropsType::Money:
            // The video's gold grows with the campaign: the configured factor times the table's
            // gold for the player's current level group.
            mCount = configs.GetLongDataById("AdsSupplementGold") *
                     StaticDataInterface::GoldHelper.GetGold(UserModel::Instance().mGameGroupID);
            // The presence of the parameter counts, not its value: passing false also leaves just
            // the video.
            if (GetParameter().Has("isOnlyGold")) return ShowKind("金币", "img_gold_3", *Gold, {button_Ad});
            return ShowKind("金币", "img_gold_3", *Gold, {button_Dispatch, button_Level, button_Ad});
        case PropsType::Diamond:
            mCount = configs.GetLongDataById("AdsSupplementDiamond");
            return ShowKind("钻石", "img_diamond_2", *Diamond, {button_Ad});
        default: return ShowKind("建筑图", "icon_page_5", *Building, {button_Level, button_Store});
    }
}

void Gettheresource::ShowSlingShortage() {
    // Without the parameter the ID set in the header stays in use.
    mSlingID = GetParameter<int>("slingID", mSlingID);
    mCount = kSlingsPerAd;
    const Static_Props_t* sling = StaticDataInterface::Props.GetProps(mSlingID);
    if (!sling) return;
    ShowKind(sling->Name, sling->Icon, *SlingImage, {button_Ad});
    Display::ShowPicture("Props/" + sling->Icon, SlingIcon);
}

// `ways` lists the buttons to show, and its length also sets the height of the frame, so a button
// switched on elsewhere would not be counted.
void Gettheresource::ShowKind(const std::string& name, const std::string& picture, Node& panel,
                              std::initializer_list<Node*> ways) {
    Name->SetText(name);
    Display::ShowPicture("Props/" + picture, ui);
    panel.SetActive(true);
    for (Node* way : ways) way->SetActive(true);

    // The frame is drawn for the longest list of ways, and shrinks to this one.
    const Ref<Node> list = button_Ad->Parent();
    // With a list 500 high, buttons 100 high and two ways, 300 is spare: the list shrinks to 200
    // and its parent loses the same 300. The value is worked out before either height changes,
    // because the list's own size enters into it.
    const float spare = list->Size().y - button_Ad->Size().y * static_cast<float>(ways.size());
    list->SetHeight(list->Size().y - spare);
    list->Parent()->SetHeight(list->Parent()->Size().y - spare);
}

void Gettheresource::ButtonClick(const std::string& name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "Dispatch") {
        // A tap on a locked way goes no further than Admit, and this dialog stays open.
        if (ModuleLock::Admit(OpenModuleType::Dispatch1)) JumpTo(Constant::DispatchSelectDialog);
    } else if (name == "Level") {
        JumpTo(Constant::GameLevelGroupDialog);
    } else if (name == "Store") {
        if (ModuleLock::Admit(OpenModuleType::Shop1)) JumpTo(Constant::ShopDialog);
    } else if (name == "Training") {
        // The training ground is a scene of its own, so all dialogs go, not just this one.
        DialogManager::Instance->DestroyAllDialog();
        Scenes::Load(Constant::TrainScene);
    } else if (name == "Ad") {
        WatchAd();
    } else if (name == "Button") {
        // The opener's callback runs before the dialog closes, and is skipped when it is empty.
        if (const Action onCancel = GetParameter<Action>("adsCancle")) onCancel();
        Close();
    }
}

void Gettheresource::JumpTo(const std::string& dialog) {
    Close();
    DialogManager::Instance->CreateDialog(dialog);
}

// Money and diamonds need nothing from the dialog once the video starts, so it closes at once.
// Slingshots have an opener waiting for an answer, so there the dialog stays until the reward
// arrives or the player closes it.
void Gettheresource::WatchAd() {
    if (mKind != PropsType::Sling) {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_Resource_Not_Enough,
                                   [kind = mKind, amount = mCount] { GrantMoney(kind, amount); });
        return Close();
    }
    // The catching field stands still until one of its two callbacks has run, so the dialog outlasts an abandoned
    // video.
    GameFunction::ShowRewardAd(
        DataConstant::AdPosition_Resource_Not_Enough,
        [self = Ref<BaseDialog>(this), slingID = mSlingID, onGranted = GetParameter<Action>("adsOk")] {
            // The slingshots are added before onGranted runs, so the opener already finds them in
            // the player's stock. The callback was fetched when the video was requested, so it
            // does not depend on the dialog still being there.
            ApiHelper::UpdateProps(slingID, kSlingsPerAd);
            if (onGranted) onGranted();
            if (self) self->Close();
        });
}

}  // namespace gf
