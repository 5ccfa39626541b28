#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class MatingItem;
class Text;

// The screen of the breeding house, placed in its scene: the nests and the house's buttons.
class MatingDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close", "upgrade", "tip" or "addSpeed".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    void InitMating();
    void ShowStatus();
    void MatingItemEvent(int64_t matingID, int index);
    void OfferSpeedUp();

    std::vector<Ref<MatingItem>> mMatingItems;
    Ref<Node> mUpLevelRed;
    Ref<Text> mAddSpeedDownTime;
};

}  // namespace gf
