#pragma once

#include <string>

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class SampleCockItem;

// Lists the species that appear only in one kind of weather. It takes no parameters.
class WeatherTipDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    // The lists of weathers 1, 2 and 3. Weather 2 is rain and 3 is fog, as the layout's captions say.
    Ref<Node> mFineCockRoot, mFogCockRoot, mRainCockRoot;
    Ref<SampleCockItem> mCockItem;
};

}  // namespace gf
