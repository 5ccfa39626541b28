#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "tables/GameEnums.h"

namespace gf {

// Everything that the model shows to the player. The game installs one that draws; the model needs no window.
// This base shows nothing, and is what Current() answers until another is installed.
class Presenter {
public:
    virtual ~Presenter() = default;

    static Presenter& Current();
    // The presenter must outlive its use; null uninstalls it.
    static void Install(Presenter* presenter);

    virtual void ShowTip(const std::string& /*text*/) {}
    // A pop-up with one button.
    virtual void ShowNotice(const std::string& /*text*/, std::function<void()> /*onConfirm*/) {}
    // Closes the pop-up if it still shows `text`.
    virtual void WithdrawNotice(const std::string& /*text*/) {}
    // A pop-up with a confirm and a cancel button.
    virtual void AskToConfirm(const std::string& /*text*/, std::function<void()> /*onConfirm*/) {}
    // The get-more-resources dialog.
    virtual void ShowShortage(PropsType /*propsType*/) {}
    virtual void ShowAdOffer(const std::string& /*tittleName*/, const std::string& /*adPosition*/,
                             std::function<void()> /*confirm*/, std::function<void()> /*cancel*/) {}
    // The banner of a completed main-quest task.
    virtual void ShowQuestFinished(const std::string& /*description*/) {}

    // The animated gain displays; they start at their own places unless `from`, a point of the interface, is given.
    virtual void ShowGoldGet(int64_t /*gold*/, std::optional<Vec2> /*from*/) {}
    virtual void ShowDiamondGet(int64_t /*diamond*/, std::optional<Vec2> /*from*/) {}
    virtual void ShowGetPropNumber(int /*propsID*/, int /*count*/, std::optional<Vec2> /*from*/) {}
};

}  // namespace gf
