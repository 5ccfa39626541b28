#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class GameLevelGroupItem;

// The campaign map: one page of chapters. It opens the current chapter's level map over itself at once.
class GameLevelGroupDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ButtonClick(const std::string& button);

    void InitGameGroup();
    void CenterOn(const Node& slot);
    void KeepSidesCovered(const Node& view);
    static void GroupItemClick(int groupID);
    static void OpenGameLevel(int groupID, int levelID);

    Ref<GameLevelGroupItem> mGroupItem;
    Ref<Node> mGroupRoot;  // Its children are the page's slots.
    Ref<Node> mContentRoot;
    std::vector<Ref<Node>> mGameGroupCitys;  // The clouds over each city not yet reached.
};

}  // namespace gf
