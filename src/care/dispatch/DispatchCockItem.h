#pragma once

#include "widgets/TeamSlot.h"

namespace gf {

// One of the three places of an expedition, which also names its rooster. Layout: Dispatch/DispatchCockItem.
class DispatchCockItem : public TeamSlot {
public:
    void Describe(Fields& fields) override;
};

}  // namespace gf
