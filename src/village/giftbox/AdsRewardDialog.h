#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class Text;

// The gift box that visits the village. One video opens it, and every so many boxes bring a rooster as well.
class AdsRewardDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close" or "getGold".
    void ButtonClick(const std::string& parameter);

protected:
    void Start() override;

private:
    enum Kind { kMoney, kMaterials };

    void ShowContents();
    void ShowMilestone();
    void ShowTimeLeft();
    void OpenForVideo();

    Ref<Node> mRewardRoot1, mRewardRoot2;  // The views of money and of materials.
    Ref<Text> mDownTime;
    Ref<Text> mAddGold, mAddDiamond, mAddBuildProps, mAddFeedProps;
    Ref<Image> mCockIcon;  // Its parent is the whole view of the next rooster.
    Ref<Image> mCockQuality;
    Ref<Node> mCockType1, mCockType2;  // The variant and myth marks.
    Ref<Text> mRemCount;
    // The Kind on offer when the dialog opened: it is paid even if the box expires meanwhile.
    int mType = kMaterials;
};

}  // namespace gf
