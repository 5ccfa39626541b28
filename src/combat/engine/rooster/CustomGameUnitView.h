#pragma once

#include "combat/engine/view/UnitViewBase.h"

namespace gf {
struct Static_Talent_t;
class Animator;
class CockInfo;
class RigidBody;
}  // namespace gf

namespace gf::Brav::Combat {

class AnimationConfig;
class BattleDirector;
struct BuffDataObject;
class AttackListenner;
class FallNumCtrl;

// The scene side of a fighting rooster: it gives the unit its rooster's stats, skill and talents, and offers the
// poses, hit windows, effects and gauges that actions and skills drive. Models face left; the player's is mirrored.
class CustomGameUnitView : public UnitViewBase {
public:
    void Describe(Fields& fields) override;

    void OnGameStart() override;
    // The record that OnGameStart attaches for a talent of that row, or null.
    static std::shared_ptr<const BuffDataObject> TalentBuff(const Static_Talent_t& row, const std::string& talentID);
    void OnDead() override { TriggerDead(); }
    Ref<Node> GetPointObject(ViewPointType type) const override;
    // For a view that has not started yet.
    void UpdateMode(const Node& model, float scale) override;
    // Swaps the model in mid-fight.
    void ChangeMode(const Node& model, float scale);

    // Poses that are refused while the rooster lies on the ground.

    void SetMoveStatus(bool on, bool moveBack);
    void TriggerNormalAttack() { AnnounceIfUp("NormalAttack"); }
    void TriggerHeavyAttack() { AnnounceIfUp("HeavyAttack"); }
    void TriggerJumpAttack() { AnnounceIfUp("JumpAttack"); }
    void TriggerJumpBack() { AnnounceIfUp("JumpBack"); }
    void TriggerAttacked() { AnnounceIfUp("Attacked"); }
    // The held casting pose, and the single one.
    void SetReleaseSkillStatus(bool isOn) { SetFlagIfUp("Release", isOn); }
    void TriggerRelease() { TriggerIfUp("OnceRelease"); }
    void TriggerReleaseSpecial() { TriggerIfUp("ReleaseSpecial"); }
    void TriggerReleaseSpecialOver() { TriggerIfUp("ReleaseSpecialOver"); }
    void SetReleaseSpecialSkillStatus(bool isOn) { SetFlagIfUp("ReleaseSpecialLoop", isOn); }

    // Poses that always act.

    // Once on, it stays on.
    void SetFightStatus(bool on);
    void SetMoveSpeed(float speed);
    void TriggerFall();
    void TriggerStruggle();
    void TriggerStandUp();
    void ResetTriggerStandUp();
    void TriggerDead();
    void TriggerWin();
    // Makes the animation follow the battle's time scale.
    void UpdateAnimSpeed();

    // Hit windows and the body.

    // The peck's head box is longer than the bite's.
    void StartHeadAttackCheck(bool normalAttack);
    void StartFootAttackCheck() { OpenHitBoxes(ColliderType::Foot); }
    void StopAttackCheck() { OpenHitBoxes(std::nullopt); }
    void ResetBox();
    // Takes effect in the next physics step, as far as walls and the opponent allow.
    void SetRigidbodyPosition(Vec2 targetPosition);

    // Effects and gauges.

    void PlayAttackedEffect(Vec2 position, bool isHeavyAttack);
    // A hidden copy in the battle root of the burst that a hit on it throws, with its own feathers in, for the fight's
    // preparation to make ready and destroy; null without the effect.
    Ref<Node> MakeFeatherBurst() const;
    void UpdateFallNum(bool isCrit);
    void StartFallTime();
    void SetFallTimePause(bool pause);
    void StartLose();
    void EndFallTime();

    // Set by whoever places the rooster, before it starts; the engine reads it through the director only. The record is
    // shared, so talents added to it before the battle starts still count.
    std::shared_ptr<const CockInfo> mCockInfo;
    std::int64_t mUID = 0;
    int mSID = 0;
    // The Hp that a rooster carries over from the last round; -1 is full.
    int mStartHp = -1;

    Ref<Animator> mAnimator;
    Ref<FallNumCtrl> mFallNumWidget;
    // The rooster lies on the ground.
    bool mCurIsFall = false;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void TriggerJumpIn() { TriggerIfUp("JumpIn"); }
    void ResetReleaseSpecialOver();
    void ResetAnimation();
    void UpdateBoxToJump();

private:
    void InitUnit() override;
    void OnInitAfter() override;

    void BindModel();
    void FaceOpponent();
    void BalanceCampaignFight();
    void AttachSkill(const std::string& skillId);
    void AttachTalents();
    void ChooseDifficulty();
    BattleDirector& Director() const;

    void LogPose(std::string_view pose) const;
    void TriggerIfUp(std::string_view name);
    // The same, with a line in the log.
    void AnnounceIfUp(std::string_view name);
    void SetFlagIfUp(std::string_view name, bool value);
    // Switches the boxes of that type on, and all others off.
    void OpenHitBoxes(std::optional<ColliderType> type);
    bool IsSelfTeam() const { return mGroupType == GroupType::SelfTeam; }

    Ref<AnimationConfig> mAnimationConfig;
    std::vector<Ref<AttackListenner>> mColliderListennerList;
    Ref<RigidBody> mRigidbody2D;
    Ref<Animator> mFallTimeAnimator;
};

// Empty once the view has gone, and for a unit that is no rooster.
Ref<CustomGameUnitView> ViewOf(const UnitEntity& unit);

}  // namespace gf::Brav::Combat
