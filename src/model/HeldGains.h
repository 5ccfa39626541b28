#pragma once

#include <functional>
#include <vector>

namespace gf {

class Presenter;

// The gain displays of a payment, put off until their moment: a prize paid and saved at once, but revealed later.
class HeldGains {
public:
    // Runs `pay` while the presenter keeps its gain displays back, to be shown by Show. Whatever else the model shows
    // in the meantime passes on at once.
    static HeldGains Hold(const std::function<void()>& pay);

    // Shows the gains held, on the presenter of the moment.
    void Show() const;

private:
    std::vector<std::function<void(Presenter&)>> mShows;
};

}  // namespace gf
