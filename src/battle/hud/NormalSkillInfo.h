#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "tables/GameEnums.h"

namespace gf {

class Image;

// Shows which of the player's two basic attacks comes next, and how long it still cools down.
class NormalSkillInfo : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void ButtonClick(const std::string& button);
    void ShowIcons();
    AttackType Current() const { return mCurSkills[mSkillIndex]; }
    AttackType Next() const { return mCurSkills[(mSkillIndex + 1) % mCurSkills.size()]; }

    // The current attack, the next one, and the current one again on the attack button.
    Ref<Image> mSkillIcon1, mSkillIcon2, mSkillIcon3;
    Ref<Image> mSkillMask1, mSkillMask2, mSkillMask3;
    std::vector<Sprite> mNormalAttackSkill;  // Peck, bite, jump.

    std::array<AttackType, 2> mCurSkills{};
    size_t mSkillIndex = 0;
};

}  // namespace gf
