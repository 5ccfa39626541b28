#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// Counts one material toward the amount that its layout asks for. Layout: Widgets/NeedItem.
class NeedItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Updatadialog();

protected:
    void Start() override { Updatadialog(); }

private:
    int PropID = 0, PropCount = 0;
    Ref<Image> img;
    Ref<Text> txt;
};

}  // namespace gf
