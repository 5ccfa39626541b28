#pragma once

#include "engine/scene/Node.h"
#include "tables/GameEnums.h"

namespace gf {

// On a lock's veil: writes into its text which stage opens the feature, as the tip of a tap on it says. Without a
// feature it leaves the text to its owner.
class ModuleLockText : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    OpenModuleType mModule = OpenModuleType::None;
};

}  // namespace gf
