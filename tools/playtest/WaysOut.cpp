/*
 * Picks the screen in front, sorts the interactable buttons in it into four groups, and joins the
 * groups into one list. FindFront also names the nodes whose components count as the screen's own,
 * and Collect compares the targets of a button's bindings with them.
 */
#include "playtest/WaysOut.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/Button.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "playtest/Selector.h"

namespace gf {
namespace {

struct Front {
    Ref<Node> root;
    // The nodes whose components handle the screen's own buttons.
    std::vector<const Node*> owners;
};

Front FindFront() {
    if (const std::vector<Ref<Node>> question = Select("Pop > PopRoot"); !question.empty()) {
        const Ref<Node> pop = question.front()->Parent();
        return {pop, {pop.Get()}};
    }
    if (const std::vector<Ref<BaseDialog>> dialogs = DialogManager::Instance->Stack(); !dialogs.empty()) {
        const Ref<Node> dialog = &dialogs.front()->GetNode();
        return {dialog, {dialog.Get()}};
    }
    // A scene's own buttons are handled by the components at its top.
    const Ref<Node> scene = Select("SceneLayer").front();
    Front front{scene, {}};
    for (int i = 0; i < scene->ChildCount(); ++i) front.owners.push_back(scene->Child(i).Get());
    return front;
}

struct Buttons {
    std::vector<Ref<Node>> kit, own, mask, held;
};

void Collect(const Ref<Node>& node, const Front& front, Buttons& buttons) {
    if (!node->IsActive()) return;
    // A button that cannot be pressed is passed over, but the nodes below it are still searched.
    if (Button* button = node->GetComponent<Button>(); button && button->IsInteractable()) {
        const auto isOwn = [&front](const Event::Binding& binding) {
            // A binding without a target cannot be compared, and does not make the button the
            // screen's own.
            return binding.target && std::ranges::count(front.owners, &binding.target->GetNode()) > 0;
        };
        // Names are tested before handlers, so a Close that the screen handles itself still lands
        // in the first group.
        if (node->Name() == "Close" || node->Name() == "Back") {
            buttons.kit.push_back(node);
        } else if (node->Name() == "Outside") {
            buttons.mask.push_back(node);
        } else if (std::ranges::any_of(button->Clicked().Bindings(), isOwn)) {
            buttons.own.push_back(node);
        } else {
            buttons.held.push_back(node);
        }
    }
    for (int i = 0; i < node->ChildCount(); ++i) Collect(node->Child(i), front, buttons);
}

}  // namespace

std::vector<Ref<Node>> WaysOut() {
    const Front front = FindFront();
    Buttons buttons;
    Collect(front.root, front, buttons);
    // With Close in kit, No and Yes in own, and Outside in mask, the result is Close, Yes, No,
    // Outside. The other groups stay in tree order; empty ones add nothing, so the list may be
    // empty.
    std::vector<Ref<Node>> ways = std::move(buttons.kit);
    // A row ends with the button that goes on: a question's yes after its no, a result's confirmation after its offers.
    std::ranges::move(buttons.own | std::views::reverse, std::back_inserter(ways));
    std::ranges::move(buttons.mask, std::back_inserter(ways));
    std::ranges::move(buttons.held, std::back_inserter(ways));
    return ways;
}

}  // namespace gf
