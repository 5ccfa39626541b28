#pragma once

#include <functional>
#include <string>

#include "framework/core/CustomBehaviour.h"

namespace gf {

class Text;
struct AuctionItemInfo;
struct Static_AuctionShop_t;

// One house in the list: locked, ready, or preparing its next lots. Layout: UI/Auction/Parts/House.
class AuctionSelectItem : public CustomBehaviour {
public:
    using Callback = std::function<void(int auctionID)>;

    void Describe(Fields& fields) override;

    // `callback` runs when the player may enter.
    void InitItem(int auctionID, Callback callback);
    void RefreshDownTime();

    // "click", "check" or "refresh".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    const Static_AuctionShop_t& House() const;
    // A blank one for a house never visited.
    AuctionItemInfo Visits() const;
    bool IsUnlocked() const;
    std::string DescribeLock() const;
    void ShowState();
    void Enter();
    void OfferRefresh();

    Ref<Node> mStartIcon, mOverIcon, mLockRoot, mCoolRoot, mButtonRefresh;
    Ref<Text> mName, mDescription, mRefreshCount;
    Ref<Text> mRefreshDownTime;  // Shown and hidden by its parent.

    int mAcutionID = 0;
    Callback mCallBack;
};

}  // namespace gf
