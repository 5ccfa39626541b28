#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "village/guide/GuideItem.h"

namespace gf {

class GuideHand;

// Shows an optional hint, until the player next lifts a finger.
class GuideUnforceNode : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const UnforceGuideItem& item);
    void StopGuide();
    bool IsShowing() const { return mGuideItem.has_value(); }

private:
    void Update() override;

    Ref<GuideHand> mHand;
    std::optional<UnforceGuideItem> mGuideItem;
};

}  // namespace gf
