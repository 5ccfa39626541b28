#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// The card of one kind of egg: its picture and the qualities that hatch from it, or the catch level that unlocks it.
class EggCard : public Component {
public:
    void Describe(Fields& fields) override;

    static bool IsUnlocked(int eggID);

protected:
    // Answers false, and changes nothing, for an unknown egg.
    bool ShowEgg(int eggID, int level);

    Ref<Node> mEggInfoRoot, mEggLockRoot;
    int mEggID = 0;

private:
    Ref<Image> mBg, mEggIcon;
    std::vector<Ref<Image>> mQualitys;
    Ref<Text> mLevel;
};

// A card of the egg list.
class UnlockCockItem : public EggCard {
public:
    void Describe(Fields& fields) override;

    void InitItem(int eggID);
    void ButtonCliick();
};

// The card that an upgrade turns over. When it is done it hides its parent, the panel that it lies on.
class UpLvUnLockCockItem : public EggCard {
public:
    void Describe(Fields& fields) override;

    void InitItem(int eggID, int lv);
    // Called by the animation, at the moment of the reveal.
    void AnimEndEvent();

private:
    void Hide();
};

}  // namespace gf
