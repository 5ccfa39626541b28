// Selling, buying room, and feeding.
#include <fmt/core.h>

#include <algorithm>

#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/records/CockInfo.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

constexpr int kRoomWanted = 6;
// Five expeditions, three pairs of parents, and room for a hunt.
constexpr int kSlotsWanted = 28;

void OpenRoster(Visitor& visitor) {
    if (!Visitor::Sees("MyCocksDialog")) visitor.Tap("@myCocks");
}

void BuySlots(Visitor& visitor) {
    constexpr float kToTheEnd = -100;
    const auto price = [] { return StaticDataInterface::CockSlot.GetCockSlotPrice(Player().mCockSlotNumber); };
    // All three conditions are read again before each purchase: the roster is below its target
    // size, it is short of free room, and the diamonds cover the price at its present size.
    const auto isDue = [&] {
        return Player().mCockSlotNumber < kSlotsWanted && Plans::FreeRosterSlots() < kRoomWanted &&
               price() <= Player().mDiamond;
    };
    visitor.Repeat(
        "a purchase", "the roster's slots", isDue, [] { return Player().mCockSlotNumber; },
        [&] {
            OpenRoster(visitor);
            // The button for more slots lies at the end of the list, so the pointer is first
            // brought over the list by tapping the lowest-ranked rooster's card, and the wheel
            // then turns from there.
            visitor.TapCard("MyCocksDialog", Plans::Ranking().back()->UID);
            visitor.Hand().Wheel(visitor.Hand().PointerPosition(), kToTheEnd);
            visitor.Tap("\"扩建鸡圈\"");
            visitor.Tap("PopOk");
        });
}

// The shelves of the feeding dialog hold only what the player had on opening it.
void TapFeed(Visitor& visitor, const std::vector<int>& shelf, int propsID) {
    // An item's place on the shelf is its widget's index, so the shelf must contain the item and
    // match what the dialog showed on opening. A list taken again after an item ran out would
    // shift every later index.
    visitor.Tap(fmt::format("FeedingCockDialog > PropsWidget[{}]", std::ranges::find(shelf, propsID) - shelf.begin()));
}

// Items come out by type in the order given, then in table order. Callers that use the result as a
// shelf depend on that order to tap the right widget.
std::vector<int> HeldItems(std::initializer_list<PropsType> types) {
    std::vector<int> held;
    for (const PropsType type : types) {
        for (const Static_Props_t* item : StaticDataInterface::Props.GetPropsByType(type)) {
            if (Player().GetPropsCount(item->ID) > 0) held.push_back(item->ID);
        }
    }
    return held;
}

int64_t FoodHeld() {
    int64_t count = 0;
    for (const int id : HeldItems({PropsType::CockExp, PropsType::CockUpLevel, PropsType::CockProperty}))
        count += Player().GetPropsCount(id);
    return count;
}

bool IsAtTopLevel(const MyCockInfo& cock) {
    return StaticDataInterface::CockLevel.IsCockMaxLevel(cock.level);
}

// Whether the feed in stock buys the rooster a level.
bool CanLevelUp(const MyCockInfo& cock) {
    // Counts the experience already gained plus all that the feed in stock would give: 30 gained
    // and 4 items worth 20 each make 110, enough for a level that costs 100. A single item of type
    // CockUpLevel is enough without any of that.
    double exp = cock.curExp;
    for (const int id : HeldItems({PropsType::CockExp}))
        exp += static_cast<double>(Player().GetPropsCount(id)) * StaticDataInterface::Props.GetProps(id)->Parameter;
    const bool isEnough = exp >= static_cast<double>(StaticDataInterface::CockLevel.GetCockExpByLevel(cock.level));
    return !IsAtTopLevel(cock) && (isEnough || !HeldItems({PropsType::CockUpLevel}).empty());
}

