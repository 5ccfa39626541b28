#pragma once

#include "engine/scene/Node.h"

namespace gf {

class MyCockInfo;
class Text;

// The generation badge: the number of a bred rooster, or the mark of a wild one. Layout: Widgets/CockChildItem.
class CockChildItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int generation);
    void InitItem(const MyCockInfo& cock);

private:
    Ref<Node> mChildRoot, mWildRoot;
    Ref<Node> mChildIndex;  // Stands in for the number of the founding generation.
    Ref<Text> mChildIndex1;
};

}  // namespace gf
