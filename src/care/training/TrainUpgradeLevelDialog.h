#pragma once

#include "care/buildings/BuildingUpgradeDialog.h"
#include "engine/assets/Sprite.h"

namespace gf {

// Upgrades the training ground, which raises its level cap and its pace. Constant::TrainUpgradeLevelDialog.
class TrainUpgradeLevelDialog : public BuildingUpgradeDialog {
public:
    void Describe(Fields& fields) override;

private:
    void InitUI() override;
    void Upgrade() override;

    Ref<Text> mCurLimitLevel, mNextLimitLevel, mCurAddExp, mNextAddExp;
    std::vector<Sprite> mButtonSprites;  // An ordinary upgrade; one that also earns a star.
};

}  // namespace gf
