#pragma once

#include <memory>

#include "framework/dialogs/BaseDialog.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"

namespace gf {

class BattleAnim;
class BattleDialog;
class CockItem;
class MyCockInfo;
class Text;

// The panel on which the player picks a rooster for a campaign fight, and afterwards that fight's countdown.
class PveReadyDialog : public BaseDialog, public IReuseScrollRect {
public:
    void Describe(Fields& fields) override;

    void InitPveUI();

    // A lesson has no time limit.
    bool IsHasGuide = false;

private:
    void ButtonClick(const std::string& button);
    void InitFirstFight();
    void InitCockList();
    void CockItemClickEvent(int64_t uId, int index);
    void OpenSelectTalentDialog(std::function<void()> callback);
    void StartBattle();
    void UpdateBattleDownTime();

    Vec2 GetItemSize() override;
    Vec2 GetItemGap() override { return {10, 0}; }
    int GetAllDataCount() override { return static_cast<int>(mCocks.size()); }
    int GetEachLineCount() override { return 1; }
    std::vector<Ref<Node>> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;

    Ref<BattleDialog> mBattleDialog;
    Ref<BattleAnim> mBattleAnim;
    Ref<Node> mCloseButton;
    Ref<CockItem> mCockItem;
    Ref<Node> mScrollRoot;
    Ref<ReuseScrollRectCtrl> mReuseScrollRectCtrl;
    Ref<Text> mBattleDownTime;

    std::vector<Ref<CockItem>> mCockItemList;
    std::vector<std::shared_ptr<MyCockInfo>> mCocks;  // The recommended one first, then by power.
    int mSelectedIndex = 0;
    float mDownTime = 0;  // In battle time.
    bool mIsStartBattle = false;
};

}  // namespace gf
