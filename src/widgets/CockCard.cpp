// How qualities and roosters are painted.

#include "widgets/CockCard.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/EngineHelper.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/roosters/StaticCock.h"

namespace gf {
namespace {

// A null image stands for a part the caller does not have and is skipped. The size is set after
// the sprite, as it comes from the new picture.
void ShowAtNativeSize(const std::string& resPath, Image* image) {
    if (!image) return;
    EngineHelper::UpdateSprite(resPath, image);
    image->SetNativeSize();
}

}  // namespace

// Takes a plain number, so that table values and -1 can both be passed. -1 shares the colour of
// Precious, and a number without a case gives white.
Color GameFunction::GetColorByQuality(int quality) {
    switch (quality) {
        case Code(CockQuality::Epic): return Color::FromRgb(0xff9921);
        case Code(CockQuality::Legend): return Color::FromRgb(0xff424b);
        case -1:
        case Code(CockQuality::Precious): return Color::FromRgb(0xffc878);
        case Code(CockQuality::Infrequent): return Color::FromRgb(0xeb64ff);
        case Code(CockQuality::Rare): return Color::FromRgb(0x2ae3ff);
        case Code(CockQuality::Great): return Color::FromRgb(0x37ff9b);
        default: return kWhite;
    }
}

void GameFunction::SetCockQuality(int quality, Image* image) {
    ShowAtNativeSize(fmt::format("EggQuality/eggQuality_{}", quality), image);
}

// Paints only the parts that are passed, so small cards can leave out the rest with null. An
// unknown ID returns before anything is touched, and the parts then keep their earlier look.
void GameFunction::SetCockInfo(int cockID, Image* frame, Image* icon, Text* name, Image* quality, Node* variantMark,
                               Node* mythMark) {
    const auto* species = StaticDataInterface::Cocks.GetCock(cockID);
    if (!species) return;
    ShowAtNativeSize(fmt::format("{}guanzi_{}", Constant::res_path_cock_bg, species->Quality), frame);
    ShowAtNativeSize(Constant::res_path_cock_icon + species->Model, icon);
    SetCockQuality(species->Quality, quality);
    if (name) {
        name->SetText(species->Name);
        name->SetColor(GetColorByQuality(species->Quality));
    }
    // Both marks are set on or off each time, so a card that is painted again loses the mark of
    // the rooster before.
    if (variantMark) variantMark->SetActive(species->Heterogeneous == Code(Heterogeneity::Heterogeneous));
    if (mythMark) mythMark->SetActive(species->Heterogeneous == Code(Heterogeneity::God));
}

// Turns a growth value into the path of its grade picture. The grade is the position, counted from
// 1, of the last threshold that growth reaches: with thresholds 10, 20 and 30, a growth of 25
// gives grade 2. A growth below the first threshold also gets grade 1, as does an empty list.
std::string GameFunction::GetCockPropertyQuality(float growth) {
    const auto thresholds = StaticDataInterface::Configs.GetIntArrayDataById("CockPropertyQuality");
    size_t grade = 1;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        // The loop does not stop at the first miss, so the thresholds must be in rising order for
        // the last match to be the highest.
        if (static_cast<float>(thresholds[i]) <= growth) grade = i + 1;
    }
    return fmt::format("CockGrowScore/zizhi_pingjia{}", grade);
}

}  // namespace gf
