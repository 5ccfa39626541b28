#pragma once

#include <cstdint>

#include "framework/dialogs/BaseDialog.h"
#include "tables/GameEnums.h"

namespace gf {

class Image;
class Text;

// Names the resource that ran short and offers ways to get more. Constant::Gettheresource.
//   "propsType"   PropsType  CockExp, Sling, Money, Diamond, or building material; without it the dialog closes
//   "slingID"     int        with Sling: the slingshot that ran out
//   "isOnlyGold"  bool       with Money: when present, only the video is offered
//   "adsOk"       void()     with Sling: run once the video's slingshots are granted
//   "adsCancle"   void()     run when the player closes the dialog
class Gettheresource : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& name);

protected:
    void Start() override;

private:
    void ShowShortage();
    void ShowSlingShortage();
    void ShowKind(const std::string& name, const std::string& picture, Node& panel, std::initializer_list<Node*> ways);
    void JumpTo(const std::string& dialog);
    void WatchAd();

    Ref<Node> Gold, Diamond, Building, SlingImage, Train;  // One panel for each kind of resource.
    Ref<Text> Name, Times;
    Ref<Image> ui, SlingIcon;
    // The first child of each is its lock mark.
    Ref<Node> button_Dispatch, button_Level, button_Ad, button_Store, button_Train;

    PropsType mKind = PropsType::None;
    int64_t mCount = 0;  // What the video pays.
    int mSlingID = 9001;
};

}  // namespace gf
