/*
 * Builds pieces of the shared interface kit on a bare canvas and checks that their pictures
 * resolve and that their tabs react to taps.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Toggle.h"
#include "framework/FrameworkModule.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

class KitTest : public EngineTest {
protected:
    KitTest() { RegisterFrameworkModule(); }

    static Ref<Node> Show(const std::string& layout) {
        const Ref<Node> canvas = Build("<Canvas>" + layout + "</Canvas>");
        StepSeconds(1);
        return canvas;
    }
};

TEST_F(KitTest, SharedPicturesResolveTheirPartsAndShadows) {
    const std::vector<std::string> paths = Assets::List(AssetKind::Picture, "Art/Icon");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // A leftover "url(Art/" would be a reference to another picture that was not expanded.
        EXPECT_EQ(ExpandSvg(Sprite::Load(path).Source()).find("url(Art/"), std::string::npos) << path;
    }
}

TEST_F(KitTest, TabsAnswerTapsUnlessADialogCoversThem) {
    const Ref<Node> canvas = Show(R"(<Use template="Showcase/KitPage"/>
                                     <Use name="Cover" template="Showcase/KitDialog"/>)");
    const auto tabs = canvas->GetComponentsInChildren<Toggle>();
    // Must stop the test here, since tabs[1] is used below.
    ASSERT_GE(tabs.size(), 2u);

    // The dialog comes after the page in the canvas, so it lies on top and takes the tap.
    Tap(tabs[1]->GetNode());
    EXPECT_FALSE(tabs[1]->IsOn());

    canvas->Find("Cover")->SetActive(false);
    Tap(tabs[1]->GetNode());
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_FALSE(tabs[0]->GetNode().Find("On")->IsActiveInHierarchy());
    EXPECT_TRUE(tabs[1]->GetNode().Find("On")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace gf
