/*
 * Runs the workshop screen: it builds the recipe list from the production table and the row of
 * places from the queues in UserModel, then fills the row up with empty places. A press on a
 * recipe comes back through its callback to UpdataCreat, which picks a place, checks the level and
 * sends the order. A successful order flies a picture to the place and, for a new kind, swaps the
 * empty entry for a working one. The entries in turn call back to refresh the recipes' counts and
 * to append an empty place when a queue ends.
 */
#include "care/prophouse/PropHouseDialog.h"

#include <fmt/format.h>
#include "care/prophouse/CreatSlingShot.h"
#include "care/prophouse/PropHouseLevelUpDialog.h"
#include "care/prophouse/SlingShot.h"
#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/ShopRules.h"
#include "tables/economy/StaticProductionTable.h"

namespace gf {

namespace {

// Recipe ids run on from this one. Subtracting it gives the index into both mRecipes and images,
// so 9003 is entry 2.
constexpr int kFirstSlingShot = 9001;
constexpr int kSecondSlingShot = 9002;
constexpr int kSlotCount = 5;
// From the first recipe to the first place; other flights keep that speed.
constexpr float kFlySeconds = 0.3f;

// Why the workshop cannot make the recipe yet; empty when it can.
std::string LevelRefusal(const CreatSlingShot& recipe) {
    // The first slingshot passes whatever its unlock level says. The second has its own wording,
    // and the others name the level they need.
    if (recipe.isUnLock || recipe.ID == kFirstSlingShot) return "";
    return recipe.ID == kSecondSlingShot ? "弹弓摊等级不够" : fmt::format("弹弓摊{0}级解锁", recipe.mUnlockLevel);
}

float DistanceBetween(const Node& from, const Node& to) {
    // Depth is dropped, so two nodes on different layers are measured by their place on the screen
    // alone.
    return glm::distance(Vec2(from.WorldPosition()), Vec2(to.WorldPosition()));
}

void FinishAllQueues() {
    ApiHelper::QuicklyCompleteSling([](int code) {
        if (code == ResultCode::Done) DialogManager::AddTipDialog("已全部完成");
    });
}

}  // namespace

void PropHouseDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, CreatSlingShotPreb, CreatSlingShotList, Prop, ShowProp, SlingShotFlyTemplate, FlyRoot, images,
              mUpLevelRed);
    GF_HANDLER(fields, ButtonClick, "Exit", "LevelUp", "Quick", "Tips");
}

void PropHouseDialog::Start() {
    CreateRecipes();
    // Running queues take the places from the left and empty ones follow: two queues leave three
    // empty places. No entry has been destroyed yet, so ChildCount is the true length of the row
    // here.
    for (const auto& [id, queue] : UserModel::Instance().mSlingShotInfos) AddSlingShot(id);
    while (ShowProp->ChildCount() < kSlotCount) AddNull();
    StartScheduler([this] { mUpLevelRed->SetActive(GameFunction::BuildingPropsHouseIsCanUpLevel()); }, 1, -1);
}

void PropHouseDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Exit") {
        Close();
    } else if (button == "LevelUp") {
        OpenLevelUp();
    } else if (button == "Quick") {
        // The queues are finished from the callback handed to the ad, not by the press itself.
        GameFunction::ShowRewardAd(DataConstant::AdPosition_PropHouse, FinishAllQueues);
    } else if (button == "Tips") {
        DialogManager::Instance->CreateDialog(Constant::SlingShotTip);
    }
}

void PropHouseDialog::OpenLevelUp() {
    DialogManager::Instance->CreateDialog(Constant::PropHouseLevelUpDialog);
    const Ref<BaseDialog> dialog = DialogManager::Instance->FindDialog(Constant::PropHouseLevelUpDialog);
    // The level-up dialog holds this callback until the player exits it. WhileAlive keeps the call
    // from reaching this dialog if it is gone by then. The refresh is needed because a new level
    // can unlock recipes.
    dialog->GetComponent<PropHouseLevelUpDialog>()->Init(WhileAlive(this, [this] { UpdataMySlingShot(); }));
}

