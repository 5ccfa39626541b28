#pragma once

#include "combat/engine/core/Component.h"

namespace gf::Brav::Combat {

class UnitEntity;

// Base of the components that only a UnitEntity carries.
class UnitComponent : public Component {
public:
    UnitEntity& mOwnerUnit() const;
};

}  // namespace gf::Brav::Combat
