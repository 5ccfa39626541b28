#pragma once

#include "engine/scene/Node.h"
#include "tables/GameEnums.h"

namespace gf {

// Beside a lock, on a text: writes which stage opens the feature, as the tip of a tap on it says.
class ModuleLockText : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    OpenModuleType mModule = OpenModuleType::None;
};

}  // namespace gf
