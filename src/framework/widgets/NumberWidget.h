#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;

// A whole number drawn with digit pictures. Digits beyond its places are dropped, and a negative number shows nothing.
class NumberWidget : public Component {
public:
    void Describe(Fields& fields) override;

    void InitNumber(int number);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    int GetNumber() const { return mNumber; }

private:
    std::vector<Ref<Image>> mNumbers;    // The places, ones first.
    std::vector<Sprite> mNumberSprites;  // 0 to 9.
    int mNumber = 0;
};

}  // namespace gf
