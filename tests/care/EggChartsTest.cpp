#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "framework/dialogs/NoticeDialog.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

class EggChartsTest : public ScreenTest {
protected:
    // Of every egg that the dialog pictures, the qualities on the badges that share its card.
    static std::map<int, std::vector<int>> QualitiesBesideEggs(const Component& dialog) {
        std::map<int, std::vector<int>> shown;
        for (const auto& picture : dialog.GetNode().GetComponentsInChildren<Image>()) {
            const std::optional<int> egg = NumberAfter(*picture, "egg_");
            if (!egg) continue;
            auto& qualities = shown[*egg];
            for (const auto& badge : picture->GetNode().Parent()->GetComponentsInChildren<Image>()) {
                if (const auto quality = NumberAfter(*badge, "eggQuality_")) qualities.push_back(*quality);
            }
        }
        return shown;
    }

private:
    // The number at the end of a shown picture whose name starts with `prefix`.
    static std::optional<int> NumberAfter(const Image& image, std::string_view prefix) {
        const std::string name = image.GetSprite().Name();
        if (!image.GetNode().IsActiveInHierarchy() || !name.starts_with(prefix)) return std::nullopt;
        return std::stoi(name.substr(prefix.size()));
    }
};

// The badges beside an egg are read as what hatches from it, so they must be what the egg table can give: the egg
// list shows every quality, and the slingshot chart the best, which is the egg's own id.
TEST_F(EggChartsTest, TheSlingshotChartAndTheEggListShowJustWhatEachEggCanHatch) {
    User().mCatchLevel = StaticDataInterface::Catch.mDatas.back().Level;
    const auto everyQuality = [](int egg) { return StaticDataInterface::Egg.GetHatchQualities(egg); };
    const struct {
        const char* dialog;
        size_t eggs;
        std::function<std::vector<int>(int)> expected;
    } charts[] = {{Constant::SlingShotTip, 6, [](int egg) { return std::vector{egg}; }},
                  {Constant::CatchUnlockCockDialog, StaticDataInterface::Egg.mDatas.size(), everyQuality}};
    for (const auto& chart : charts) {
        const auto shown = QualitiesBesideEggs(*Open<NoticeDialog>(chart.dialog));
        EXPECT_EQ(shown.size(), chart.eggs) << chart.dialog;
        for (const auto& [egg, qualities] : shown) {
            EXPECT_THAT(qualities, testing::UnorderedElementsAreArray(chart.expected(egg)))
                << chart.dialog << ", egg " << egg;
            EXPECT_THAT(everyQuality(egg), testing::Contains(egg)) << "egg " << egg;
        }
        DialogManager::Instance->DestroyDialog(chart.dialog);
    }
}

}  // namespace
}  // namespace gf
