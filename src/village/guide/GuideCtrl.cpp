#include "village/guide/GuideCtrl.h"

#include "engine/data/Fields.h"
#include "model/player/UserModel.h"
#include "tables/tutorial/StaticGuide.h"
#include "village/guide/GuidanceCut.h"
#include "village/guide/GuideManager.h"

namespace gf {
namespace {

// A step that can begin its group midway gives the group's first step this long to claim the start.
constexpr float kLateBeginSeconds = 0.05f;
constexpr float kHintSeconds = 2;

bool MayStart(const GuideItem& item) {
    return GuideManager::Instance && GuideManager::Instance->CheckGuide(item);
}

}  // namespace

void GuideCtrl::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mGuideList);
}

void GuideCtrl::Update() {
    CustomBehaviour::Update();
    for (const GuideItem& item : mGuideList) {
        if (!MayStart(item)) continue;
        const Static_Guide_t& row = *item.GetGuideData();
        // Within a group there is no start to yield, and a pause would let a tap through to the screen.
        if (row.Index == 1 || UserModel::Instance().mGuideGroupID != 0) {
            GuideManager::Instance->AddGuide(item);
            continue;
        }
        StartSchedulerOnce(
            [&item] {
                if (MayStart(item)) GuideManager::Instance->AddGuide(item);
            },
            kLateBeginSeconds);
    }
}

void UnforceGuideCtrl::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mList);
}

void UnforceGuideCtrl::Start() {
    StartScheduler([this] { Offer(); }, kHintSeconds, -1);
}

void UnforceGuideCtrl::Offer() const {
    if (!GuideManager::Instance) return;
    for (const UnforceGuideItem& item : mList) {
        // A hand over a dialog would seem to point at something in it, and one over a hidden button at nothing.
        if (item.mPositionObj && !IsHintVisible(*item.mPositionObj)) continue;
        if (GuideManager::Instance->CheckUnforceGuide(item)) return;
    }
}

}  // namespace gf
