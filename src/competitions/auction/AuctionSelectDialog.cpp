/*
 * Binds one list item to each house in the shop table and opens the next dialog when an item lets
 * the player in. Whether a house may be entered is checked by the item, before ItemClickEvent is
 * called.
 */
#include "competitions/auction/AuctionSelectDialog.h"

#include "competitions/auction/AuctionSelectItem.h"
#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "tables/auction/StaticAuctionShop.h"

namespace gf {

void AuctionSelectDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mAuctionItem);
    GF_HANDLER(fields, ButtonClick, "close", "Statue");
}

void AuctionSelectDialog::Start() {
    const auto& houses = StaticDataInterface::AuctionShop.GetAllAuctionShopData();
    // The layout needs at least as many items as the table has houses, or at() throws; spare items
    // are hidden below.
    for (size_t i = 0; i < houses.size(); ++i) mAuctionItem.at(i)->InitItem(houses[i].ID, ItemClickEvent);
    for (size_t i = houses.size(); i < mAuctionItem.size(); ++i) mAuctionItem[i]->SetActive(false);
}

void AuctionSelectDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") Close();
    if (button == "Statue") DialogManager::Instance->CreateDialog(Constant::StatueDialog);
}

// Static, so the items can keep it as a callback without holding a pointer to this dialog.
void AuctionSelectDialog::ItemClickEvent(int auctionID) {
    DialogManager::Instance->CreateDialog(Constant::AuctionAddCockDialog, {{"auctionID", auctionID}});
}

}  // namespace gf
