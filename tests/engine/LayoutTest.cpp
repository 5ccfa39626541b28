/*
 * Loads layouts, records and pictures from texts registered with Assets::AddText and checks what
 * was built, or the message of the AssetError. Form is the component that the layouts fill in,
 * bind to and call: its fields come through Describe and its handlers log into pressed. Charm
 * plays the same part for records that contain records. Added texts overlay the real assets, and
 * RestoreTexts takes them away again.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Picture.h"
#include "engine/assets/XmlFile.h"
#include "engine/data/Fields.h"
#include "engine/scene/Event.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Neither a component nor a record: it sits inside Form's list, so a copy of the form must
// redirect a reference and an event held one level down.
struct Step {
    void Describe(Fields& fields) { GF_FIELDS(fields, mTarget, mOnEnd); }

    Ref<Node> mTarget;
    Event mOnEnd;
};

struct Form : Component {
    void Describe(Fields& fields) override {
        GF_FIELDS(fields, mTitle, mStars, mSteps, mCount, mPrefab);
        GF_HANDLER(fields, Press);
        // The words listed here are the ones that a layout may pass, which lets a misspelled one
        // be refused while the layout loads.
        GF_HANDLER(fields, Turn, "left", "right");
        GF_HANDLER(fields, Pick);
        GF_HANDLER(fields, Switch);
        GF_HANDLER(fields, Reset);
    }
    void Press(const std::string& button) { pressed.push_back(button); }
    void Turn(const std::string& side) { pressed.push_back(side); }
    void Pick(int index) { pressed.push_back(std::to_string(index)); }
    void Switch(bool on) { pressed.push_back(on ? "on" : "off"); }
    void Reset() { pressed.clear(); }

    Ref<Text> mTitle;
    std::vector<Ref<Image>> mStars;
    std::vector<Step> mSteps;
    int mCount = 0;
    Ref<Node> mPrefab;
    std::vector<std::string> pressed;
};

struct Charm : Record {
    void Describe(Fields& fields) override { GF_FIELDS(fields, mPower, mChildren); }

    float mPower = 1;
    std::vector<std::shared_ptr<const Charm>> mChildren;
};

class LayoutTest : public EngineTest {
protected:
    LayoutTest() {
        Register<Form>();
        Register<Charm>();
    }

    // Catches only an AssetError; any other exception passes on and fails the test.
    static std::string ErrorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(LayoutTest, TemplatesTakeParametersSlotsAndOverrides) {
    Assets::AddText(AssetKind::Xml, "Test/Frame", R"(<Template title="" titleBind="" icon="">
        <Node size="100 100" x="5"><Text text="$title!" bind="$titleBind"/><Image if="$icon"/><Node name="body"><Slot/></Node></Node>
      </Template>)");
    // Paths ignore case. The empty icon leaves the Image out, so the root keeps two children, the
    // text and body, and width replaces only the first number of the size.
    const Ref<Node> root = Build(R"(<Use template="test/frame" class="Form" title="喂养" titleBind="mTitle" width="300">
        <Image repeat="3" name="Star$n" bind="mStars"/></Use>)");
    const Ref<Form> form = root->GetComponent<Form>();
    EXPECT_EQ(form->mTitle->GetText(), "喂养!");
    EXPECT_EQ(root->Size(), Vec2(300, 100));
    EXPECT_EQ(root->ChildCount(), 2);
    ASSERT_EQ(form->mStars.size(), 3);
    // $n counts from 1, so index 2 holds Star3.
    EXPECT_EQ(&form->mStars[2]->GetNode(), root->Find("body/Star3"));
}

TEST_F(LayoutTest, AListOfReferencesCanBeOverridden) {
    // #missing names nothing, so the load succeeds only if the override replaces the list before
    // its references are resolved.
    Assets::AddText(AssetKind::Xml, "Test/Rated", R"(<Node><Add class="Form" mStars="#missing"/></Node>)");
    const Ref<Node> root = Build(R"(<Use template="Test/Rated" mStars="#a #b"><Image id="a"/><Image id="b"/></Use>)");
    EXPECT_THAT(root->GetComponent<Form>()->mStars, testing::ElementsAreArray(root->GetComponentsInChildren<Image>()));
}

TEST_F(LayoutTest, ACopysReferencesAndEventsPointIntoTheCopy) {
    const Ref<Node> original = Build(R"(<Form id="form" mPrefab="Art/Kit/Star">
        <mSteps><Item mTarget="#ok" mOnEnd="#form.Press step"/></mSteps>
        <Node id="ok" click="Press ok; Press twice"/></Form>)");
    const Ref<Form> copy = Instantiate(original->GetComponent<Form>());
    // The step's target in the copy is the copied button, whose one click attribute holds two
    // calls, parted by a semicolon.
    copy->mSteps[0].mTarget->GetComponent<Button>()->Clicked().Raise();
    copy->mSteps[0].mOnEnd.Raise();
    EXPECT_THAT(copy->pressed, ElementsAre("ok", "twice", "step"));
    EXPECT_TRUE(original->GetComponent<Form>()->pressed.empty());
    // The template lies outside the copied tree, so the copy refers to the same one.
    EXPECT_EQ(copy->mPrefab, Assets::LoadTemplate("Art/Kit/Star"));
}

TEST_F(LayoutTest, EveryMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "no class or kit template Nonsense"},
        {"<Node colour='red'/>", "field colour"},
        {"<Form mCount='many'/>", "mCount"},
        {"<Image sprite='Art/Missing'/>", "Art/Missing"},
        {"<Node bind='mTitle'/>", "mTitle"},
        {"<Node click='Shout'/>", "no handler Shout"},
        {"<Node click='Turn lfet'/>", "Turn takes no word lfet"},
        {"<Form mPrefab='#nobody'/>", "#nobody"},
        {"<Node style='gaudy'/>", "no style gaudy"},
        {"<Text text='$price'/>", "$price"},
        {"<Use template='Test/Missing'/>", "Test/Missing"},
        {"<Node x=1/>", "attribute"},
    };
    for (const auto& [element, complaint] : cases) {
        // Two line breaks after the opening tag put the element on the third line, which is the
        // one that the message must name.
        const auto build = [element = element] { Build(fmt::format("<Form>\n\n{}\n</Form>", element)); };
        EXPECT_THAT(ErrorOf(build), AllOf(HasSubstr("Test/Layout"), HasSubstr(".xml:3: "), HasSubstr(complaint)));
    }
    // The control: a listed word loads, so Turn lfet was refused for its word.
    EXPECT_EQ(ErrorOf([] { Build("<Form><Node click='Turn left'/></Form>"); }), "no error");
    Assets::AddText(AssetKind::Xml, "Test/Loop", "<Node><Use template='Test/Loop'/></Node>");
    EXPECT_THAT(ErrorOf([] { Assets::LoadTemplate("Test/Loop"); }), HasSubstr("uses itself"));
}

// The assets check asks this of a handler bound with a word, to report one that reads it but lists no words.
TEST_F(LayoutTest, AHandlerTakesTextWhenItReadsAStringOrANumber) {
    Form form;
    const Fields fields = Fields::Of(form);
    // Switch reads a bool and Reset nothing, so neither takes text; an unknown name gives false
    // and no exception.
    const std::pair<const char*, bool> cases[] = {
        {"Press", true}, {"Turn", true}, {"Pick", true}, {"Switch", false}, {"Reset", false}, {"Missing", false},
    };
    for (const auto& [handler, takesText] : cases) EXPECT_EQ(fields.TakesText(handler), takesText) << handler;
}

// The revive offer's test stands a bare dialog in at the offer's real path; the tests after it must meet the real one.
TEST_F(LayoutTest, AStandInAtARealPathLastsUntilTheTextsAreRestored) {
    constexpr std::string_view kPath = "UI/Battle/BattleRebornDialog";
    const std::optional<std::string> real = Assets::Read(AssetKind::Xml, kPath);
    ASSERT_TRUE(real);
    Assets::AddText(AssetKind::Xml, kPath, "<Node name='StandIn'/>");
    Assets::AddText(AssetKind::Xml, kPath, "<Node name='SecondStandIn'/>");
    EXPECT_EQ(Assets::LoadTemplate(kPath)->Name(), "SecondStandIn");
    Assets::AddText(AssetKind::Xml, "Test/Fresh", "<Node/>");

    Assets::RestoreTexts();
    EXPECT_EQ(Assets::Read(AssetKind::Xml, kPath), real);
    EXPECT_STREQ(XmlFile::Load(AssetKind::Xml, kPath)->Root().name(), "Dialog");
    EXPECT_FALSE(Assets::Exists(AssetKind::Xml, "Test/Fresh"));
}

TEST_F(LayoutTest, RecordsAreSharedByPathAndMayNotContainThemselves) {
    Assets::AddText(AssetKind::Xml, "Test/Small", "<Charm/>");
    Assets::AddText(AssetKind::Xml, "Test/Big",
                    "<Charm><mChildren><Item value='Test/Small'/><Charm mPower='2.5'/></mChildren></Charm>");
    Assets::AddText(AssetKind::Xml, "Test/Ring", "<Charm mChildren='Test/Ring'/>");
    const auto big = Assets::LoadRecord<Charm>("Test/Big");
    ASSERT_EQ(big->mChildren.size(), 2);
    // Compares pointers: an Item's path and a load in other letter case give one shared record.
    EXPECT_EQ(big->mChildren[0], Assets::LoadRecord<Charm>("TEST/small"));
    EXPECT_EQ(big->mChildren[1]->mPower, 2.5f);
    EXPECT_THAT(ErrorOf([] { Assets::LoadRecord("Test/Ring"); }), HasSubstr("contains itself"));
}

TEST_F(LayoutTest, PicturesUseEachOtherInTheirOwnColours) {
    Assets::AddText(
        AssetKind::Picture, "Test/Parts",
        R"svg(<svg width="9" height="9"><circle id="dot" fill="var(--main)" stroke="var(--edge, #123)"/></svg>)svg");
    Assets::AddText(AssetKind::Picture, "Test/Red",
                    R"(<svg width="9" height="9" style="--main:#f00"><use href="Test/Parts#dot"/></svg>)");
    // --main comes from the picture that uses the part, and --edge, which neither picture sets,
    // falls back to #123. Expanded by itself the part has no --main and fails.
    EXPECT_THAT(ExpandSvg(Sprite::Load("Test/Red").Source()), HasSubstr(R"(<circle fill="#f00" stroke="#123"/>)"));
    EXPECT_THAT(ErrorOf([] { ExpandSvg(Sprite::Load("Test/Parts").Source()); }),
                HasSubstr("Test/Parts.svg:1: nothing sets --main"));
}

}  // namespace
}  // namespace gf
