/*
 * Fills one shelf of the shop when the component starts. An unlocked shelf gets its offers copied
 * from a template, while a locked one gets a darkened background and a tip about what must be
 * passed first. Layer drives both paths, as it selects the table rows to sell and the module named
 * in the tip. A chosen offer comes back through the callback it was given, and its node then fills
 * the details dialog.
 */
#include "village/shop/propsLayer.h"

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/economy/StaticShop.h"
#include "village/items/ItemDetailsDialog.h"
#include "village/shop/ShopItem.h"

namespace gf {
namespace {

constexpr Color kLockedTint = Color::FromRgb(0x5a5a5a);

}  // namespace

void propsLayer::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mShopItem, LayerBG, DontLock, BG, tipText);
}

void propsLayer::Start() {
    if (IsUnlock) {
        ShowOffers();
    } else {
        ShowLock();
    }
}

void propsLayer::ShowOffers() {
    DontLock->SetActive(false);
    for (int slot = 0; slot < kOffers; ++slot) {
        // Rows are taken by position, so the table must list the shelves in order, four rows each.
        // Layer 2 with slot 1 reads index 4 * 1 + 1 = 5.
        const Static_Shop_t& entry = StaticDataInterface::Shop.GetAllData().at(kOffers * (Layer - 1) + slot);
        mShopItems.push_back(Instantiate(mShopItem, LayerBG->Child(slot + 1)));
        mShopItems.back()->InitItem(slot, entry.ID, [this](Node& offer) { ItemClickEvent(offer); });
    }
}

void propsLayer::ShowLock() {
    // The shop modules must be numbered without gaps from Shop1: Layer 3 gives Shop1 + 2.
    const auto module = static_cast<OpenModuleType>(Code(OpenModuleType::Shop1) + Layer - 1);
    tipText->SetText("通关" + StaticDataInterface::GameLevel.GetUnlockModuelName(module) + "后解锁");
    BG->SetColor(kLockedTint);
}

void propsLayer::ItemClickEvent(Node& offer) {
    DialogManager::Instance->CreateDialog(Constant::ItemDetailsDialog);
    // The dialog is looked up by name, so it has to be created first.
    const Ref<BaseDialog> opened = DialogManager::Instance->FindDialog(Constant::ItemDetailsDialog);
    const Ref<ItemDetailsDialog> details = opened->GetComponent<ItemDetailsDialog>();
    const Ref<ShopItem> item = offer.GetComponent<ShopItem>();
    details->Partent = &offer;
    details->Init(item->uID, item->mPropID, item->GetIcon());
}

}  // namespace gf
