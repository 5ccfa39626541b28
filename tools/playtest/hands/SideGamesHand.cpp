// Script commands:
//   tiles pick N | lose | win [DEALS]   picks N cards that do not match; loses; plays, dealing again, until it wins
//   mora win | lose | draw              peeks at the egg's hand, and plays the card that gives that result
#include "playtest/hands/SideGamesHand.h"

#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "minigames/mora/MoraDialog.h"
#include "minigames/tiles/CardItem.h"
#include "minigames/tiles/CockAndCockDialog.h"
#include "minigames/tiles/SlotMgr.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

// How much the hand wants a card, given how many of its type are in the bar and how many can be picked.
using Taste = int (*)(int inBar, int pickable, int freeSlots);

int Careful(int inBar, int pickable, int freeSlots) {
    const bool completes = inBar + pickable >= 3 && 3 - inBar <= freeSlots;
    return completes ? 10 + inBar : inBar + pickable;
}

int Reckless(int inBar, int, int) {
    return -inBar;
}

template <typename T>
T& TheOpen() {
    const std::vector<Ref<T>> found = Scenes::FindComponents<T>();
    if (found.empty()) throw PlaytestFailure("there is no " + ShortTypeName(typeid(T)));
    return *found.front();
}

void PickCard(Driver& driver, Taste taste) {
    const auto& bar = TheOpen<SlotMgr>().Cards();
    std::vector<Ref<CardItem>> cards = Scenes::FindComponents<CardItem>();
    std::erase_if(cards, [](const CardItem* card) { return !card->CanClick(); });
    const auto wish = [&](const CardItem* card) {
        const auto count = [card](const auto& among) {
            return static_cast<int>(std::ranges::count(among, card->TypeIndex(), &CardItem::TypeIndex));
        };
        return std::pair(taste(count(bar), count(cards), static_cast<int>(SlotMgr::kCapacity - bar.size())),
                         card->Place().layer);
    };
    const CardItem& card = *std::ranges::max(cards, {}, wish);
    const std::optional<Vec2> point = Driver::ReachablePoint(card.GetNode());
    if (!point) throw PlaytestFailure("an uncovered card cannot be reached");
    driver.TapAt(*point);
    driver.Wait(0.25f);
}

bool PlayDeal(Driver& driver, Taste taste) {
    driver.Wait(0.7f);
    const auto& board = TheOpen<CockAndCockDialog>();
    // Each pick takes a card off the board.
    const size_t dealt = board.CockItemDic().size();
    for (size_t picks = 0; !board.IsOver(); ++picks) {
        if (picks == dealt)
            throw PlaytestFailure(fmt::format("the deal goes on after {} picks, with {} cards on the board", picks,
                                              board.CockItemDic().size()));
        PickCard(driver, taste);
    }
    return board.CockItemDic().empty();
}

const ScriptCommand kTiles("tiles", [](Driver& driver, std::string_view rest) {
    const std::string_view aim = TakeWord(rest);
    if (aim == "pick") {
        for (double picks = ReadNumber(rest); picks > 0; --picks) PickCard(driver, Reckless);
    } else if (aim == "lose") {
        PlayDeal(driver, Reckless);
    } else {
        for (double deals = rest.empty() ? 1 : ReadNumber(rest); !PlayTiles(driver); driver.Tap("@RetryBtn")) {
            if (--deals <= 0) throw PlaytestFailure("no deal was won");
        }
    }
});

const ScriptCommand kMora("mora", [](Driver& driver, std::string_view aim) {
    using Result = MoraDialog::BattleResult;
    const Result wanted = aim == "win" ? Result::Win : aim == "lose" ? Result::Lose : Result::None;
    const MoraDialog& dialog = TheOpen<MoraDialog>();
    if (!driver.WaitUntil([&dialog] { return dialog.IsWaitingForCard(); }, 10))
        throw PlaytestFailure("no card is asked for");
    for (const MoraType hand : {MoraType::Stone, MoraType::Scissors, MoraType::Step}) {
        if (MoraDialog::Judge(hand, dialog.EggHand()) == wanted)
            return driver.Tap(fmt::format("@card{}", static_cast<int>(hand) - 1));
    }
});

}  // namespace

bool PlayTiles(Driver& driver) {
    return PlayDeal(driver, Careful);
}

}  // namespace gf
