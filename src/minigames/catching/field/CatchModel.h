#pragma once

#include <cstdint>
#include <functional>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class CatchCockItem;
class CatchDialog;
class CatchMainUI;

// One of the field's two modes, on the node that holds its own part of the interface.
class CatchModel : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Begins a visit. The first comes before Start.
    virtual void InitController() = 0;
    // Whether every egg that is hit is caught, whatever the slingshot.
    virtual bool IsCatchSure() const = 0;
    // Hatches the carrier's egg and shows the rooster. `callBack` lets the shot go on.
    virtual void CatchOnceEgg(CatchCockItem& hitCock, int slingID, float cameraScale,
                              const std::function<void()>& callBack) = 0;

protected:
    // So many carriers are on the field when a visit begins.
    static constexpr int kOpeningCarriers = 3;

    // Amends the parameters of the result dialog, and does the mode's own book-keeping.
    using OnCaught = std::function<void(int64_t cockUID, DialogParams& result)>;

    // Has the rule book hatch the egg, takes the carrier away and opens the result dialog.
    static void Hatch(CatchCockItem& hitCock, int slingID, bool isAdsTime, int modle, float cameraScale,
                      const std::function<void()>& callBack, const OnCaught& onCaught);
    void ReturnToMenu();

    Ref<CatchDialog> mCatchDialog;
    // The opening carriers are still to be placed.
    bool mIsBornEgg = true;

private:
    Ref<CatchMainUI> mCatchMainUI;
};

}  // namespace gf
