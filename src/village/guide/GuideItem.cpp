/*
 * Hands the fields of tutorial steps and optional hints to the layout's field description, and
 * links a step to its guide table row through mGuideID.
 */
#include "village/guide/GuideItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "tables/tutorial/StaticGuide.h"

namespace gf {

void GuideItem::Describe(Fields& fields) {
    GF_FIELDS(fields, mGuideID, mGuideGroupID, mGuideInx, mRemark, mTips, mRequireLevel, mRequireGuideGroupID,
              mRequireStage);
    GF_FIELDS(fields, mTriggerCommand, mFinishedCommand, mDelayTime, mMaskTouchDelayTime);
    GF_FIELDS(fields, mGuideType, mGuideShape, mGuideTipsPosition, mIsMaskBlack);
    GF_FIELDS(fields, mClickImage, mIsTempArea, mSceneFixSpriteRenderer, mEnablePass, mClickGuideContineType);
    GF_FIELDS(fields, mIsShowHand, mHandAngle, mHandOffset, mIsNotCheckDrawLen, mDrawStart, mDrawEnd);
    GF_FIELDS(fields, mOnGuideStart, mOnGuideEnd);
}

// The row is looked up on first use and then kept, also in copies of the item, so a later change
// to mGuideID goes unnoticed. A null result isn't kept: the next call searches again.
const Static_Guide_t* GuideItem::GetGuideData() const {
    if (!mGuideData) mGuideData = StaticDataInterface::Guide.GetGuideData(mGuideID);
    return mGuideData;
}

// A hint has no table row: CheckUnforceGuide tests these values themselves, while a step's
// conditions are read from its row.
void UnforceGuideItem::Describe(Fields& fields) {
    GF_FIELDS(fields, mRequireGuideGroupID, mRequireStageMin, mRequireStageMax, mPositionObj);
}

}  // namespace gf
