/*
 * Stages each named layout in turn in an otherwise empty game, lets it animate for `after` seconds
 * and captures the window, then saves all the captures together as one sheet.
 */
#include "playtest/Driver.h"
#include "playtest/Stage.h"

namespace gf {
namespace {

bool View(const ToolArguments& arguments, ToolReport& report) {
    Driver driver(arguments);
    driver.StartEmpty();
    std::vector<Bitmap> pictures;
    for (const std::string& path : arguments.words) {
        const Ref<Node> stage = StageLayout(path);
        driver.Wait(std::stof(arguments.options.at("after")));
        pictures.push_back(driver.GetWindow().Capture());
        stage->Destroy();
        // Lets the game run a step without the old layout before the next one is staged.
        driver.Step();
        ++report["layouts"];
    }
    Bitmap::Sheet(pictures, 4).SavePng(arguments.options.at("out"));
    return true;
}

const ToolCommand kView("view", "Draw each LAYOUT or picture as it is written",
                        {{"out", "view.png", "The sheet to write"},
                         {"after", "0.1", "Seconds of animation to let pass"}},
                        View);

}  // namespace
}  // namespace gf
