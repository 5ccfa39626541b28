/*
 * Fills one row per sold lot from three parallel lists, taking only the lot's type from
 * RunningManager. Entry i of each list must belong to lot i, in the order the auction recorded
 * them.
 */
#include "competitions/auction/AuctionResultDialog.h"

#include "competitions/auction/AuctionLot.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/run/RunningManager.h"

namespace gf {

void AuctionResultDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mRows, mCockIcons, mCockStatueIcons, mCockNames, mPrices, mNames);
}

void AuctionResultDialog::Start() {
    const auto cockIDs = GetParameter<std::vector<int>>("cockIDs");
    const auto prices = GetParameter<std::vector<int>>("prices");
    const auto names = GetParameter<std::vector<std::string>>("names");
    const auto& lots = RunningManager::Instance->mAuctionItems;

    // Rows past the last lot are hidden. More lots than rows, or a shorter price or name list,
    // makes at() throw below.
    for (size_t i = 0; i < mRows.size(); ++i) mRows[i]->SetActive(i < cockIDs.size());
    for (size_t i = 0; i < cockIDs.size(); ++i) {
        AuctionLot::Show(lots.at(i).type, cockIDs[i], *mCockIcons.at(i), *mCockStatueIcons.at(i), mCockNames.at(i));
        mPrices.at(i)->SetText(prices.at(i));
        mNames.at(i)->SetText(names.at(i));
    }
}

}  // namespace gf
