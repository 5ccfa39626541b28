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

    // The scene to load when the game is asked to begin with `firstScene`: the start scene, unless that is a demo,
    // which runs alone.
    static std::string Initialize(const std::string& firstScene);

    void Describe(Fields& fields) override;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Announces the arena to a returning player, once a day.
    static void OpenPropagabd(bool isHasSaveData);
    // Chooses the language of the texts: the player's stored choice, or else the system's.
    static void CheckLanguage();

protected:
    void Start() override;

private:
    Routine StartInit();
    Routine PreloadRes();
    static void EntryGame();

    std::vector<std::string> mResourcesPathList;  // The folders to preload.
};

}  // namespace gf
