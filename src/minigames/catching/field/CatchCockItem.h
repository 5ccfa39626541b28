#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class AnimatorHelper;
class SpriteRenderer;

// An egg carrier: a rooster with an egg on its back, which walks two or three random legs and leaves the field.
// Exactly one of the Init functions gives it its egg. `moveRangeRoot` has the children MinX, MaxX, MinY and MaxY;
// with `isAppear` the carrier starts inside the field instead of at an edge.
class CatchCockItem : public BaseDialog {
public:
    // For InitCockEgg; any other value is the id of a prayed egg.
    static constexpr int kDrawnEgg = 0;
    static constexpr int kDrawnEggInAdDress = -1;

    void Describe(Fields& fields) override;

    void InitCockEggByModle1(const Node& moveRangeRoot, bool isAppear);
    // A wild carrier of the ad time, with a better egg.
    void InitHeightQuicklyCockEgg(const Node& moveRangeRoot, bool isAppear);
    // A carrier of the forbidden area.
    void InitCockEgg(const Node& moveRangeRoot, int quality, bool isAppear);
    void InitEventEgg(const Node& moveRangeRoot);
    // These two stand still.
    void InitGuideEgg(int eggID);

    bool IsHitRange(Vec2 pos) const;
    void PlayMissEffect();
    // Takes the carrier off the field. It stays readable until the end of the frame.
    void Hited() { RemoveCock(); }

    // The ordinary egg that a tutorial egg looks like; any other id is answered as it is.
    static int ShownEggID(int eggID);

    // Below 0 for tutorial and event eggs.
    int EggID = 0;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void InitAdsEgg();

private:
    void Update() override;

    void InitItem(const Node& moveRangeRoot, bool isAppear);
    void FollowFieldPause();
    void SetPaused(bool isPaused);
    void SetOut(int eggID, const std::string& eggPath);
    void CreateEgg(const std::string& eggPath);
    void CreateSelectFlag();
    void ChangeLook(const std::string& eggPath);
    void Play(const std::string& animName);
    void PlayAppearEffect();

    void InitCockAi();
    void StartExecAi();
    void Rest();
    void EndRest();
    void EndExecAi();
    void WalkToTarget(std::function<void()> arrived);
    void RemoveCock() { GetNode().Destroy(); }

    Ref<Node> mEggRoot;
    Ref<Node> mSelectObj;
    Ref<Node> mLeftPoint, mRightPoint, mTopPoint, mBottomPoint;
    float mMoveSpeed = 1.5f;
    std::vector<std::string> mAnimNames{"Idle", "Jump"};  // Played between two legs.
    float mScale = 0.8f;

    Ref<Node> mCurEggObj;
    Ref<SpriteRenderer> mCockIconSprite;
    Ref<AnimatorHelper> mAnimatorHelper;

    float mMinY = 0, mMaxY = 0, mMinX = 0, mMaxX = 0;
    Vec2 TargetPoint;
    Tween mLeg;
    int mChangeAiTimes = 0;  // Legs walked so far.
    bool mIsResting = false;
    bool mIsPaused = false;
};

}  // namespace gf
