/*
 * Drives one egg carrier on the catching field. An Init method places it, decides its egg and
 * builds the look; SetOut then starts a loop of walking to a random point and resting, until the
 * carrier walks off and is removed. Tutorial and ad eggs get their look but no walk. EggID says
 * which egg is carried, whatever the look shows, and mIsPaused is applied again whenever a new leg
 * or look begins.
 */
#include "minigames/catching/field/CatchCockItem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/core/ResourceManager.h"
#include "minigames/catching/CatchState.h"
#include "model/player/UserModel.h"
#include "model/rules/CatchRules.h"
#include "tables/catching/StaticEgg.h"

namespace gf {

namespace {

// The side markers lie this far off screen.
constexpr float kOffScreenMargin = 3;
// Added to the side marker that a leaving carrier heads for.
constexpr float kExitShift = 2;
constexpr float kAppearEffectSeconds = 1;
constexpr float kMissEffectSeconds = 1.5f;

std::string LookOf(int eggID) {
    switch (eggID) {
        case Constant::Ads_Egg_ID: return "Prefab/Egg/AdsEgg/AdsEgg";
        case Constant::Gold_Egg_ID: return "Prefab/Egg/GoldEgg/GoldEgg";
        case Constant::Diamond_Egg_ID: return "Prefab/Egg/DiamondEgg/DiamondEgg";
        case Constant::Event_Smash_Egg_ID:
        case Constant::Event_Mora_Egg_ID: return "Prefab/Egg/EventEgg/EventEgg";
        // Tutorial eggs borrow the model of an ordinary one: Guide_First_Egg_ID leads to
        // "Prefab/Egg/15/Egg15".
        default: return fmt::format("Prefab/Egg/{0}/Egg{0}", CatchCockItem::ShownEggID(eggID));
    }
}

bool IsOrdinaryEgg(int eggID) {
    return StaticDataInterface::Egg.GetEgg(eggID) != nullptr;
}

int CatchLevel() {
    return UserModel::Instance().mCatchLevel;
}

}  // namespace

void CatchCockItem::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mEggRoot, mSelectObj, mLeftPoint, mRightPoint, mTopPoint, mBottomPoint, mMoveSpeed, mAnimNames,
              mScale);
}

// Translates for display only. The carrier's EggID keeps the tutorial's own value, so the two can
// still be told apart.
int CatchCockItem::ShownEggID(int eggID) {
    switch (eggID) {
        case Constant::Guide_First_Egg_ID: return 15;
        case Constant::Guide_Third_Egg_ID: return 14;
        case Constant::Guide_Five_Egg_ID: return 13;
        case Constant::Guide_Four_Egg_ID: return 12;
        default: return eggID;
    }
}

void CatchCockItem::InitCockEggByModle1(const Node& moveRangeRoot, bool isAppear) {
    InitItem(moveRangeRoot, isAppear);
    const int eggID = EggOdds::DrawOrdinary(CatchLevel(), Catching::kWildMode);
    // A draw that the egg table does not know creates no egg and starts no walk.
    if (IsOrdinaryEgg(eggID)) SetOut(eggID, LookOf(eggID));
}

void CatchCockItem::InitHeightQuicklyCockEgg(const Node& moveRangeRoot, bool isAppear) {
    InitItem(moveRangeRoot, isAppear);
    const int eggID = EggOdds::DrawAdsTime(CatchLevel());
    if (IsOrdinaryEgg(eggID)) SetOut(eggID, LookOf(eggID));
}

// `quality` is either one of two markers or an egg ID. kDrawnEgg takes the drawn egg as it is,
// kDrawnEggInAdDress hides it under the ad egg's look, and any other value is itself the egg to
// carry.
void CatchCockItem::InitCockEgg(const Node& moveRangeRoot, int quality, bool isAppear) {
    InitItem(moveRangeRoot, isAppear);
    const int drawn = EggOdds::DrawOrdinary(CatchLevel(), Catching::kForbiddenMode);
    if (!IsOrdinaryEgg(drawn)) return;
    if (quality == kDrawnEggInAdDress) return SetOut(drawn, LookOf(Constant::Ads_Egg_ID));
    const int eggID = quality == kDrawnEgg ? drawn : quality;
    SetOut(eggID, LookOf(eggID));
}

void CatchCockItem::InitEventEgg(const Node& moveRangeRoot) {
    const int eggID = EggOdds::DrawEvent();
    InitItem(moveRangeRoot, false);
    // Not checked against the egg table, unlike the ordinary draws: LookOf has its own cases for
    // the event eggs.
    SetOut(eggID, LookOf(eggID));
}

