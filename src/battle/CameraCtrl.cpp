/*
 * Keeps all roosters in view by sliding the camera sideways and changing its view size. While the
 * battle runs, each update has Aim set a target centre and size, then moves towards both at
 * limited speed in battle time.
 */
#include "battle/CameraCtrl.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace gf {

using Brav::Combat::BattleContext;
using Brav::Combat::UnitEntity;

namespace {

constexpr float kClosestSize = 9.6f;
constexpr float kFurthestSize = 20;
// The width shown beyond the roosters' centres, both sides together.
constexpr float kMargin = 4;

}  // namespace

void CameraCtrl::Start() {
    mCameraFixSize = kScreenSize.y / kScreenSize.x;
}

void CameraCtrl::ResetCamera() {
    GetNode().SetWorldPosition(Vec2(0));
    GetComponent<Camera>()->SetViewSize(kClosestSize);
}

void CameraCtrl::Aim() {
    const std::vector<UnitEntity*> units = BattleContext::Instance->AllUnits();
    // Starts from a real unit, since starting at 0 would stretch the span to the origin.
    float left = units.empty() ? 0 : units.front()->mPosition().x;
    float right = left;
    for (const UnitEntity* unit : units) {
        left = std::min(left, unit->mPosition().x);
        right = std::max(right, unit->mPosition().x);
    }
    mCenterX = (left + right) * 0.5f;
    // Half the width times the screen's height over width. At a ratio of 2, roosters 6 apart need
    // (6 + 4) * 0.5 * 2 = 10.
    mCameraSize = std::clamp((right - left + kMargin) * 0.5f * mCameraFixSize, kClosestSize, kFurthestSize);
}

void CameraCtrl::Update() {
    if (!BattleContext::Instance || !BattleContext::Instance->mIsRunning()) return;
    const float dt = BattleContext::Instance->mTimeDelta();
    Aim();

    Vec3 position = GetNode().WorldPosition();
    // Slows as it nears the centre, but never below the minimum speed.
    const float speed = std::clamp(2 * std::abs(mCenterX - position.x), CameraMoveSpeed, CameraMoveSpeedMax);
    position.x = MoveTowards(position.x, mCenterX, speed * dt);
    GetNode().SetWorldPosition(position);

    const auto camera = GetComponent<Camera>();
    camera->SetViewSize(MoveTowards(camera->ViewSize(), mCameraSize, CameraSizeChangeSpeed * dt));
}

}  // namespace gf
