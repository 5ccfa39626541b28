#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/core/CustomBehaviour.h"
#include "model/records/CockInfo.h"

namespace gf {

class CockChildItem;
class Image;
class Text;

// The card of one rooster, or of an empty or locked roster slot. Layout: Widgets/CockItem.
// Bind it with InitCockItem, then switch on the marks that the screen wants.
class CockItem : public CustomBehaviour {
public:
    using Callback = std::function<void(int64_t uid, int index)>;

    void Describe(Fields& fields) override;

    // Without a rooster the card is an empty cell, or offers the next slot when `index` is beyond those owned.
    void InitCockItem(const CockInfo* info, int index, Callback callback = {});
    // The level, generation and busy marks of an owned rooster.
    void ShowCockDetailInfo(const CockInfo* info);
    // A bare species, without a rooster behind it.
    void ShowCockIcon(int cockID);

    // Frames the card if both are its own, and answers whether they are.
    bool ShowSelect(int64_t uid, int index);
    void ShowDisableFlag(bool isShow);
    void ShowCockChild(bool isShow);
    void ShowRecommend(bool isShow);
    // Veils a rooster that rests on a campaign level.
    void ShowLockFlag();

    // The fight power and the growth score share one place.
    void ShowMyCockFightPower();
    void ShowCockFightPower(int power);
    void ShowGrowUpValue();

    void ButtonClick();

    // 0 without a rooster.
    int64_t UID() const { return mCockInfo ? mCockInfo->UID : 0; }

    int TagID = 0;   // Free for the owner.
    int mIndex = 0;  // The owner's data index.

protected:
    void Awake() override;

private:
    void ShowSpecies(int cockID);
    void ShowEmptyCell();
    void HideStatusMarks();
    void RefreshLevel();

    Ref<Node> mSelectFrame;
    Ref<Image> mCockBg, mCockIcon, mCockQuality;
    // Each of these three is shown and hidden by its parent.
    Ref<Text> mCockFightPower, mLevel, mCockAllGrowing;
    Ref<CockChildItem> mCockChildItem;
    Ref<Node> mCockRoot, mUnlockRoot;
    Ref<Text> mDiamond;
    Ref<Node> mTrainRoot, mMatingRoot, mDispatchRoot;
    Ref<Node> mHeterogeneous, mMyth;
    Ref<Node> mLockGameLevlFlag, mLockGameLevlFlag1;  // The veil and the small tag of a resting rooster.
    Ref<Node> mRecommendRoot;
    Ref<Image> mDisableFlag;
    std::vector<Sprite> mDisableFlagSprites;  // Normal, myth, variant.

    std::optional<CockInfo> mCockInfo;
    Callback mCallBack;
};

}  // namespace gf
