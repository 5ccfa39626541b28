#pragma once

#include <string>
#include <vector>
#include "engine/assets/Sprite.h"
#include "framework/core/CustomBehaviour.h"

namespace gf {

class Image;
class PropsWidget;
class Text;

// One realm of the list: locked, idle, being explored, or ready to pay. Layout: Dispatch/DispatchWidget.
class DispatchWidget : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    void InitItem(int id);
    int ID() const { return mID; }

    // "locked", "dispatch" or "reward".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    void ShowRealm();
    void RefreshDownTime();
    std::string LockText() const;

    Ref<Image> mIcon, mTittleIcon;  // The picture, and the banner behind the name.
    std::vector<Sprite> mIconSprites, mTittleIconSprites;
    Ref<Text> mName, mLockTip;
    Ref<Node> mLockRoot, mFreeRoot, mDispatchRoot, mCompleteRoot;
    std::vector<Ref<PropsWidget>> mProps;
    Ref<Text> mDownTime;
    Ref<Text> mTip;  // Shown and hidden by its parent.

    int mID = 0;
};

}  // namespace gf