void PropHouseDialog::CreateRecipes() {
    const auto PropHouseInfo = StaticDataInterface::ProductionTable.GetAllInfo();
    mRecipes.resize(PropHouseInfo.size());
    // The buttons are created before the table is walked, so their order on screen follows the ids
    // even if the table yields its rows in another order.
    for (auto& recipe : mRecipes) recipe = Instantiate(CreatSlingShotPreb, CreatSlingShotList);
    for (const auto& [idText, unlockLevel] : PropHouseInfo) {
        const int id = Utils::IntParseByString(idText);
        // The ids must be unbroken from 9001: with five rows, 9005 goes to entry 4, and an id of
        // 9006 would make at() throw.
        mRecipes.at(id - kFirstSlingShot)->InitItem(id, unlockLevel, ImageOf(id), [this](int ordered) {
            UpdataCreat(ordered);
        });
    }
    UpdataMySlingShot();
}

void PropHouseDialog::UpdataMySlingShot() {
    for (const auto& recipe : mRecipes) recipe->UpdataCount(UserModel::Instance().mSlingShotLevel);
}

void PropHouseDialog::UpdataCreat(int id) {
    // A kind already in production keeps its place, so it can be ordered again with the row full.
    // A new kind takes the leftmost empty place, and without one the order ends here.
    Ref<SlingShot> slot = FindSlot(id);
    if (!slot) slot = FindSlot(0);
    if (!slot) return DialogManager::AddTipDialog("请等待制作完成");
    const CreatSlingShot& recipe = *mRecipes.at(id - kFirstSlingShot);
    if (const std::string tip = LevelRefusal(recipe); !tip.empty()) return DialogManager::AddTipDialog(tip);

    ApiHelper::StartMakeSlingShot(id, [&](int code) {
        if (code != ResultCode::Done) return DialogManager::AddTipDialog("制作失败");
        FlySlingShot(recipe.GetNode(), slot->GetNode(), ImageOf(id));
        // More of the same kind needs no new entry, since the existing one reads its queue from
        // UserModel as it redraws.
        if (slot->SlingShotId == id) return;
        // AddSlingShot appends at the right end, so the new entry is moved to the index of the
        // empty one before that is destroyed. The row keeps its length and order.
        AddSlingShot(id)->GetNode().SetSiblingIndex(slot->GetNode().SiblingIndex());
        slot->GetNode().Destroy();
    });
}

void PropHouseDialog::FlySlingShot(const Node& recipe, const Node& slot, Sprite image) {
    const Ref<Image> picture = Instantiate(SlingShotFlyTemplate, FlyRoot);
    picture->SetSprite(image);
    Node* flyer = &picture->GetNode();
    flyer->SetWorldPosition(recipe.WorldPosition());
    const float reference = DistanceBetween(mRecipes.front()->GetNode(), Slots().front()->GetNode());
    // The flight time grows with the distance. If the first recipe and first place are 400 apart,
    // a flight of 800 takes 800 / 400 * 0.3 = 0.6 seconds. A reference of zero would divide by
    // zero, so the flight then takes no time.
    const float seconds = reference > 0 ? DistanceBetween(recipe, slot) / reference * kFlySeconds : 0;
    Tween::WorldMove(flyer, slot.WorldPosition(), seconds).OnComplete([flyer] { flyer->Destroy(); });
}

std::vector<Ref<SlingShot>> PropHouseDialog::Slots() const {
    std::vector<Ref<SlingShot>> slots = ShowProp->GetComponentsInChildren<SlingShot>();
    // A destroyed entry can still be among the children for a while. Leaving it out keeps FindSlot
    // from handing out a place that is about to vanish.
    std::erase_if(slots, [](const Ref<SlingShot>& slot) { return slot->GetNode().IsDying(); });
    return slots;
}

Ref<SlingShot> PropHouseDialog::FindSlot(int id) const {
    for (const Ref<SlingShot>& slot : Slots()) {
        if (slot->SlingShotId == id) return slot;
    }
    return {};
}

Ref<SlingShot> PropHouseDialog::AddSlingShot(int id) {
    const Ref<SlingShot> slot = Instantiate(Prop, ShowProp);
    // Collecting changes the owned counts, hence the first callback. The second appends an empty
    // place for the entry that is about to destroy itself, so the row stays at five and the
    // entries to its right move up.
    slot->Init(
        id, ImageOf(id), [this] { UpdataMySlingShot(); }, [this] { AddNull(); });
    return slot;
}

void PropHouseDialog::AddNull() {
    Instantiate(Prop, ShowProp)->Init(0);
}

Sprite PropHouseDialog::ImageOf(int id) const {
    const int index = id - kFirstSlingShot;
    // An id outside the list, such as the 0 of an empty place, gives an empty sprite instead of
    // reading past the end.
    return index >= 0 && index < std::ssize(images) ? images[index] : Sprite{};
}

}  // namespace gf
