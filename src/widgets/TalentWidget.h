#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;
struct CockTalentInfo;

// The badge of one talent slot. A tap explains the talent. Layout: Widgets/TalentWidget.
class TalentWidget : public Component {
public:
    // Gives each talent a badge, in order, and hides the badges that are left over.
    static void ShowTalents(const std::vector<Ref<TalentWidget>>& badges, const std::vector<CockTalentInfo>& talents);

    void Describe(Fields& fields) override;

    // An empty id shows a locked slot. `index` is the slot's number, or -1 for a badge that is no slot.
    void InitItem(const std::string& talentID, int star, int index);
    const std::string& GetTalentID() const { return mTalentID; }
    void ShowNewTalentFlag(bool isShow);

    // The frame lights up while the talent is at work in a fight, and goes out afterwards.
    void ActiveTalent();
    void LazyTalent();

    virtual void ButtonClick();

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // The frame flashes once.
    void ShowUnlock();

protected:
    int mIndex = -1;

private:
    Ref<Image> mTalentBg;
    std::vector<Sprite> mTalentBgSprites;  // By talent type from 1, then the neutral one.
    Ref<Text> mTalentName;
    std::vector<Ref<Node>> mStars;
    Ref<Node> mInfoRoot, mLockRoot;
    Ref<Image> mTalentFrame;
    Ref<Node> mTalentNewFlag;

    std::string mTalentID;
    int mTalentStar = 0;
};

// A badge that also tells its owner which slot was tapped.
class TalentWidgetF : public TalentWidget {
public:
    void ButtonClick() override;

    std::function<void(int index)> ChooseAction;
};

}  // namespace gf
