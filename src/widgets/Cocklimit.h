#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// A small portrait card, 280 x 300. Template: Widgets/Cocklimit.
class Cocklimit : public Component {
public:
    void Describe(Fields& fields) override;

    // One of the player's roosters, with its fight power.
    void Init(int64_t uid);
    // A species, with its name.
    void Init(int id);

private:
    void Show(int cockID, bool withFightPower);

    Ref<Image> InfoImage;
    Ref<Image> CockImage;
    Ref<Text> CockName;
    Ref<Text> mFightTxt;  // Inside a box of its own.
};

}  // namespace gf
