#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class BulletController;
class CatchCockItem;
class CatchModel;
class CatchModelOne;
class CatchModelTwo;
class SlingWidget;
class SpriteRenderer;

// The field, in either mode: its carriers, the choice of slingshot, and what comes of a shot.
class CatchDialog : public BaseDialog {
public:
    using Action = std::function<void()>;

    static constexpr int kFirstSlingID = 9001;

    void Describe(Fields& fields) override;

    void StartCatch(int modle);
    // Calls off a shot that is under way and removes every carrier.
    void StopCatch();
    // The tutorial's hook, called with a step that starts.
    void StartGuideIndex(const std::string& guideId);
    // Shows or hides the blocker that covers all but the close button during a shot.
    void DisableOperate(bool isShow);

    // Carriers. Only AddGuideEgg works during the tutorial's hold.

    void AddCockEggByModle1(bool isAdsTime, bool isAppear);
    // `quality` as for CatchCockItem::InitCockEgg.
    void AddCockEggByModle2(int quality, bool isAppear);
    void AddGuideEgg(int eggID);
    // Rolls for an event egg, which seldom comes.
    void AddEventEgg();
    void ClearAllEgg();

    // Slingshots.

    void RefrshSlingInfo();
    bool HasChosenSling() const;

    // Shots.

    // Ad eggs and prayed eggs may be shot at with a full roster.
    bool NeedsFreeSlot() const;
    // The projectile has landed at `pos`. `callBack` runs once all that follows from it is over.
    void ShootCallBack(Vec3 pos, float cameraScale, const Action& callBack);

    // The tutorial's hold: no random carriers, no countdown, and every hit catches.
    bool mIsHasGuide = false;

protected:
    void Start() override;

private:
    static const WordActions<CatchDialog>& GuideSteps();
    // A lesson's egg, with the ad egg's button hidden.
    void ShowGuideEgg(int eggID);
    // A lesson's only egg, with one slingshot given to shoot it.
    void GiveGuideEggAndSling(int eggID, int slingID);
    void Update() override;

    CatchModel& CurrentMode() const;
    CatchCockItem& CreateCarrier();

    void SlingItemClick(int propID);
    void ChooseSling(int propID);
    void ShowSlingCounts();
    void SetSlingIcon();
    // Runs `callBack`, after offering a refill if the chosen slingshot has run out; `callBack1` only follows an offer.
    void CheckSlingIsEnoung(const Action& callBack, const Action& callBack1 = {});
    static void OfferSlings(Action adsOk, Action adsCancle);

    Ref<CatchCockItem> FindHitCock(Vec3 pos) const;
    void PayGoldEgg(CatchCockItem& hitCock);
    void PayDiamondEgg(CatchCockItem& hitCock);
    void BurstEgg(CatchCockItem& hitCock, const Node& effectTemplate, Action showGain);
    void TryToCatch(CatchCockItem& hitCock, float cameraScale, const Action& callBack);
    bool RollCatch(int eggID) const;

    Ref<CatchCockItem> mCockItem;
    Ref<Node> mCockMoveRange;
    Ref<Node> mCockItemRoot;
    Ref<BulletController> mBulletController;
    Ref<Node> mGoldEffect, mDiamondEffect;
    std::vector<Ref<SlingWidget>> mSlingWidgets;  // From kFirstSlingID up.
    Ref<SpriteRenderer> mSlingIcon;
    std::vector<Sprite> mSlingSprites;
    Ref<Node> mShootMask;
    Ref<Node> mButtonAdsEgg;  // That of the wild hunt.
    Ref<Node> mGuideEggPoint;
    Ref<CatchModelOne> mCatchModelOne;
    Ref<CatchModelTwo> mCatchModelTwo;
    Ref<Node> mCatchModelClose1, mCatchModelClose2;

    int mSelectSlingID = kFirstSlingID;
    float mEvengEggInterval = 1;
    int mCurCatchModel = 1;
    // The tutorial wants the next ordinary egg to get away.
    bool isNotBrokenEgg = false;
};

}  // namespace gf
