#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "minigames/tiles/LevelConfigData.h"

namespace gf {

class CardItem;
class SlotMgr;
class Text;
class ToolCockItem;

// The tile game: pick uncovered cards into the bar; the board's last card wins a rooster. Constant::CockAndCockDialog.
class CockAndCockDialog : public BaseDialog {
public:
    enum Tool { kRemove, kUndo, kShuffle };

    void Describe(Fields& fields) override;

    // The cards still on the board.
    const std::vector<Ref<CardItem>>& CockItemDic() const { return cockItemDic; }
    bool IsOver() const { return mIsOver; }
    // The bar has stayed full.
    void Lose();

private:
    // Every face is dealt this often; the first four faces fill the rest, in threes and by these weights.
    static constexpr int mTempCount = 15;
    static inline const std::vector<int> BlockWeights = {6, 5, 5, 5};

    void Start() override { Init(); }
    void ButtonClick(const std::string& name);
    void CloseBtnClick();

    void Init();
    void ReInit();
    void RefreshTxt();
    void InitAllState();
    void FillRandomData();
    void Generate();
    void SetFace(CardItem& card, int type) const;

    bool CheckEnableClick(TilePlace place) const;
    void RefreshAllCockCard();
    void Clicked(CardItem& card);
    void Win();

    void PressTool(Tool tool);
    // The video for a tool has been watched.
    void ToolBtn(int id);
    void RemoveBtnClick();
    bool Undo();
    void RefreshRemainBtnClick();

    // The face of type t is at t - 1. The more faces, the harder the game; the deal needs 4 to 16.
    std::vector<Sprite> mCockCardSprites;
    Ref<CardItem> mCockCardItemObj;
    Ref<Node> mParent, mStartP;
    Ref<SlotMgr> mSlotMgr;
    std::vector<Ref<ToolCockItem>> toolCockItems;  // By Tool.
    Ref<Text> mSheepPlayTimes, mSheepPassTimes;

    std::vector<int> mBlockTypeData;  // The deal: a type for each place of the board.
    std::vector<Ref<CardItem>> cockItemDic;
    bool mIsOver = false;
};

}  // namespace gf
