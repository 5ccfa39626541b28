#pragma once

#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "support/GameTest.h"
#include "tables/GameEnums.h"

namespace gf {

// A player past the tutorial, in a village where no pop-up of its own is due.
class ScreenTest : public GameTest {
protected:
    ScreenTest() {
        Enter(Constant::StartScene);
        FinishTutorial();
        User().mIsCompleteFiveStar = true;
        Enter(Constant::MainScene);
    }

    template <typename Dialog>
    static Ref<Dialog> Open(const char* path, DialogParams parameters = {}) {
        DialogManager::Instance->CreateDialog(path, std::move(parameters));
        StepSeconds(0.5f);
        AwaitTaps();
        return DialogManager::Instance->FindDialog(path)->GetComponent<Dialog>();
    }

    // The first node of that name below the component; a bound node is named after its field.
    static Node& Part(const Component& owner, std::string_view name) { return *owner.GetNode().FindDescendant(name); }
    static Text& Label(const Component& owner, std::string_view name) {
        return *Part(owner, name).GetComponent<Text>();
    }
    static bool Says(std::string_view fragment) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->GetText().find(fragment) != std::string::npos;
        });
    }

    static MyCockInfo& AddCock(int cockID, int growth = 200) {
        const auto cock = std::make_shared<MyCockInfo>(*ApiHelper::BornCock(cockID, 0, 1, growth));
        User().GainCock(cock, GainCockPath::None);
        return *cock;
    }
};

}  // namespace gf