// Skips InitItem, so this egg has no range to walk in, does not answer the messages that change
// looks, and stays where its node was put. It still follows the field's pause.
void CatchCockItem::InitGuideEgg(int eggID) {
    FollowFieldPause();
    // The second tutorial egg really becomes a gold egg, in ID as well as in look.
    EggID = eggID == Constant::Guide_Second_Egg_ID ? Constant::Gold_Egg_ID : eggID;
    CreateEgg(LookOf(EggID));
    CreateSelectFlag();
    Play("Idle");
}

void CatchCockItem::InitAdsEgg() {
    GetNode().SetWorldPosition(Vec3(0, 2.72f, 0));
    EggID = Constant::Ads_Egg_ID;
    CreateEgg(LookOf(EggID));
    Play("Idle");
    PlayAppearEffect();
}

void CatchCockItem::InitItem(const Node& moveRangeRoot, bool isAppear) {
    FollowFieldPause();
    // Both messages change the look alone. EggID is untouched, which is what lets the second one
    // bring the carrier's own look back.
    Subscribe(Constant::MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_GOLD, [this] { ChangeLook(LookOf(Constant::Ads_Egg_ID)); });
    Subscribe(Constant::MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_SELF, [this] { ChangeLook(LookOf(EggID)); });

    mMinX = moveRangeRoot.Find("MinX")->LocalPosition().x;
    mMaxX = moveRangeRoot.Find("MaxX")->LocalPosition().x;
    mMinY = moveRangeRoot.Find("MinY")->LocalPosition().y;
    mMaxY = moveRangeRoot.Find("MaxY")->LocalPosition().y;

    const float y = Random::Cosmetic().Range(mMinY, mMaxY);
    const float edge = Random::Cosmetic().Range(0, 100) < 50 ? mMaxX : mMinX;
    // A carrier that appears is kept within the visible part: with markers at -10 and 10 it gets
    // an x from -7 to 7. Otherwise it enters from one of the two markers, with even chances.
    const float x = isAppear ? Random::Cosmetic().Range(mMinX + kOffScreenMargin, mMaxX - kOffScreenMargin) : edge;
    GetNode().SetLocalPosition(Vec3(x, y, 0));
}

void CatchCockItem::FollowFieldPause() {
    Subscribe(Constant::MSG_NOFITY_CATCH_COCK_ITEM_PAUSE, [this] { SetPaused(true); });
    Subscribe(Constant::MSG_NOFITY_CATCH_COCK_ITEM_PLAY, [this] { SetPaused(false); });
}

// Stops or resumes the leg and the animation together, and remembers the state for legs and looks
// that are created later.
void CatchCockItem::SetPaused(bool isPaused) {
    mIsPaused = isPaused;
    isPaused ? mLeg.Pause() : mLeg.Play();
    if (mAnimatorHelper) isPaused ? mAnimatorHelper->Pause() : mAnimatorHelper->GoOnPlay();
}

void CatchCockItem::Update() {
    BaseDialog::Update();
    // The lower on the field, the nearer to the camera.
    const Vec3 position = GetNode().WorldPosition();
    // The depth is taken from y in every frame, because the walk changes y all the time.
    GetNode().SetWorldPosition(Vec3(position.x, position.y, position.y));
}

bool CatchCockItem::IsHitRange(Vec2 pos) const {
    // Mirroring the carrier swaps its left and right points in the world, so the box sorts them.
    // Top and bottom are not mirrored and need no sorting.
    const float left = mLeftPoint->WorldPosition().x;
    const float right = mRightPoint->WorldPosition().x;
    const Rect box{{std::min(left, right), mBottomPoint->WorldPosition().y},
                   {std::max(left, right), mTopPoint->WorldPosition().y}};
    return box.Contains(pos);
}

// The look.

void CatchCockItem::CreateEgg(const std::string& eggPath) {
    const Ref<Node> model = ResourceManager::Instance().LoadResource<Node>(eggPath);
    if (!model) return Log::Error("蛋的模型{}", eggPath);
    mCurEggObj = Instantiate(model, mEggRoot);
    mCockIconSprite = mCurEggObj->GetComponentInChildren<SpriteRenderer>();
    mAnimatorHelper = mCurEggObj->GetComponentInChildren<AnimatorHelper>();
}

void CatchCockItem::CreateSelectFlag() {
    Instantiate(mSelectObj, mEggRoot)->SetLocalPosition(Vec3(0, 1.2f, -0.1f));
}

