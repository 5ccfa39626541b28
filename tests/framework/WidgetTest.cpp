/*
 * Builds small scenes from markup, plays taps, drags and passing time into them, and reads back
 * what the widgets show or which callbacks ran. Named finds a node or component by the name or id
 * given in the markup, so the strings in a scene and in its test must agree. Input and changed
 * values are followed by stepped frames before the result is read.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/FrameworkTest.h"
#include "framework/core/EngineHelper.h"
#include "framework/core/TutorialGate.h"
#include "framework/widgets/ButtonLongPress.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/widgets/NumberComponent.h"
#include "framework/widgets/NumberWidget.h"

namespace gf {
namespace {

using WidgetTest = FrameworkTest;

// While one of these lives, the game takes a tutorial to be guiding and masking touches; the test
// ends that by leaving its scope.
struct DelayingTutorial : TutorialGate {
    DelayingTutorial() { PublishGate(); }
    bool IsGuiding() const override { return true; }
    bool IsMaskTouch() const override { return true; }
};

TEST_F(WidgetTest, ATapPassesThroughToTheOneWidgetBeneath) {
    BuildScene(R"(<Button name="Deep"/><Button name="Beneath"/><Node name="Highlight" size="400 200" hit="true"/>)");
    std::string heard;
    for (const char* name : {"Deep", "Beneath"}) Named<Button>(name)->Clicked().Add([&, name] { heard += name; });
    const Ref<EventTriggerListener> listener = EventTriggerListener::GetListener(*Named("Highlight"));
    // Asking twice gives the same listener; a second one would make each tap count double.
    EXPECT_EQ(EventTriggerListener::GetListener(*Named("Highlight")), listener);
    listener->onClick.Add([&](Node&, const Pointer&) { heard += "+"; });

    Tap(*Named("Highlight"));
    listener->enablePass = true;
    {
        // Passing is enabled by now, but the tutorial holds it back: this tap adds only its "+".
        const DelayingTutorial tutorial;
        Tap(*Named("Highlight"));
    }
    EXPECT_EQ(heard, "++");

    // As when a tutorial step ends inside the click.
    listener->onClick.Add([&](Node&, const Pointer&) { listener->DestroyComponent(); });
    // The click callbacks run first and the last one destroys the listener, yet the tap must still
    // be passed on. It goes to Beneath alone, not further down to Deep.
    Tap(*Named("Highlight"));
    EXPECT_EQ(heard, "+++Beneath");
}

TEST_F(WidgetTest, ALongPressFiresOnceAndReplacesTheClick) {
    BuildScene(R"(<ButtonLongPress name="Hold" size="200 200" holdTime="0.5"/>)");
    std::string heard;
    const Ref<ButtonLongPress> button = Named<ButtonLongPress>("Hold");
    button->onClick.Add([&] { heard += "click "; });
    button->onLongPress.Add([&] { heard += "long "; });
    button->onUpPress.Add([&] { heard += "up"; });
    const Vec2 point = Named("Hold")->ScreenPosition();
    Tap(point);
    // The button is already released, so this second must not count towards the 0.5 s hold.
    StepSeconds(1);
    // A drag that ends where it began is a long hold. It gives the long press once and the
    // release, but no second click.
    Drag(point, point, 90);
    EXPECT_EQ(heard, "click long up");
}

TEST_F(WidgetTest, AnUpwardDragLiftsAnItemAndASidewaysOneScrolls) {
    BuildScene(R"(<ScrollView id="list" size="600 300" horizontal="true" vertical="false">
                    <Node id="row" anchor="fill-left" pivot="left" width="2000">
                      <Node id="cell" x="-700">
                        <IDragableScrollViewItem name="Item" size="200 200" Scroll="#list" OriginParent="#cell" DragParent="#air"/>
                      </Node>
                    </Node>
                  </ScrollView>
                  <Node id="air"/>)");
    const Vec2 home = Named("Item")->ScreenPosition();
    Input::PushPointerDown(home);
    // Far more upward than sideways, so the item leaves its cell for the drag parent and follows
    // the pointer instead of scrolling the list.
    Input::PushPointerMove(home + Vec2(10, 400));
    StepFrames();
    EXPECT_EQ(Named("Item")->Parent(), Named("air"));
    EXPECT_EQ(Named("Item")->ScreenPosition(), home + Vec2(10, 400));
    Input::PushPointerUp(home + Vec2(10, 400));
    StepFrames();
    // Let go over nothing that takes it, the item returns to where it was.
    EXPECT_EQ(Named("Item")->ScreenPosition(), home);

    Drag(home, home - Vec2(200, 20));
    EXPECT_GT(Named<ScrollView>("list")->NormalizedPosition().x, 0.1f);
}

TEST_F(WidgetTest, DigitsFillThePlacesOnesFirst) {
    BuildScene(R"(<Digits name="Digits"/>)");
    // There are six places: 1234567 loses its leading 1, 70 shows no leading zeros, 0 still shows
    // one digit, and a negative number shows nothing.
    for (const auto& [number, shown] : {std::pair{1'234'567, "234567"}, {70, "70"}, {0, "0"}, {-5, ""}}) {
        Named<NumberWidget>("Digits")->InitNumber(number);
        StepFrames();
        std::map<float, char> byPosition;
        for (const Ref<Image>& place : Named("Digits")->GetComponentsInChildren<Image>()) {
            // Places without a digit are not running and are skipped. The map sorts the rest by x,
            // so the digits read from left to right whatever order the images come in.
            if (place->IsRunning()) byPosition[place->GetNode().ScreenPosition().x] = place->GetSprite().Name().back();
        }
        std::string digits;
        for (const auto& [x, digit] : byPosition) digits += digit;
        EXPECT_EQ(digits, shown);
    }
}

TEST_F(WidgetTest, ANumberCountsUpAndEndsExactlyOnItsTarget) {
    BuildScene(R"(<Text name="Power" class="NumberComponent"/>)");
    const auto shown = [] { return std::stoi(Named<Text>("Power")->GetText()); };
    Named<NumberComponent>("Power")->SetNumber(500);
    StepSeconds(0.3f);
    // After 0.3 s the count must be under way but clearly short of its target.
    EXPECT_TRUE(shown() > 0 && shown() < 400) << shown();
    StepSeconds(4);
    EXPECT_EQ(shown(), 500);
}

TEST_F(WidgetTest, ATabFollowsItsToggle) {
    BuildScene(R"(<Node name="Tab" class="Toggle ToggleTrigger CollectionsTag" tag="Skill"
                        sprite_bian="Art/Kit/Digit1" TagImage="#flag">
                    <Image name="Face" sprite="Art/Kit/Digit0"/><Node id="flag" y="5"/><Node name="Detail"/>
                  </Node>)");
    // Switching off has to undo what switching on did: the face's sprite, the flag's height and
    // the visible detail.
    for (const bool on : {true, false}) {
        Named<Toggle>("Tab")->SetOn(on);
        StepFrames();
        EXPECT_EQ(Named<Image>("Face")->GetSprite().Name(), on ? "Digit1" : "Digit0");
        EXPECT_EQ(Named("flag")->LocalPosition().y, on ? 20 : 5);
        EXPECT_EQ(IsShown("Detail"), on);
    }
}

TEST_F(WidgetTest, AMissingSpriteFallsBackToTheLayouts) {
    BuildScene(R"(<Image name="Icon" sprite="Art/Icon/Gold"/>)");
    const Ref<Image> icon = Named<Image>("Icon");
    EngineHelper::UpdateSprite("CockFrame/9", icon);
    EXPECT_EQ(icon->GetSprite().Name(), "9");
    EngineHelper::UpdateSprite("Props/nothing", icon);
    // The fallback is Gold, the sprite named in the layout, and not the 9 that was shown just
    // before.
    EXPECT_EQ(icon->GetSprite().Name(), "Gold");
    EXPECT_TRUE(Logged("未找到图片:Props/nothing"));
}

}  // namespace
}  // namespace gf
