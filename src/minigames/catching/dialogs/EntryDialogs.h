#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Text;

// A compact form of the catching menu. Constant::EntryCatchDialog; nothing opens it at present.
class EntryCatchDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close", "upgradeLevelCatch" or "unlockTip".
    void ButtonClick(const std::string& parameter);
};

// Tells how many energy items the player has. Constant::CatchEnergyNotEnoughDialog; nothing opens it at present.
class CatchEnergyNotEnoughDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Only "close" has an effect.
    void ButtonClick(const std::string& parameter);

protected:
    void Start() override;

private:
    Ref<Text> mPropCount;
    int mPropsID = 0;
};

}  // namespace gf
