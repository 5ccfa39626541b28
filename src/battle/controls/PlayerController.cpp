/*
 * Turns joystick, keyboard and attack requests into commands for the player's rooster and places
 * the controls. The commands look the rooster up anew at each call, so they can be static and hold
 * no pointer between frames. In a normal fight Update lets the keys act on the rooster directly;
 * in the tutorial they tap the on-screen buttons instead, so that the lesson notices them. The
 * layout for one hand or two is read from Prefs in Start and changed by ToggleClick.
 */
#include "battle/controls/PlayerController.h"

#include "battle/controls/JoystickController.h"
#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Toggle.h"
#include "village/guide/GuideManager.h"

namespace gf {

using namespace Brav::Combat;

namespace {

constexpr int kOneHand = 1, kTwoHands = 2;
constexpr float kOneHandAttackScale = 0.5f, kTwoHandAttackScale = 0.7f;
constexpr float kDeadZone = 0.2f;
constexpr float kLongPressTime = 0.5f;
constexpr float kBeyondTheWall = 100;
constexpr float kDragHintLength = 150;

UnitEntity* Player() {
    return BattleContext::Instance ? BattleContext::Instance->mPlayerUnit : nullptr;
}

// Null unless the battle runs and the player has a rooster in it.
CustomBehaviorComponent* Steerable() {
    // Player() is null without a BattleContext, so the check that follows it can use the instance.
    return Player() && BattleContext::Instance->mIsRunning() ? &BehaviorOf(*Player()) : nullptr;
}

float RangeOf(AttackType attack) {
    const BattleConfigData& config = BattleContext::Instance->Config();
    switch (attack) {
        case AttackType::NormalAttack: return config.mNormalAttackRange;
        case AttackType::HeavyAttack: return config.mHeavyAttackRange;
        case AttackType::JumpAttack: return config.mJumpAttackRange;
        // A range of 0 keeps IsEnableAttack false for other attack types at any distance of 0 or
        // more.
        default: return 0;
    }
}

}  // namespace

void PlayerController::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mJoystickCtrl, mNormalAttackBtn, mSkillBtn, mIsSingleHand, mTwoHandJoystickPos, mTwoHandSkillPos,
              mTwoHandAttackPos, mGuideDragStart, mGuideDragEnd);
    GF_HANDLER(fields, ToggleClick);
}

void PlayerController::Start() {
    // The places must be read before UpdateOperationType moves the nodes, or the one-hand layout
    // would be lost.
    mInitJoystickPos = GetNode().LocalPosition();
    mInitSkillPos = mSkillBtn->LocalPosition();
    mInitNormalPos = mNormalAttackBtn->LocalPosition();
    WireJoystick();

    if (!Prefs::HasKey(KEY_SINGLE_HANDLE_MODE)) Prefs::SetInt(KEY_SINGLE_HANDLE_MODE, kTwoHands);
    // Any stored value other than kTwoHands counts as one hand.
    mIsSingleHandOperation = Prefs::GetInt(KEY_SINGLE_HANDLE_MODE) != kTwoHands;
    mIsSingleHand->SetOnWithoutNotify(mIsSingleHandOperation);
    UpdateOperationType();
    // Comes after the layout, because the hint starts from where this node has ended up.
    PlaceDragHint();
}

void PlayerController::WireJoystick() {
    mJoystickCtrl->ShowTransform(true);
    mJoystickCtrl->OnPointerDown.Add([this](Vec2) {
        Log::Debug("按下");
        mIsPress = true;
    });
    // The push is a share of the radius: 0.1 stops the rooster, 0.2 walks it forward and -0.5
    // walks it back. The vertical part is ignored.
    mJoystickCtrl->OnPointDrag.Add([](Vec2 push) { std::abs(push.x) < kDeadZone ? StopMove() : Move(push.x > 0); });
    mJoystickCtrl->OnPointerUp.Add([this](Vec2) {
        Log::Debug("抬起");
        StopMove();
        mIsPress = false;
        GuideManager::FinishedCommand(GuideCommand::Drag_Joystick);
    });
}

void PlayerController::PlaceDragHint() {
    const Vec2 start = GetNode().WorldPosition();
    mGuideDragStart->SetWorldPosition(start);
    mGuideDragEnd->SetWorldPosition(start + Vec2(kDragHintLength, 0));
}

void PlayerController::Update() {
    CustomBehaviour::Update();
    // The sum is not reset on release, so two presses of 0.3 seconds add up to 0.6 and pass the
    // limit of IsLongPress.
    if (mIsPress) mPressTime += Time::Delta();
    // While the tutorial holds the opponent still, it teaches the controls on the screen.
    if (Steerable() && BattleContext::Instance->mIsAIEnable) {
        ReadKeyboard();
    } else if (GuideManager::IsTutorialRunning()) {
        PressButtonsByKeys();
    }
}

