#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Image;
class Text;
struct Static_Achievement_t;

// What one achievement asks for and what it grants. Parameter: "achievementID" (int).
class AchievementTipsDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void ShowProgress(const Static_Achievement_t& achievement);

    Ref<Image> mImg;
    Ref<Text> mExplainTxt, mAdditionTxt, mNumTxt;
    Ref<Image> mFillImg;  // Its parent is the whole bar.
};

}  // namespace gf
