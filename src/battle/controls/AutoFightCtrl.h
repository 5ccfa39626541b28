#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;
class OpacityGroup;

// The switch that hands the player's rooster to the computer and speeds a campaign fight up. It is remembered.
class AutoFightCtrl : public Component {
public:
    void Describe(Fields& fields) override;

    void SwitchAuto(bool isAuto);

private:
    void Start() override;
    void Update() override;
    void ButtonClick(const std::string& eventName);

    Ref<Image> mAutoBtn;
    Ref<OpacityGroup> mOperationNode;  // The manual controls.
    Ref<OpacityGroup> mAutoFightNode;  // The indicator.
    float mTargetAlpha = 1;
};

}  // namespace gf
