// `gallery species` and `gallery clips` take pictures of the rooster art: every species, and each clip as a strip.
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

// A clip strip holds kColumns frames, so each clip fills exactly one row and a page of 35 cells
// holds seven clips. Changing kColumns changes both the grid and the number of frames sampled.
constexpr int kColumns = 5, kRows = 7;
constexpr float kRigScale = 0.42f;
constexpr std::string_view kRigFolder = "Prefab/CockUI";
constexpr const char* kClipModel = "Prefab/CockUI/jiangjun";

// An empty clip leaves the rig as its template poses it. Otherwise progress is the fraction of the
// clip's length to sample, from 0 to 1.
struct Cell {
    std::string rig, caption, clip;
    float progress = 0;
};

void Show(const Cell& cell, Vec2 feet, Node& page) {
    const Ref<Node> rig = Instantiate(Assets::LoadTemplate(cell.rig), &page);
    rig->SetWorldPosition(feet);
    rig->SetLocalScale(kRigScale);
    if (!cell.clip.empty()) {
        const Ref<Animator> animator = rig->GetComponent<Animator>();
        // The animator is switched off after the sample, so that it does not play on and change
        // the pose before the picture.
        animator->Sample(cell.clip, animator->ClipLength(cell.clip) * cell.progress);
        animator->SetEnabled(false);
    }
    const Ref<Text> caption = Node::Create("Caption", &page)->AddComponent<Text>();
    caption->GetNode().SetWorldPosition(feet - Vec2(0, 24));
    caption->SetText(cell.caption);
    caption->SetFontSize(24);
    caption->SetColor(kBlack);
}

void TakePages(Driver& driver, std::string_view name, const std::vector<Cell>& cells) {
    constexpr int kCellsPerPage = kColumns * kRows;
    const Vec2 pitch = kScreenSize / Vec2(kColumns, kRows);
    for (int first = 0; first < std::ssize(cells); first += kCellsPerPage) {
        const Ref<Node> page = Node::Create("Gallery");
        page->AddComponent<Canvas>();
        page->AddComponent<Image>()->SetSprite(Sprite::Load("Art/Kit/Backdrop"));
        for (int i = 0; i < kCellsPerPage && first + i < std::ssize(cells); ++i) {
            // Cells fill from the top left while y grows upward, hence the flipped row: cell 7
            // gets column 2 and row 5 from the bottom, so its feet stand 2.5 cell widths and 5.18
            // cell heights from the origin.
            const Vec2 place(i % kColumns, kRows - 1 - i / kColumns);
            Show(cells[first + i], (place + Vec2(0.5f, 0.18f)) * pitch, *page);
        }
        RunScriptLine(driver, fmt::format("shot {}", name));
        // Gone before the next page is built, so that no two pages overlap in a picture.
        page->Destroy();
    }
}

std::vector<Cell> SpeciesCells() {
    std::vector<Cell> cells;
    for (const std::string& rig : Assets::List(AssetKind::Xml, kRigFolder))
        cells.push_back({rig, rig.substr(kRigFolder.size() + 1)});
    return cells;
}

std::vector<Cell> ClipCells() {
    std::vector<Cell> cells;
    for (const std::string& clip : Assets::LoadTemplate(kClipModel)->GetComponent<Animator>()->ClipNames()) {
        for (int frame = 0; frame < kColumns; ++frame) {
            // Samples the middle of each fifth, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the clip. Only
            // the first frame carries the clip's name.
            cells.push_back({kClipModel, frame == 0 ? clip : "", clip, (static_cast<float>(frame) + 0.5f) / kColumns});
        }
    }
    return cells;
}

const ScriptCommand kGallery("gallery", [](Driver& driver, std::string_view subject) {
    if (subject != "species" && subject != "clips") throw PlaytestFailure("a gallery is of species or of clips");
    TakePages(driver, subject, subject == "species" ? SpeciesCells() : ClipCells());
});

}  // namespace
}  // namespace gf