void CatchCockItem::ChangeLook(const std::string& eggPath) {
    // Nothing to change before an egg has been set, without an animation to carry over, or on a
    // node that is being destroyed.
    if (EggID < 0 || !mAnimatorHelper || GetNode().IsDying()) return;
    // Copied out first, since CreateEgg replaces the helper that holds the name.
    const std::string animName = mAnimatorHelper->AnimName;
    mAnimatorHelper->StopAllRoutines();
    mCurEggObj->Destroy();
    CreateEgg(eggPath);
    Play(animName);
    // The new look has just been told to play, so a stopped field has to stop it again.
    SetPaused(mIsPaused);
    PlayAppearEffect();
}

// A rest ends with its animation, on whichever look plays it.
void CatchCockItem::Play(const std::string& animName) {
    if (!mAnimatorHelper) return;
    // The rest's end is attached only while mIsResting is set. A look that is swapped in during a
    // rest therefore gets it too, and the walk goes on afterwards.
    mAnimatorHelper->Play(animName, mIsResting ? std::function<void()>([this] { EndRest(); }) : nullptr);
}

void CatchCockItem::PlayAppearEffect() {
    const Ref<Node> effect = Instantiate(Assets::LoadTemplate("Prefab/Effect/ShanXian"), mEggRoot);
    const Vec3 position = GetNode().WorldPosition();
    effect->SetWorldPosition(Vec3(position.x, position.y - 1, -1));
    effect->DestroyAfter(kAppearEffectSeconds);
}

void CatchCockItem::PlayMissEffect() {
    // The sprite is found by CreateEgg; a carrier that never got an egg shows no effect.
    if (!mCockIconSprite) return;
    const Node& egg = mCockIconSprite->GetNode();
    const Ref<Node> effect = Instantiate(Assets::LoadTemplate("Prefab/Effect/EggMiss"), egg.Parent());
    effect->SetLocalPosition(egg.LocalPosition());
    // Undoes the carrier's mirroring, so that the lettering reads forwards.
    effect->SetLocalScale(Vec3(GetNode().LocalScale().x < 0 ? -1 : 1, 1, 1));
    effect->DestroyAfter(kMissEffectSeconds);
}

// The walk. Where a carrier walks, how it rests and when it leaves decide nothing but how the field looks.

void CatchCockItem::SetOut(int eggID, const std::string& eggPath) {
    EggID = eggID;
    CreateEgg(eggPath);
    InitCockAi();
}

void CatchCockItem::InitCockAi() {
    TargetPoint.x = Random::Cosmetic().Range(mMinX, mMaxX);
    TargetPoint.y = Random::Cosmetic().Range(mMinY, mMaxY);
    StartExecAi();
}

void CatchCockItem::StartExecAi() {
    WalkToTarget([this] { Rest(); });
}

void CatchCockItem::Rest() {
    ++mChangeAiTimes;
    // Has to be set before Play, which reads it to decide whether the animation's end should call
    // EndRest.
    mIsResting = true;
    Play(Random::Cosmetic().Pick(mAnimNames));
}

void CatchCockItem::EndRest() {
    // Cleared before the next leg, or Play would attach EndRest to the running animation as well.
    mIsResting = false;
    // The limit is drawn anew after each rest. After the first one the count is 1, below any draw
    // from 2 up, so a carrier rests at least twice before it leaves.
    mChangeAiTimes < Random::Cosmetic().Range(2, 4) ? InitCockAi() : EndExecAi();
}

void CatchCockItem::EndExecAi() {
    const float x = GetNode().LocalPosition().x;
    // Leaves by the nearer side. With markers at -10 and 10 and the screen ending at -7 and 7, a
    // carrier at x 3 goes to 12, and one at -3 goes to -8; both points are out of sight.
    TargetPoint.x = (x - mMinX < mMaxX - x ? mMinX : mMaxX) + kExitShift;
    TargetPoint.y = Random::Cosmetic().Range(mMinY, mMaxY);
    WalkToTarget([this] { RemoveCock(); });
}

void CatchCockItem::WalkToTarget(std::function<void()> arrived) {
    Play("Run");
    const Vec2 position = GetNode().LocalPosition();
    // The look faces left.
    GetNode().SetLocalScale(Vec3(TargetPoint.x > position.x ? -mScale : mScale, mScale, mScale));
    // Dividing the distance by the speed gives every leg the same pace: 6 units at speed 2 take 3
    // seconds. Linear easing keeps that pace even along the way.
    mLeg = Tween::LocalMove(&GetNode(), TargetPoint, glm::distance(position, TargetPoint) / mMoveSpeed)
               .SetEase(Ease::Linear)
               .OnComplete(std::move(arrived));
    // A rest can end in the very frame in which the field stops.
    SetPaused(mIsPaused);
}

}  // namespace gf