// The level is read through the reference after every feed, so the caller must pass the rooster's
// live record, not a copy. With a copy the target would never seem reached and the feed would be
// used up.
void FeedLevels(Visitor& visitor, const MyCockInfo& cock, int targetLevel) {
    const std::vector<int> shelf = HeldItems({PropsType::CockExp, PropsType::CockUpLevel});
    for (const int id : shelf) {
        const bool isCake = StaticDataInterface::Props.GetProps(id)->Type == Code(PropsType::CockUpLevel);
        const auto isHungry = [&] {
            return cock.level < targetLevel && !IsAtTopLevel(cock) && Player().GetPropsCount(id) > 0;
        };
        // The item is selected once, before the repeated feeding, and not at all if an earlier
        // item has already brought the rooster to its target.
        if (isHungry()) TapFeed(visitor, shelf, id);
        visitor.Repeat(
            "a feed", fmt::format("the count of item {}", id), isHungry, [id] { return Player().GetPropsCount(id); },
            [&] { visitor.Tap(isCake ? "@feedCock" : "@upLevel"); });
    }
}

void FeedGrowth(Visitor& visitor) {
    // The second page has a shelf of its own, so only this type is listed and its indexes start
    // from 0 again.
    const std::vector<int> shelf = HeldItems({PropsType::CockProperty});
    visitor.Tap("@page2");
    for (const int id : shelf) {
        TapFeed(visitor, shelf, id);
        // Until it is eaten up, or refused at the rooster's cap.
        for (int before = 0; Player().GetPropsCount(id) > 0 && Player().GetPropsCount(id) != before;) {
            // Starting from 0, the first pass always runs for an item in stock. After that, a tap
            // that leaves the count as it was ends the loop: from 3 to 2, then still 2, means the
            // rooster has been refused more.
            before = Player().GetPropsCount(id);
            visitor.Tap("@feedCock");
        }
    }
}

void AtTheTrough(Visitor& visitor, const MyCockInfo& cock, const std::function<void()>& feed) {
    OpenRoster(visitor);
    visitor.TapCard("MyCocksDialog", cock.UID);
    visitor.Tap("@feedingCock");
    // Food is counted on both sides of the feeding, so a visit to the trough that used nothing up
    // is not entered as a deed.
    const int64_t before = FoodHeld();
    feed();
    if (FoodHeld() < before) ++visitor.diary.deeds[TaskType::FeedingCookOnce];
    visitor.Tap("FeedingCockDialog > @close");
    visitor.diary.usedModules.insert(OpenModuleType::FeedCock);
}

}  // namespace

void Errands::MakeRoom(Visitor& visitor) {
    // Slots are bought before anything is sold, so that roosters go only for the room that
    // diamonds could not provide.
    BuySlots(visitor);
    Plans::Flock spares = Plans::Spares();
    // The least promising are sold first, and the sales stop as soon as there is room enough. The
    // team is never at risk, as it is not among the spares.
    std::ranges::reverse(spares);
    for (const auto& cock : spares) {
        if (Plans::FreeRosterSlots() >= kRoomWanted) break;
        if (cock->UID == Plans::MechaBase() || !GameFunction::IsCockCanSell(cock->UID, false)) continue;
        OpenRoster(visitor);
        visitor.TapCard("MyCocksDialog", cock->UID);
        visitor.Tap("@sellCock");
        visitor.Tap("PopOk");
    }
}

// A chapter is as hard as its weakest fighter finds it, and low levels are the cheapest.
void Errands::Feed(Visitor& visitor) {
    constexpr int kLevelsAhead = 2;
    if (!GameFunction::IsModuleOpen(OpenModuleType::FeedCock)) return;
    // The team is chosen once and only sorted again by level on each pass. The lowest is fed to
    // two levels above the next: levels 3, 5 and 8 become 7, 5 and 8, then the 5 is fed to 9. It
    // ends when the stock cannot buy the lowest another level.
    for (Plans::Flock team = Plans::Team(); team.size() > 1;) {
        std::ranges::stable_sort(team, {}, &MyCockInfo::level);
        if (!CanLevelUp(*team[0])) break;
        AtTheTrough(visitor, *team[0], [&] { FeedLevels(visitor, *team[0], team[1]->level + kLevelsAhead); });
    }
    // Growth food goes to the last of the team, ranked afresh because the levels just fed may have
    // changed the order.
    if (!HeldItems({PropsType::CockProperty}).empty())
        AtTheTrough(visitor, *Plans::Team().back(), [&] { FeedGrowth(visitor); });
}

}  // namespace gf
