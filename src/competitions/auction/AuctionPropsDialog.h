#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Image;
class OpacityGroup;

// The qualities of rooster and statue that a house offers. Constant::AuctionPropsDialog.
//
//   "auctionID"  int  the house
class AuctionPropsDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Image> Grade;
    std::vector<Sprite> Grades;  // By house id, from 1.
    std::vector<Ref<Image>> CockImages, StatueImages;
    Ref<OpacityGroup> group;  // Round the first statue picture, which only the finest house uses.
};

}  // namespace gf
