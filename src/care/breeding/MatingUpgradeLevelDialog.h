#pragma once

#include "care/buildings/BuildingUpgradeDialog.h"

namespace gf {

// Upgrades the breeding house, whose level caps the generation that can be bred. Constant::MatingUpgradeLevelDialog.
class MatingUpgradeLevelDialog : public BuildingUpgradeDialog {
public:
    void Describe(Fields& fields) override;

private:
    void InitUI() override;
    void Upgrade() override;

    Ref<Text> mCurChildIndex, mNextChildIndex;
};

}  // namespace gf
