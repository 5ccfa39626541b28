/*
 * Derives the view of the world from the camera in gMain, which each waking camera overwrites.
 */
#include "engine/render/Camera.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace gf {
namespace {

Ref<Camera> gMain;

}  // namespace

void Camera::Describe(Fields& fields) {
    fields.AddAll("viewSize, background", mViewSize, mBackground);
}

Ref<Camera> Camera::Main() {
    return gMain;
}

Affine Camera::WorldToScreenTransform() {
    // The screen's height spans twice the view size: 19.2 units at 9.6.
    const float scale = gMain ? kScreenSize.y / (2 * gMain->mViewSize) : kPixelsPerUnit;
    const Vec2 eye = gMain ? gMain->GetNode().ToWorld().origin : Vec2();
    // The offset puts the eye at the screen's centre.
    return {{scale, 0}, {0, scale}, kScreenSize * 0.5f - eye * scale};
}

void Camera::Awake() {
    gMain = this;
}

}  // namespace gf
