#pragma once

#include "engine/scene/Node.h"

namespace gf {

class SampleCockItem;

// A species and the one or two that breeding within its breed leads on to. Layout: Mating/MatingSafeCockItem.
class MatingSafeCockItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int cockID);

private:
    Ref<SampleCockItem> mCockItem0, mCockItem1, mCockItem2;
    Ref<Node> mArrow0, mArrow1;
};

}  // namespace gf
