/*
 * Walks one rooster's figure around the training ground in an endless round. InitCockItem places
 * it and enters InitCockAi, which picks a target and starts StartExecAi, whose tween sequence ends
 * by calling InitCockAi again. The round stops when the rooster can learn no more; the figure then
 * rests until ActiveCock. TargetPoint carries the destination from one step to the next, and
 * Update keeps the depth in step with the height throughout.
 */
#include "care/training/TrainCockItem.h"

#include <glm/geometric.hpp>

#include "care/training/TrainGround.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "model/player/UserModel.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

namespace {

constexpr float kFlashSeconds = 1;
constexpr float kRestSeconds = 2;

}  // namespace

void TrainCockItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockRoot, mMoveSpeed, mScale);
}

void TrainCockItem::InitCockItem(int64_t uid, float left, float right, float top, float bottom) {
    // The UID is stored before the checks, so a figure that stays without a model can still be
    // found by it and removed.
    mCockID = uid;
    mLeftBorder = left;
    mRightBorder = right;
    mTopBorder = top;
    mBottomBorder = bottom;

    const UserModel& user = UserModel::Instance();
    const auto cock = user.FindCock(uid);
    if (!user.FindTrainSlot(uid) || !cock || !cock->GetSpecies()) return;
    // InitCock must come first, since it creates the animator that the poses are played on.
    InitCock(cock->GetSpecies()->Model);
    PlayCockAnim(Pose::Fighting);
    InitCockAi();
}

void TrainCockItem::InitCock(const std::string& model) {
    // The first random point serves as the place of arrival; InitCockAi then draws another one to
    // walk to.
    SetTargetPoint();
    GetNode().SetWorldPosition(TargetPoint);
    GetNode().SetLocalScale(mScale);
    mAnimator = Instantiate(Assets::LoadTemplate("Prefab/Cock/" + model), mCockRoot)->GetComponent<Animator>();

    const Ref<Node> flash = Instantiate(Assets::LoadTemplate("Prefab/Effect/ShanXian"), mCockRoot);
    // In front of the model, as a smaller z is nearer.
    flash->SetLocalPosition(Vec3(0, 0, -1));
    flash->DestroyAfter(kFlashSeconds);
}

void TrainCockItem::InitCockAi() {
    // Asked once a round, so a rooster that reaches the cap on its way still finishes its walk,
    // leap and rest.
    mIsTired = !CanStillLearn(mCockID);
    if (mIsTired) return PlayCockAnim(Pose::Resting);
    SetTargetPoint();
    StartExecAi();
}

void TrainCockItem::ActiveCock() {
    // Only a tired figure is started, which keeps a second sequence from pulling at one that is
    // already walking.
    if (std::exchange(mIsTired, false)) StartExecAi();
}

void TrainCockItem::SetTargetPoint() {
    TargetPoint.x = Random::Cosmetic().Range(mLeftBorder, mRightBorder);
    TargetPoint.y = Random::Cosmetic().Range(mBottomBorder, mTopBorder);
}

void TrainCockItem::StartExecAi() {
    Node& figure = GetNode();
    const Vec2 way = TargetPoint - Vec2(figure.WorldPosition());
    PlayCockAnim(Pose::Moving);
    // The models face left.
    figure.SetLocalScale({way.x > 0 ? -mScale : mScale, mScale, mScale});

    const Pose leap = Random::Cosmetic().Range(0, 2) == 0 ? Pose::JumpBack : Pose::JumpAttack;
    // Dividing the distance by the speed gives every walk the same pace: 0.6 units at a speed of
    // 0.3 take 2 seconds. Easing is linear for the same reason.
    Tween::Sequence(this)
        .Append(Tween::WorldMove(&figure, TargetPoint, glm::length(way) / mMoveSpeed).SetEase(Ease::Linear))
        .AppendCallback([this, leap] { PlayCockAnim(leap); })
        .AppendInterval(kRestSeconds)
        .AppendCallback([this] { InitCockAi(); });
}

// The two flags hold until the next pose, whereas the leaps are one-off triggers. A leap also
// clears "Moving".
void TrainCockItem::PlayCockAnim(Pose pose) {
    mAnimator->SetFlag("Fighting", pose != Pose::Resting);
    mAnimator->SetFlag("Moving", pose == Pose::Moving);
    if (pose == Pose::JumpBack) mAnimator->SetTrigger("JumpBack");
    if (pose == Pose::JumpAttack) mAnimator->SetTrigger("JumpAttack");
}

void TrainCockItem::Update() {
    // Lower on the screen is nearer.
    const Vec3 position = GetNode().WorldPosition();
    GetNode().SetWorldPosition(Vec3(position.x, position.y, position.y));
}

}  // namespace gf
