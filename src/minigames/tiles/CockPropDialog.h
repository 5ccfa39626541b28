#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class Text;

// Offers a tool of the tile game for a video. Constant::CockPropDialog.
//   "id"        int: a CockAndCockDialog::Tool
//   "callback"  void(int id): run once the video has been watched
class CockPropDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ButtonClick(const std::string& name);

    Ref<Image> mPropIcon;
    Ref<Text> mPropName, mPropDescribe;
    // By tool.
    std::vector<Sprite> mIconArry;
    std::vector<std::string> mNameArry;

    int mID = -1;
};

}  // namespace gf
