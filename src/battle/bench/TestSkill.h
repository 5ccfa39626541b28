#pragma once

#include <memory>
#include <string>

#include "framework/core/CustomBehaviour.h"
#include "tables/GameEnums.h"

namespace gf {

class CockInfo;
class TestBuffSelect;

// The skill bench, a scene for developers: two roosters that move only on keys, on which any skill, species and talent
// can be tried. The scene names the keys. Nothing is saved.
class TestSkill : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // "Skill", "SwitchCock", "SelfBuff" and "EnemyBuff" toggle a list; "Reset" asks, and starts over.
    void OnClick(const std::string& name);

private:
    void Start() override { InitTestScene(); }
    void Update() override;

    void InitTestScene();
    static std::shared_ptr<const CockInfo> CreateCockInfo(int sid);

    static void Move(bool isForward);
    static void StopMove();
    static void NormalAttack(AttackType attackType);
    static void ReleaseSkill();
    static void AttackSelf();
    // The same for the controlled rooster's opponent. Forward is to the right for both.
    static void MoveEnemy(bool isForward);
    static void StopMoveEnemy();
    static void NormalAttackEnemy(AttackType attackType);
    static void ReleaseSkillEnemy();
    void ReadKeys();

    void InitSkill();
    void InitCock();
    // The lists lie on top of each other, so showing one hides the others. True when `list` now shows.
    bool Toggle(Node& list);
    void HideLists();

    Ref<Node> mSkillList;
    Ref<Node> mSkillItem;
    Ref<Node> mSkillRoot;
    Ref<Node> mCockList;
    Ref<Node> mCockRoot;
    Ref<TestBuffSelect> mTestBuffSelect;
};

}  // namespace gf
