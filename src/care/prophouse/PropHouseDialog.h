#pragma once

#include <string>
#include <vector>
#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class CreatSlingShot;
class Image;
class SlingShot;

// The slingshot workshop: a recipe for every kind, and a row of five places for the kinds in production.
// Constant::PropHouseDialog.
class PropHouseDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "LevelUp", "Quick", "Tips" or "Exit".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    void CreateRecipes();
    // Refreshes the recipes' counts and locks.
    void UpdataMySlingShot();
    // Orders one slingshot.
    void UpdataCreat(int id);
    void FlySlingShot(const Node& recipe, const Node& slot, Sprite image);
    void OpenLevelUp();

    // The entries of the row, from the left.
    std::vector<Ref<SlingShot>> Slots() const;
    // Id 0 finds the first empty place.
    Ref<SlingShot> FindSlot(int id) const;
    // These two append to the row.
    Ref<SlingShot> AddSlingShot(int id);
    void AddNull();
    Sprite ImageOf(int id) const;

    Ref<CreatSlingShot> CreatSlingShotPreb;
    Ref<Node> CreatSlingShotList;
    Ref<SlingShot> Prop;
    Ref<Node> ShowProp;
    Ref<Image> SlingShotFlyTemplate;
    Ref<Node> FlyRoot;
    std::vector<Sprite> images;  // By slingshot, in the order of their ids.
    Ref<Node> mUpLevelRed;

    std::vector<Ref<CreatSlingShot>> mRecipes;  // In the same order.
};

}  // namespace gf
