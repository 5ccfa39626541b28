/*
 * Fills a recycling list with the rank rewards and scrolls it to the player's rank. Start collects
 * and sorts the ids before InitComponent, since the list asks this dialog for its size and rows
 * through the IReuseScrollRect methods. CreateUIItems makes the requested rows, and UpdateItem
 * fills one of them with the rank at a given index.
 */
#include "competitions/pvp/DanRewardDialog.h"

#include <algorithm>

#include "competitions/pvp/PvpLevelRewardItem.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/AudioManager.h"
#include "model/player/UserModel.h"
#include "tables/pvp/StaticPvpLevelDraw.h"

namespace gf {

void DanRewardDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mPvpLevelRewardItem, mScrollRoot, mReuseScrollRectCtrl, mScroll);
    GF_HANDLER(fields, ButtonClick, "Shade", "Quit");
}

void DanRewardDialog::Start() {
    for (const auto& rank : StaticDataInterface::PvpLevelDraw.GetAllData()) mRewardDatas.push_back(rank.ID);
    // Also keeps the division below from having a zero divisor.
    if (mRewardDatas.empty()) return;
    std::ranges::sort(mRewardDatas, std::greater{});
    mReuseScrollRectCtrl->InitComponent(this);

    const int current = UserModel::Instance().GetPvpLevel();
    const auto below = std::ranges::count_if(mRewardDatas, [current](int rank) { return rank < current; });
    // The share of ranks below the player's: with 10 ranks and 3 lower ones the position is 0.3.
    mScroll->SetNormalizedPosition({0, static_cast<float>(below) / static_cast<float>(mRewardDatas.size())});
}

void DanRewardDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Shade" || button == "Quit") Close();
}

Vec2 DanRewardDialog::GetItemSize() {
    return mPvpLevelRewardItem->GetNode().Size();
}

std::vector<Ref<Node>> DanRewardDialog::CreateUIItems(int count) {
    std::vector<Ref<Node>> rows;
    // Indexes in this list must match the returned rows, because UpdateItem looks rows up by them.
    mRewardItems.clear();
    for (int i = 0; i < count; ++i) {
        mRewardItems.push_back(Instantiate(mPvpLevelRewardItem, mScrollRoot));
        rows.push_back(&mRewardItems.back()->GetNode());
    }
    return rows;
}

void DanRewardDialog::UpdateItem(int itemIndex, int dataIndex) {
    mRewardItems.at(itemIndex)->Init(mRewardDatas.at(dataIndex));
}

}  // namespace gf
