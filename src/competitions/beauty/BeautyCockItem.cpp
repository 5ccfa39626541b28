/*
 * Fills one contestant's card and animates its picture. Init loads the species and resets the
 * score, and may run again to turn the card into another species. Moves and fades touch only the
 * picture, so number and score stay readable.
 */
#include "competitions/beauty/BeautyCockItem.h"

#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockCard.h"

namespace gf {
namespace {

constexpr Vec3 kTakeOffScale{-0.8f, 0.8f, 1}, kLandedScale{-0.5f, 0.5f, 1};
constexpr float kFlightSeconds = 0.5f;
constexpr float kFadeSeconds = 1.0f / 3;

}  // namespace

void BeautyCockItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockImage, mSelfTag, mIndex, mScore);
}

void BeautyCockItem::Init(int cockID, int index) {
    mCockInfo = StaticDataInterface::Cocks.GetCock(cockID);
    GameFunction::SetCockInfo(cockID, nullptr, mCockImage);
    // Indices count from 0 and the printed numbers from 1: card 3 reads 4.
    mIndex->SetText(index + 1);
    ShowScore(0);
}

void BeautyCockItem::ShowSelfTag() {
    mSelfTag->SetActive(true);
}

void BeautyCockItem::ShowScore(int score) {
    mScore->SetText(score);
}

void BeautyCockItem::Move(Vec3 startPosition) {
    Node& picture = mCockImage->GetNode();
    // Read before the picture is displaced, since this is where the flight ends. A call in
    // mid-flight would take a point in the air for home.
    const Vec3 home = picture.LocalPosition();
    picture.SetWorldPosition(startPosition);
    picture.SetLocalScale(kTakeOffScale);
    Tween::LocalMove(&picture, home, kFlightSeconds);
    Tween::Scale(&picture, kLandedScale, kFlightSeconds);
}

void BeautyCockItem::FadeTo(float alpha) {
    // A fade still under way would otherwise compete with the new one for the same alpha.
    Tweens::Kill(mCockImage);
    Tween::Fade(mCockImage, alpha, kFadeSeconds).SetEase(Ease::Linear);
}

}  // namespace gf
