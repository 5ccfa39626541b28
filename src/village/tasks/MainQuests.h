#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

class Image;
class Text;

// The village's card for the current main-quest task. It goes away when the chain has ended.
class MainQuests : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void Refresh();

    Ref<Text> mGuideDes, mGuideCount;
    Ref<Image> Progressbar;
    Ref<Node> ToBeContinued;  // Shown while the task is unfinished.
    Ref<Node> Continued;      // Shown once the bar is full.
};

}  // namespace gf
