/*
 * Builds small scenes from XML and drives them with simulated pointer, key and wheel input, then
 * checks hits, events, text sizes, positions and drawn pixels. Show puts elements on a fresh
 * Canvas and steps frames so that layouts have run; Get finds a component below it by name.
 * Callbacks log into mHeard, whose order the tests compare. The last tests draw through an
 * offscreen Window and count its PicturesMade to see what was rasterised, and when.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

using testing::ElementsAre;

// Half of the 1080 by 1920 virtual screen; a node without an offset lies centred here.
const Vec2 kMiddle{540, 960};

class InterfaceTest : public EngineTest {
protected:
    void Show(const std::string& elements) {
        mCanvas = Build("<Canvas>" + elements + "</Canvas>");
        StepFrames();
    }
    template <typename T>
    Ref<T> Get(std::string_view name) const {
        // The node is used without a check, so name must exist below mCanvas.
        return mCanvas->FindDescendant(name)->GetComponent<T>();
    }

    // Of the pixel in the middle of what the window shows now.
    static uint32_t MiddleColor(Window& window) {
        const Bitmap picture = window.Capture();
        // Rows follow one another, so a 540 by 960 picture is read at 480 * 540 + 270 = 259470.
        // The mask drops the top byte and leaves the colour as 0xRRGGBB.
        return picture.pixels[picture.height / 2 * picture.width + picture.width / 2] & 0xffffff;
    }

    Ref<Node> mCanvas;
    std::vector<std::string> mHeard;
};

TEST_F(InterfaceTest, TheHitListRunsFrontToBackAndHonoursItsFilters) {
    Build(
        R"(<Node><Node name="near" z="-1" size="2 2" hit="true"/><Node name="far" z="1" size="2 2" hit="true"/></Node>)");
    // Later siblings lie in front, and the interface lies before the world. The clipped node, 900
    // wide around x 300, would reach the middle, but its Clip shows only 50 of it.
    Show(
        R"(<Node name="under" size="200 200" hit="true"/><Node name="over" size="200 200" hit="true"><Text text="字"/></Node>
            <Clip size="50 50" x="300"><Node name="clipped" size="900 900" hit="true"/></Clip>
            <OpacityGroup passPointer="true"><Node name="ghost" size="200 200" hit="true"/></OpacityGroup>
            <Node name="dying" size="200 200" hit="true"/>)");
    // No frame runs after this, so a destroyed node must leave the hit list at once.
    mCanvas->Find("dying")->Destroy();
    for (const Node* hit : Input::HitList(kMiddle)) mHeard.push_back(hit->Name());
    EXPECT_THAT(mHeard, ElementsAre("over", "under", "near", "far"));
}

// The hit test passes over what holds nothing that catches the pointer, so moving and copying catchers must not hide
// them.
TEST_F(InterfaceTest, ACatcherIsHitWhereverItIsMovedOrCopiedTo) {
    Show(R"(<Node name="from"><Node name="moved" size="200 200" hit="true"/></Node><Node name="to"/>
            <Node name="plain"><Node name="later" size="200 200"/></Node>)");
    const auto hits = [] {
        std::vector<std::string> names;
        for (const Node* hit : Input::HitList(kMiddle)) names.push_back(hit->Name());
        return names;
    };
    const Ref<Node> moved = mCanvas->Find("from/moved");
    moved->SetParent(mCanvas->Find("to").Get());
    mCanvas->Find("to")->SetSiblingIndex(0);
    moved->SetSiblingIndex(0);
    mCanvas->Find("plain/later")->SetCatchesPointer(true);
    // Asked without a frame in between. The node named "to" is now the first sibling and so the
    // rearmost, which puts "later", under "plain", in front of "moved".
    EXPECT_THAT(hits(), ElementsAre("later", "moved"));

    // Copied while moved still catches the pointer, so the copy keeps catching after moved is
    // turned off.
    Instantiate(*moved, mCanvas->Find("from").Get())->SetName("copy");
    moved->SetCatchesPointer(false);
    mCanvas->Find("plain")->Destroy();
    StepFrames();
    EXPECT_THAT(hits(), ElementsAre("copy"));
}

TEST_F(InterfaceTest, ADragStaysWithItsNodeAndReleaseComesBeforeClickAndEnd) {
    Show(R"(<OpacityGroup name="pad" size="400 400" hit="true"/>)");
    const std::pair<UiEvent, const char*> events[] = {{UiEvent::Down, "down"},   {UiEvent::BeginDrag, "begin"},
                                                      {UiEvent::Drag, "drag"},   {UiEvent::Up, "up"},
                                                      {UiEvent::Click, "click"}, {UiEvent::EndDrag, "end"}};
    for (const auto& [event, name] : events) {
        Get<OpacityGroup>("pad")->Listen(event, [this, name = name](const Pointer&) { mHeard.emplace_back(name); });
    }
    Drag(kMiddle, kMiddle + Vec2(100, 0), 1);
    EXPECT_THAT(std::exchange(mHeard, {}), ElementsAre("down", "begin", "drag", "up", "click", "end"));
    // The pad reaches 200 from the middle. A release at 100 is still on it and clicks; one at 500
    // is off it, so the click is missing but the drag still ends.
    Drag(kMiddle, kMiddle + Vec2(500, 0), 1);
    EXPECT_THAT(mHeard, ElementsAre("down", "begin", "drag", "up", "end"));
}

TEST_F(InterfaceTest, AListScrollsByDragAndWheelWithoutClickingItsButtons) {
    Show(R"(<ScrollView name="list" size="400 400"><Column anchor="fill-top" pivot="top" grow="true">
              <Node repeat="10" name="row$i" class="Button" size="400 200"/></Column></ScrollView>)");
    Get<Button>("row1")->Clicked().Add([this] { mHeard.emplace_back("clicked"); });
    const Ref<ScrollView> list = Get<ScrollView>("list");
    Tap(kMiddle - Vec2(0, 100));
    // Starts on row1, whose middle lies 100 below the list's, and moves 200 up. The row travels
    // with the pointer and is still under it at release, so only the drag itself keeps it from a
    // second click.
    Drag(kMiddle - Vec2(0, 100), kMiddle + Vec2(0, 100));
    EXPECT_THAT(mHeard, ElementsAre("clicked"));
    // 1 is the top and 0 the bottom, so scrolling down makes the value fall.
    const float released = list->NormalizedPosition().y;
    StepSeconds(3);
    EXPECT_LT(released, 1);
    EXPECT_LT(list->NormalizedPosition().y, released) << "it coasts on";
    Input::PushWheel({0, -100});
    StepFrames();
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001);
}

TEST_F(InterfaceTest, TheOldToggleReportsOffBeforeTheNewOneReportsOn) {
    Show(
        R"(<ToggleGroup><Toggle name="a" on="true" size="100 100" x="-200"/><Toggle name="b" size="100 100"/></ToggleGroup>)");
    for (const std::string name : {"a", "b"}) {
        Get<Toggle>(name)->Changed().Add(
            [this, name] { mHeard.push_back(name + (Get<Toggle>(name)->IsOn() ? " on" : " off")); });
    }
    Tap(kMiddle);
    // A tap on the toggle that is already on changes nothing and so reports nothing.
    Tap(kMiddle);
    EXPECT_THAT(mHeard, ElementsAre("a off", "b on"));
}

TEST_F(InterfaceTest, AnInputTakesComposedAndPastedTextAndKeepsTheKeys) {
    Show(
        R"(<TextInput name="input" size="600 100" inputText="#label" maxLength="5"><Text id="label" rich="false"/></TextInput>)");
    Tap(kMiddle);
    Input::PushComposition("jin");
    Input::PushKey(Key::J, true);
    StepFrames();
    EXPECT_EQ(Get<Text>("label")->GetText(), "jin");
    // A key pressed while the input is being typed in is kept from whoever else asks Input.
    EXPECT_FALSE(Input::IsKeyHeld(Key::J));
    Input::PushText("金\n村");
    Input::PushKey(Key::Left, true);
    // The line break was dropped, and Left put the caret between 金 and 村. Of these four characters
    // only three fit under maxLength 5, with 🐓 counting as one; Backspace then takes the last of
    // them, 了.
    Input::PushText("羽🐓了了");
    Input::PushKey(Key::Backspace, true);
    StepFrames();
    EXPECT_EQ(Get<TextInput>("input")->GetText(), "金羽🐓村");
}

TEST_F(InterfaceTest, TextWrapsBeforeItShrinksAndTagsTakeNoRoom) {
    Show(
        R"(<Text name="plain" text="金羽村" fontSize="40"/><Text name="rich" text="金&lt;color=red>羽&lt;/color>村" fontSize="40"/>
            <Text name="clauses" text="一二三，四五六七八" fontSize="40" width="330"/>
            <Text name="halves" text="一二三四五六七八" fontSize="40" width="290"/>
            <Text name="wrapped" align="Left" text="一二三四，五" fontSize="40" width="165"/>
            <Text name="shrunk" text="一二三四五" fontSize="40" size="165 50"/>)");
    EXPECT_EQ(Get<Text>("rich")->Bounds(), Get<Text>("plain")->Bounds());
    // Each character is 40 wide. Nine make 360, too wide for 330, so the lines are 160 and 200;
    // filling the first line would have made it 320.
    EXPECT_NEAR(Get<Text>("clauses")->Bounds().Size().x, 200, 1) << "centred lines part after the comma";
    EXPECT_NEAR(Get<Text>("halves")->Bounds().Size().x, 160, 1) << "or else in the middle";
    // Four characters, 160, would fit into 165, but a line may not begin with the comma, so both
    // lines hold three: 120.
    EXPECT_NEAR(Get<Text>("wrapped")->Bounds().Size().x, 120, 1) << "the comma takes 四 with it to the second line";
    EXPECT_LT(Get<Text>("shrunk")->Bounds().Size().y, 50);
    EXPECT_FALSE(Get<Text>("shrunk")->Overflows());
    // Plain text shows the tag as written, so it is wider than the three characters' 120.
    Get<Text>("rich")->SetText(Text::Plain("<color=red>"));
    EXPECT_GT(Get<Text>("rich")->Bounds().Size().x, 120);
}

TEST_F(InterfaceTest, ARowClosesUpOverAHiddenChildUnlessItKeepsItsPlace) {
    Show(
        R"(<Row name="closing" justify="End" size="300 100"><Node name="a" size="100 100"/><Node name="b" size="100 100"/>
              <Node name="c" size="100 100"/></Row>
            <Row name="keeping" justify="End" keep="true" size="300 100"><Node name="a" size="100 100"/>
              <Node name="b" size="100 100"/><Node name="c" size="100 100"/></Row>)");
    for (const char* row : {"closing", "keeping"}) mCanvas->Find(row)->Find("b")->SetActive(false);
    StepFrames();
    // Pushed to the end, a and c fill the right 200 of the 300, and a's middle is at 0. With b's
    // place kept, a stays at -100.
    EXPECT_EQ(mCanvas->Find("closing")->Find("a")->LocalPosition().x, 0);
    EXPECT_EQ(mCanvas->Find("keeping")->Find("a")->LocalPosition().x, -100);
}
// A layout finds once what each child is to it, and must find it again when that changes.
TEST_F(InterfaceTest, ARowFollowsAChildThatComesLooseOrJoinsAgainOrIsReplaced) {
    Show(R"(<Row name="row" size="300 100"><Node name="a" size="100 100"/><Node name="b" size="100 100"/></Row>)");
    const Ref<Node> row = mCanvas->Find("row");
    const Ref<Node> a = row->Find("a"), b = row->Find("b");
    const auto xOfB = [&b] { return b->LocalPosition().x; };
    EXPECT_EQ(xOfB(), 50);

    const Ref<Floating> loose = a->AddComponent<Floating>();
    StepFrames();
    EXPECT_EQ(xOfB(), 0) << "a floats";
    loose->DestroyComponent();
    StepFrames();
    EXPECT_EQ(xOfB(), 50) << "a is placed again";

    a->Destroy();
    // c takes a's place in the same frame, so the row has two children before and after; a layout
    // that compared only their number would not notice.
    Build(R"(<Floating name="c" size="100 100"/>)", row.Get())->SetSiblingIndex(0);
    StepFrames();
    EXPECT_EQ(xOfB(), 0) << "in a's place, c floats";
}

TEST_F(InterfaceTest, TheWindowDrawsTheWorldByDepthUnderTheInterfaceAndFitsTheScreen) {
    Build(R"(<Node><Camera background="#00ff00"/><SpriteRenderer solid="true" color="#ff0000" size="8 8" z="-1"/>
             <SpriteRenderer solid="true" color="#000000" size="8 8"/></Node>)");
    Show(R"(<Image solid="true" color="#0000ff" size="400 400" fill="0.25" fillFrom="Clockwise"/>)");
    const Bitmap picture = Window({.width = 600, .height = 480, .offscreen = true}).Capture();
    const auto colorAt = [&picture](int x, int y) { return picture.pixels[y * picture.width + x] & 0xffffff; };
    // The 1080 by 1920 screen fits a height of 480 at a quarter of its size, 270 wide, from x 165
    // to 435. The image is 100 pixels wide around (300, 240), and the quarter that is filled is
    // the upper right one: (320, 220) is in it, while (280, 220) shows the red sprite, whose
    // smaller z puts it in front of the black.
    EXPECT_EQ(colorAt(320, 220), 0x0000ff);
    EXPECT_EQ(colorAt(280, 220), 0xff0000);
    EXPECT_EQ(colorAt(300, 20), 0x00ff00);
    EXPECT_NE(colorAt(20, 20), 0x00ff00) << "beside the virtual screen";
}

TEST_F(InterfaceTest, ANodeThatIsNotDrawnLivesOnButShowsNothingAndMakesNoPictures) {
    Assets::AddText(AssetKind::Picture, "Test/Covered",
                    R"(<svg width="64" height="64"><rect width="64" height="64" fill="#ff0000"/></svg>)");
    Show(R"(<Image name="Covered" sprite="Test/Covered" size="1080 1920"/>)");
    const Ref<Node> covered = mCanvas->FindDescendant("Covered");
    covered->SetDrawn(false);
    Window window({.width = 540, .height = 960, .offscreen = true});
    EXPECT_NE(MiddleColor(window), 0xff0000u);
    EXPECT_EQ(window.PicturesMade(), 0);
    EXPECT_TRUE(covered->IsActiveInHierarchy());

    covered->SetDrawn(true);
    EXPECT_EQ(MiddleColor(window), 0xff0000u);
    EXPECT_EQ(window.PicturesMade(), 1);
}

// The walk of the scene passes over what has shown that it paints nothing: it must still take in what comes later, and
// let go of what leaves.
TEST_F(InterfaceTest, TheWalkTakesInWhatComesToANodeThatPaintedNothingAndLetsGoOfWhatLeaves) {
    Assets::AddText(AssetKind::Picture, "Test/Red",
                    R"(<svg width="64" height="64"><rect width="64" height="64" fill="#ff0000"/></svg>)");
    Show(R"(<Node name="Spot" size="1080 1920"><Row/></Node>)");
    const Ref<Node> spot = mCanvas->FindDescendant("Spot");
    Window window({.width = 540, .height = 960, .offscreen = true});
    EXPECT_NE(MiddleColor(window), 0xff0000u);
    // Repeated on purpose: the first walk finds that Spot paints nothing, the second already knows
    // it, and only then does the image come.
    EXPECT_NE(MiddleColor(window), 0xff0000u);

    const Ref<Image> image = spot->AddComponent<Image>();
    image->SetSprite(Sprite::Load("Test/Red"));
    EXPECT_EQ(MiddleColor(window), 0xff0000u) << "a component that comes";
    image->DestroyComponent();
    StepFrames();
    EXPECT_NE(MiddleColor(window), 0xff0000u) << "one that has gone";
    Build(R"(<Image sprite="Test/Red" size="1080 1920"/>)", spot.Get());
    EXPECT_EQ(MiddleColor(window), 0xff0000u) << "a child that comes";
}

TEST_F(InterfaceTest, WhatWasPreparedShowsWithoutRasterisingAsItGrowsIn) {
    // A picture of its own for each use, so that none is ready merely because another sprite had
    // it made.
    for (const std::string name : {"Near", "Spark", "Far", "Late"}) {
        Assets::AddText(AssetKind::Picture, "Test/" + name,
                        R"(<svg width="64" height="64"><circle cx="32" cy="32" r="30" fill="#f80"/></svg>)");
    }
    Assets::AddText(AssetKind::Xml, "Test/Burst", R"(<Node><SpriteRenderer sprite="Test/Near" size="2 2"/>
        <Particles sprite="Test/Spark" size="0.4 0.6" burst="9" life="1 2" speed="1 2"/></Node>)");
    const Ref<Node> arena = Build(R"(<Node><Camera/><Node name="Hidden" active="false">
                                       <SpriteRenderer sprite="Test/Far" size="3 3"/></Node></Node>)");
    Window window({.width = 600, .height = 480, .offscreen = true});
    window.BuildDrawList();
    const Ref<Node> burst = Assets::LoadTemplate("Test/Burst");
    // The burst is still a template outside the scene, so it is prepared as it would look under
    // arena; the call after it covers arena with its inactive child.
    window.Prepare(*burst, *arena);
    window.Prepare(*arena);
    const int prepared = window.PicturesMade();

    const Ref<Node> copy = Instantiate(burst, arena.Get());
    const Ref<Node> hidden = arena->FindDescendant("Hidden");
    hidden->SetActive(true);
    for (const float scale : {0.1f, 0.3f, 0.6f, 1.0f}) {
        copy->SetLocalScale(scale);
        StepFrames();
        window.BuildDrawList();
    }
    EXPECT_EQ(window.PicturesMade(), prepared);
    Build(R"(<SpriteRenderer sprite="Test/Late" size="2 2"/>)", arena.Get());
    StepFrames();
    window.BuildDrawList();
    EXPECT_EQ(window.PicturesMade(), prepared + 1) << "what was not prepared is rasterised as it shows";
}

// A badge's frame waits shrunk to nothing until it pops in, on a screen that was prepared while it waited.
TEST_F(InterfaceTest, WhatWaitsShrunkToNothingIsPreparedForEachSizeThatItPopsInThrough) {
    Assets::AddText(AssetKind::Picture, "Test/Frame",
                    R"(<svg width="64" height="64"><rect width="64" height="64" rx="8" fill="#f80"/></svg>)");
    // At scale 0 the frame covers no pixels, so its present size says nothing about the pictures
    // it will need.
    Show(
        R"(<Node name="Badge" size="200 200"><Image name="Frame" sprite="Test/Frame" size="200 200" scale="0"/></Node>)");
    Window window({.width = 540, .height = 960, .offscreen = true});
    window.BuildDrawList();
    window.Prepare(*mCanvas);
    const int prepared = window.PicturesMade();
    EXPECT_GT(prepared, 0);

    const Ref<Node> frame = mCanvas->FindDescendant("Frame");
    // Overshoots to 1.2 before it settles, so the prepared pictures must serve sizes above the
    // resting one.
    for (const float scale : {0.05f, 0.1f, 0.3f, 0.6f, 1.0f, 1.2f, 1.0f}) {
        frame->SetLocalScale(scale);
        StepFrames();
        window.BuildDrawList();
    }
    EXPECT_EQ(window.PicturesMade(), prepared);
}

}  // namespace
}  // namespace gf
