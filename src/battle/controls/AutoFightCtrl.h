#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class OpacityGroup;
class Text;

// The switch that hands the player's rooster to the computer and speeds a campaign fight up. It is remembered.
class AutoFightCtrl : public Component {
public:
    void Describe(Fields& fields) override;

    void SwitchAuto(bool isAuto);

private:
    void Start() override;
    void Update() override;
    void ButtonClick(const std::string& eventName);

    // The switch opens once the campaign is past a stage.
    static int UnlockKey();
    static bool IsUnlocked();
    static std::string UnlockText();

    Ref<Image> mAutoBtn;
    Ref<OpacityGroup> mOperationNode;  // The manual controls.
    Ref<OpacityGroup> mAutoFightNode;  // The indicator.
    Ref<Node> mAutoLock;               // Covers the switch while it is locked.
    Ref<Text> mAutoLockText;
    float mTargetAlpha = 1;
};

}  // namespace gf
