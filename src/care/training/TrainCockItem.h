#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace gf {

class Animator;

// A rooster on the training ground. It walks to a random point, leaps, rests and sets off again, until it has
// nothing more to learn here. Layout: Train/TrainCockItem.
class TrainCockItem : public Component {
public:
    void Describe(Fields& fields) override;

    // The borders are in world units. Does nothing for a rooster that is not in training.
    void InitCockItem(int64_t uid, float left, float right, float top, float bottom);
    int64_t GetTrainCockUID() const { return mCockID; }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Sets a tired rooster going again.
    void ActiveCock();

private:
    enum class Pose { Fighting, Moving, JumpBack, JumpAttack, Resting };

    void Update() override;

    void InitCock(const std::string& model);
    void InitCockAi();
    void SetTargetPoint();
    void StartExecAi();
    void PlayCockAnim(Pose pose);

    Ref<Node> mCockRoot;
    float mMoveSpeed = 0.3f;
    float mScale = 0.35f;

    int64_t mCockID = 0;  // The rooster's UID.
    Ref<Animator> mAnimator;
    float mLeftBorder = 0, mRightBorder = 0, mTopBorder = 0, mBottomBorder = 0;
    Vec2 TargetPoint;
    bool mIsTired = false;
};

}  // namespace gf
