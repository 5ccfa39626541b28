#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class DispatchCockItem;
class Image;
class PropsWidget;
class Text;
struct Static_Dispatch_t;

// Picks and sends a realm's team, and follows it while it is out. Constant::DispatchInfoDialog.
//
//   "dispatchID"  int  the realm
class DispatchInfoDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "disptach", "quicklyOnWar", "quicklyComplete", "cancleDispatch" or "close".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    void InitCockItem();
    void RefreshFightPower();
    void UpdateDownTime();
    // In slot order, with 0 for an empty slot.
    std::vector<int64_t> Team() const;

    void CockItemClick(int index);
    void OnDispatch(int index, int64_t uid);
    // Fills the slots with the weakest three neighbours in power that meet the demand, or else the strongest.
    void QuicklyDispatch();

    void StartDispatch();
    void SkipByVideo();
    void CancleDispatch();

    std::vector<Ref<DispatchCockItem>> mCockItems;
    std::vector<Ref<PropsWidget>> mPropsWidgets;
    Ref<Image> mIcon;
    std::vector<Sprite> mIconSprites;
    Ref<Text> mRequireFightPower, mCurFightPower, mDownTime, mSkipTimes;
    Ref<Node> mStartDispatchRoot, mDispatchingRoot, mButtonQuickly, mCancleButton;

    int mDispatchID = 0;
    int mRequireFightPowerValue = 0;
    const Static_Dispatch_t* mDispatchData = nullptr;
};

}  // namespace gf
