/*
 * Turns the choice into the next dialog: the click sounds for every button, the matching picker
 * opens with this dialog's parameter, and this dialog closes last, so "Close" simply falls through
 * to that final step.
 */
#include "competitions/auction/AuctionTypeDialog.h"

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"

namespace gf {

void AuctionTypeDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick, "Cock", "Statue", "Close");
}

void AuctionTypeDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Cock") DialogManager::Instance->CreateDialog(Constant::MyCocksDialog, GetParameter());
    if (button == "Statue") DialogManager::Instance->CreateDialog(Constant::StatueDialog, GetParameter());
    Close();
}

}  // namespace gf
