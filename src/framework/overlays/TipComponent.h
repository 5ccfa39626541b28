#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// The toasts: lines of text that rise and vanish. Shown through DialogManager::AddTipDialog.
class TipComponent : public Component {
public:
    static inline Ref<TipComponent> gManager;

    void Describe(Fields& fields) override;

    void AddTip(const std::string& content);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static Ref<TipComponent> GetInstance() { return gManager; }

protected:
    void Awake() override { gManager = this; }
    void Update() override;

private:
    void Lift(float distance);

    // Inactive, with a child "TextTip". Toasts stand its height apart.
    Ref<Node> mTipPrefab;
    std::vector<Ref<Node>> mTipPrefabObjects;  // Oldest first.
};

}  // namespace gf
