#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/core/CustomBehaviour.h"
#include "tables/GameEnums.h"

namespace gf {

class Animator;
class Graphic;
class Image;

// A building of the village: the way into one activity, with a red dot for when something is ready inside.
// Whether it looks open or locked is decided once, when the village starts.
class Building : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    void ButtonClick();

protected:
    // Without a module a tap always enters, and the look follows the layout's mUnlockLevel.
    explicit Building(OpenModuleType module = OpenModuleType::None, std::string_view openClip = "animation",
                      bool keepsDotWhileLocked = false)
        : mModule(module), mOpenClip(openClip), mKeepsDotWhileLocked(keepsDotWhileLocked) {}

    void Start() override;
    void RefreshRedDot();

    virtual void Enter() = 0;
    // Asked only while the building is open.
    virtual bool HasSomethingReady() const { return false; }

private:
    bool IsOpen() const;
    void ShowLook(bool isOpen);

    OpenModuleType mModule;
    std::string_view mOpenClip;
    // A locked building hides its dot, unless it leaves it as it stands.
    bool mKeepsDotWhileLocked;
    int mUnlockLevel = 0;

    Ref<Animator> mAin;  // With the open clip and "lock".
    Ref<Image> mRed;
    Ref<Image> mNameBg;
    std::vector<Sprite> mNameBgSprites;  // Open, locked.
    Ref<Graphic> mName;
    Ref<Node> mLocked;
};

}  // namespace gf
