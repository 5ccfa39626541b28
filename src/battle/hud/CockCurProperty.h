#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Text;

// A live read-out of one fighter's attributes, for tuning. A layout binds whichever texts it wants.
class CockCurProperty : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    bool mIsSelf = false;
    Ref<Text> mHP, mAttack, mDefense, mQiShi, mMoveSpeed, mAttackSpeed, mCritPR, mCritDamage, mMissPR, mFallPR,
        mStandUpPR, mNormalAttack, mHeavyAttack, mJumpAttack, mSkillDamage, mSkillResist;
};

}  // namespace gf
