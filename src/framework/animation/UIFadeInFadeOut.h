#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class OpacityGroup;

// Fades a panel in or out. It fades out when it starts, and a new fade replaces the running one and its callback.
class UIFadeInFadeOut : public Component {
public:
    void Describe(Fields& fields) override;

    // The pointer passes through at once; the node is deactivated after the callback.
    void HideByFade(std::function<void()> cb = {}) { BeginFade(0, std::move(cb)); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void ShowByFade(std::function<void()> cb = {}) { BeginFade(1, std::move(cb)); }

protected:
    void Start() override { HideByFade(); }
    void FixedUpdate() override;

private:
    void BeginFade(float target, std::function<void()> cb);

    float alphaSpeed = 2;

    Ref<OpacityGroup> canvasGroup;
    std::function<void()> callBack;
    float targetAlpha = 0;
    bool isUpdate = false;
};

}  // namespace gf
