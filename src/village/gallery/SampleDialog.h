#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"

namespace gf {

class Image;
class SampleCockItem;
class Text;
struct Static_Cock_t;

// Every species in a grid, with the details of the selected one. Nothing opens it: the village leads to the atlas.
class SampleDialog : public BaseDialog, public IReuseScrollRect {
public:
    void Describe(Fields& fields) override;

    Vec2 GetItemSize() override;
    Vec2 GetItemGap() override { return {10, 10}; }
    int GetAllDataCount() override { return static_cast<int>(mCocks.size()); }
    std::vector<Ref<Node>> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetEachLineCount() override { return 3; }

    // "close", "checkSkill", "NormalSkill0" or "NormalSkill1".
    void ButtonClick(const std::string& parameter);
    // For developers: "gain" grants the selected species, and "nextGain" makes it the next one caught.
    void GMButtonClick(const std::string& parameter);

protected:
    void Start() override;

private:
    void UpdateSelectItem(int cockID);
    void ShowCricketInfo(const Static_Cock_t& species);
    // Null only when there is no species at all.
    const Static_Cock_t* Selected() const;

    Ref<Image> mCockIcon, mSkillIcon, mAttAck1, mAttAck2;
    std::vector<Sprite> mAttackSprites;  // By the attack's number, from 1.
    Ref<Text> mCockName, mCockHp, mCockAttack, mCockMomentum, mCockDefense, mCatchType;
    Ref<SampleCockItem> mCockItem;  // The template of a card.
    Ref<Node> mScrollRoot;
    Ref<ReuseScrollRectCtrl> mReuseScrollRectCtrl;
    Ref<Node> mGMRoot;

    std::vector<Ref<SampleCockItem>> mCockItemList;
    std::vector<int> mCocks;  // The plainest quality first.
    int mSelectCockID = 0;
};

}  // namespace gf
