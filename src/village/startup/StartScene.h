#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// Brings the game up behind the loading screen, and ends by showing the enter button.
class StartScene : public Component {
public:
    // The developer scene that the game was started on, if any: the enter button then opens the skill test bench.
    static inline std::string EnterScene;

    // Loads the first scene. Only a demo runs alone: any other needs the start scene's managers, and is sent there.
    static void Initialize(const std::string& scene);
    // Announces the arena to a returning player, once a day.
    static void OpenPropagabd(bool isHasSaveData);

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Routine StartInit();
    Routine PreloadRes();
    static void EntryGame();

    std::vector<std::string> mResourcesPathList;  // The folders to preload.
};

}  // namespace gf
