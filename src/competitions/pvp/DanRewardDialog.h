#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/BaseDialog.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"

namespace gf {

class PvpLevelRewardItem;

// The ladder of ranks with their rewards, opened at the player's own. Constant::DanRewardDialog.
class DanRewardDialog : public BaseDialog, public IReuseScrollRect {
public:
    void Describe(Fields& fields) override;

    // "Shade" or "Quit".
    void ButtonClick(const std::string& button);

    Vec2 GetItemSize() override;
    Vec2 GetItemGap() override { return {0, 0}; }
    int GetAllDataCount() override { return static_cast<int>(mRewardDatas.size()); }
    std::vector<Ref<Node>> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetEachLineCount() override { return 1; }

protected:
    void Start() override;

private:
    Ref<PvpLevelRewardItem> mPvpLevelRewardItem;  // The template of a row.
    Ref<Node> mScrollRoot;
    Ref<ReuseScrollRectCtrl> mReuseScrollRectCtrl;
    Ref<ScrollView> mScroll;

    std::vector<Ref<PvpLevelRewardItem>> mRewardItems;
    std::vector<int> mRewardDatas;  // Rank ids, the highest first.
};

}  // namespace gf
