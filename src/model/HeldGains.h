#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace gf {

class Presenter;

// The gain displays of a payment, put off until their moment: a prize paid and saved at once, but revealed later.
class HeldGains {
public:
    // Runs `pay` while the presenter keeps its gain displays back, to be shown by Show. Whatever else the model shows
    // in the meantime passes on at once.
    static HeldGains Hold(const std::function<void()>& pay);

    // Shows the gains held, on the presenter of the moment; from `from`, a point of the interface, when given.
    void Show(std::optional<Vec2> from = {}) const;

    using Shows = std::vector<std::function<void(Presenter&, std::optional<Vec2>)>>;

private:
    Shows mShows;
};

}  // namespace gf