// A key then presses its button as a tap would, so that it goes through the lesson's cover and ends the step that
// points at the button.
void PlayerController::PressButtonsByKeys() const {
    // A finger of its own, so that a held mouse does not stop it.
    constexpr int kKeyFinger = 9;
    const auto tap = [](const Node& button) {
        // Both events land on the button's centre within one frame, wherever the layout has put
        // it.
        const Vec2 at = button.ScreenRect().Center();
        Input::PushPointerDown(at, kKeyFinger);
        Input::PushPointerUp(at, kKeyFinger);
    };
    if (Input::WasKeyPressed(Key::Space)) tap(*mSkillBtn);
    for (const AttackType attack : {AttackType::NormalAttack, AttackType::HeavyAttack, AttackType::JumpAttack}) {
        // The digit key is built from the attack's code, so code 1 is the key 1. All three digits
        // tap the same button here, while ReadKeyboard lets the digit pick the attack.
        if (Input::WasKeyPressed(Key{'0' + Code(attack)})) tap(*mNormalAttackBtn);
    }
    if (IsJoystickTaught()) SteerByKeys();
}

bool PlayerController::IsJoystickTaught() const {
    const GuideItem* step = GuideManager::Instance ? GuideManager::Instance->GetCurGuideItem() : nullptr;
    // True for the joystick's own node or one inside it, so steering keys work in the lesson only
    // at the step that teaches them.
    return step && step->mClickImage && step->mClickImage->IsWithin(mJoystickCtrl->GetNode());
}

// The steering keys walk the rooster, and letting go of them ends the lesson as letting go of the joystick does.
void PlayerController::SteerByKeys() {
    if (Input::IsKeyHeld(Key::A) || Input::IsKeyHeld(Key::D)) {
        // With both keys held the rooster goes forward; in ReadKeyboard, A is looked at first and
        // it goes back. In both, a release counts only when neither key is still held.
        Move(Input::IsKeyHeld(Key::D));
    } else if (Input::WasKeyReleased(Key::A) || Input::WasKeyReleased(Key::D)) {
        StopMove();
        GuideManager::FinishedCommand(GuideCommand::Drag_Joystick);
    }
}

void PlayerController::ReadKeyboard() {
    if (Input::IsKeyHeld(Key::A)) {
        Move(false);
    } else if (Input::IsKeyHeld(Key::D)) {
        Move(true);
    } else if (Input::WasKeyReleased(Key::A) || Input::WasKeyReleased(Key::D)) {
        StopMove();
    }
    if (Input::WasKeyPressed(Key::Space)) ReleaseSkill();
    for (const AttackType attack : {AttackType::NormalAttack, AttackType::HeavyAttack, AttackType::JumpAttack}) {
        // Steerable is asked again for each key, because a skill or attack earlier in the same
        // frame may have ended the fight.
        if (Input::WasKeyPressed(Key{'0' + Code(attack)}) && Steerable()) Steerable()->Attack(attack);
    }
}

void PlayerController::Move(bool isForward) {
    if (auto* rooster = Steerable()) rooster->Move(isForward ? kBeyondTheWall : -kBeyondTheWall, 1, false);
}

void PlayerController::StopMove() {
    if (auto* rooster = Steerable()) rooster->StopMove();
}

void PlayerController::ReleaseSkill() {
    if (auto* rooster = Steerable()) rooster->ReleaseSkill();
}

bool PlayerController::IsEnableAttack() const {
    const UnitEntity* unit = Player();
    if (!unit || !BehaviorOf(*unit).IsFree() || unit->mAttackComponent->mAttackIntervalTime > 0) return false;
    // Looks at the same index that PlayerAttack will use, so the range fits the attack that comes
    // next. The distance must be below the range; an equal one is too far.
    return AIOf(*unit).mTargetDistX() < RangeOf(BehaviorOf(*unit).mNormalAttackList.at(mNormalAttackIndex));
}

void PlayerController::PlayerAttack() {
    if (!Player()) return;
    CustomBehaviorComponent& rooster = BehaviorOf(*Player());
    const AttackType attack = rooster.mNormalAttackList.at(mNormalAttackIndex);
    // Steps through the list and wraps: with two attacks the index runs 0, 1, 0. It moves on
    // before the attack is ordered, whatever comes of it. An empty list makes at() throw above,
    // before the remainder is taken.
    mNormalAttackIndex = (mNormalAttackIndex + 1) % rooster.mNormalAttackList.size();
    rooster.Attack(attack);
}

bool PlayerController::IsLongPress() const {
    return mPressTime > kLongPressTime;
}

void PlayerController::ToggleClick() {
    // A toggle event without a change neither writes Prefs nor moves the controls.
    if (mIsSingleHand->IsOn() == mIsSingleHandOperation) return;
    mIsSingleHandOperation = mIsSingleHand->IsOn();
    Prefs::SetInt(KEY_SINGLE_HANDLE_MODE, mIsSingleHandOperation ? kOneHand : kTwoHands);
    UpdateOperationType();
}

void PlayerController::UpdateOperationType() {
    const bool oneHand = mIsSingleHandOperation;
    // This node carries the joystick, so moving it moves the stick's area. One hand uses the
    // places saved in Start, two hands those of the marker nodes.
    GetNode().SetLocalPosition(oneHand ? mInitJoystickPos : mTwoHandJoystickPos->LocalPosition());
    mSkillBtn->SetLocalPosition(oneHand ? mInitSkillPos : mTwoHandSkillPos->LocalPosition());
    mNormalAttackBtn->SetLocalPosition(oneHand ? mInitNormalPos : mTwoHandAttackPos->LocalPosition());
    mNormalAttackBtn->SetLocalScale(oneHand ? kOneHandAttackScale : kTwoHandAttackScale);
}

}  // namespace gf
