#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "village/guide/GuideCommand.h"

namespace gf {

class Image;
struct Static_Guide_t;

// Custom shows the tip alone and waits for its finish command.
enum class GuideType { Click, Draw, Dialogue, Custom };
GF_ENUM(GuideType, Click, Draw, Dialogue, Custom);
enum class GuideShape { Circle, Rect };
GF_ENUM(GuideShape, Circle, Rect);
enum class GuidePosition { Top, Center, Bottom };
GF_ENUM(GuidePosition, Top, Center, Bottom);
// What ends a click step: a tap on its target, or anywhere.
enum class GuideContinueType { ClickMask, ClickAll };
GF_ENUM(GuideContinueType, ClickMask, ClickAll);

// One tutorial step as a layout places it. Its text and its conditions are its row of the guide table.
struct GuideItem {
    void Describe(Fields& fields);
    // Null when the table has no such row.
    const Static_Guide_t* GetGuideData() const;

    std::string mGuideID;
    int mGuideGroupID = 0, mGuideInx = 0;  // For messages only.
    // Notes for the layout's author; the table's are the ones that count.
    std::string mRemark, mTips;
    int mRequireLevel = 0, mRequireGuideGroupID = 0, mRequireStage = 0;

    GuideCommand mTriggerCommand = GuideCommand::None;
    GuideCommand mFinishedCommand = GuideCommand::None;  // None: the player's input ends the step.
    float mDelayTime = 0;                                // Before the step shows, with input blocked.
    float mMaskTouchDelayTime = 0;                       // After it shows, until taps count.

    GuideType mGuideType = GuideType::Click;
    GuideShape mGuideShape = GuideShape::Circle;
    GuidePosition mGuideTipsPosition = GuidePosition::Center;
    bool mIsMaskBlack = false;

    Ref<Node> mClickImage;     // The target.
    bool mIsTempArea = false;  // The target shows only during the step, laid over the sprite if there is one.
    Ref<Image> mSceneFixSpriteRenderer;
    bool mEnablePass = false;  // A tap on the target also reaches the node beneath it.
    GuideContinueType mClickGuideContineType = GuideContinueType::ClickMask;

    bool mIsShowHand = true;
    int mHandAngle = 0;  // 180 brings the hand from above.
    Vec2 mHandOffset;    // Unused.

    bool mIsNotCheckDrawLen = false;  // Any drag ends a draw step.
    Ref<Node> mDrawStart, mDrawEnd;

    Event mOnGuideStart, mOnGuideEnd;

private:
    mutable const Static_Guide_t* mGuideData = nullptr;
};

// An optional hint: a tapping hand that blocks nothing. A condition of 0 always holds.
struct UnforceGuideItem {
    void Describe(Fields& fields);

    int mRequireGuideGroupID = 0;
    int mRequireStageMin = 0;  // A stage key that must have been passed.
    int mRequireStageMax = 0;  // The last stage key at which it shows.
    Ref<Node> mPositionObj;
};

}  // namespace gf
