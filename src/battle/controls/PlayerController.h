#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

class JoystickController;
class Toggle;

// Steers the player's rooster by joystick, buttons and keyboard, and arranges the controls for one hand or two.
// It sits on the joystick's area. Every command does nothing while the player has no rooster on the field.
class PlayerController : public CustomBehaviour {
public:
    static constexpr const char* KEY_SINGLE_HANDLE_MODE = "KEY_SINGLE_HANDLE_MODE";

    void Describe(Fields& fields) override;

    // Walks until stopped. Forward is towards the opponent's side.
    static void Move(bool isForward);
    static void StopMove();
    static void ReleaseSkill();

    // Whether the rooster is free, has cooled down and has the opponent within reach of its next attack.
    bool IsEnableAttack() const;
    // The rooster's two basic attacks, in turn.
    void PlayerAttack();
    // Whether the joystick has been held for half a second, all presses together.
    bool IsLongPress() const;

    size_t mNormalAttackIndex = 0;

private:
    void Start() override;
    void Update() override;

    void WireJoystick();
    void PlaceDragHint();
    static void ReadKeyboard();
    void PressButtonsByKeys() const;
    bool IsJoystickTaught() const;
    static void SteerByKeys();
    void ToggleClick();
    void UpdateOperationType();

    Ref<JoystickController> mJoystickCtrl;
    Ref<Node> mNormalAttackBtn, mSkillBtn;
    Ref<Toggle> mIsSingleHand;
    Ref<Node> mTwoHandJoystickPos, mTwoHandSkillPos, mTwoHandAttackPos;
    Ref<Node> mGuideDragStart, mGuideDragEnd;

    bool mIsPress = false;
    float mPressTime = 0;
    bool mIsSingleHandOperation = false;
    // The layout's own places are those for one hand.
    Vec3 mInitJoystickPos{}, mInitSkillPos{}, mInitNormalPos{};
};

}  // namespace gf
