// The script commands that look at the game.
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/data/JsonForm.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Clip.h"
#include "framework/core/AudioManager.h"
#include "model/player/UserModel.h"
#include "playtest/Selector.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

using Json = nlohmann::ordered_json;

// An absent key reads as 0, as an item that was never held does.
Json StepInto(const Json& value, std::string_view step) {
    if (step == "size") return value.size();
    if (step.starts_with('[')) {
        const auto index = static_cast<ptrdiff_t>(ReadNumber(step.substr(1, step.size() - 2)));
        if (index >= static_cast<ptrdiff_t>(value.size()))
            throw PlaytestFailure(fmt::format("there is no entry {}", step));
        return *std::next(value.begin(), index);
    }
    if (value.is_object() && value.contains(step)) return value.at(std::string(step));
    if (Strings::ToInteger(step)) return 0;
    throw PlaytestFailure(fmt::format("there is no {} in {:.200}", step, value.dump()));
}

Json PlayerValue(std::string_view path) {
    const std::vector<std::string_view> steps = Strings::Split(path, '.');
    const Fields fields = Fields::Of(UserModel::Instance());
    const Field* field = fields.Find(steps.front());
    if (!field) throw PlaytestFailure(fmt::format("the player has no {}", steps.front()));
    Json value = Json::parse(JsonForm::Write(*field));
    for (const std::string_view step : std::span(steps).subspan(1)) value = StepInto(value, step);
    return value;
}

Json ExpectedValue(Driver& driver, std::string_view path, std::string_view text) {
    constexpr std::string_view kRemembered = "remembered";
    if (!text.starts_with(kRemembered)) return Json::accept(text) ? Json::parse(text) : Json(text);
    const auto remembered = driver.Memory().find(std::string(path));
    if (remembered == driver.Memory().end()) throw PlaytestFailure(fmt::format("{} was not remembered", path));
    text.remove_prefix(kRemembered.size() + (text.substr(kRemembered.size()).starts_with('+') ? 1 : 0));
    return remembered->second + (text.empty() ? 0 : std::llround(ReadNumber(text)));
}

std::optional<bool> Compare(const std::function<std::pair<Json, Json>()>& operands, std::string_view comparison) {
    static const std::map<std::string_view, std::function<bool(const Json&, const Json&)>> kComparisons{
        {"==", std::equal_to()},   {"!=", std::not_equal_to()}, {"<", std::less()},
        {"<=", std::less_equal()}, {">", std::greater()},       {">=", std::greater_equal()}};
    const auto found = kComparisons.find(comparison);
    if (found == kComparisons.end()) return std::nullopt;
    const auto [actual, expected] = operands();
    if (actual.is_number() != expected.is_number())
        throw PlaytestFailure(fmt::format("cannot compare {} with {}", actual.dump(), expected.dump()));
    return found->second(actual, expected);
}

// Whether a sound of that name, as in `Sound/<name>`, is playing now.
bool IsPlaying(std::string_view sound) {
    return AudioManager::Instance && AudioManager::Instance->HasDuplicateSound(fmt::format("Sound_{}", sound));
}

// What of a node is drawn: a scrolled list or any other clipping node above it cuts off the rest.
Rect ShownRect(const Node& node) {
    Rect shown = DrawnRect(node);
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Clip>()) shown = shown.Intersection(above->ScreenRect());
    }
    return shown;
}

// What "A | B" picks on either side of the bar.
std::pair<std::vector<Ref<Node>>, std::vector<Ref<Node>>> SelectPair(std::string_view condition,
                                                                     std::string_view selectors) {
    const size_t bar = selectors.find(" | ");
    if (bar == selectors.npos)
        throw PlaytestFailure(fmt::format("{} needs two selectors joined by \" | \"", condition));
    return {Select(selectors.substr(0, bar)), Select(selectors.substr(bar + 3))};
}

// "A | B": nothing that A picks is drawn over anything else that B picks. It holds while either picks nothing.
bool AreApart(std::string_view selectors, std::string& detail) {
    const auto [first, second] = SelectPair("apart", selectors);
    for (const Ref<Node>& a : first) {
        for (const Ref<Node>& b : second) {
            if (a == b || ShownRect(*a).Intersection(ShownRect(*b)).IsEmpty()) continue;
            detail = fmt::format("{} overlaps {}", a->Path(), b->Path());
            return false;
        }
    }
    return true;
}

// "A | B": wherever something that A picks meets something that B picks, A is drawn later, over it. Nodes are drawn
// in the order of the tree, a parent before its children.
bool IsInFront(std::string_view selectors, std::string& detail) {
    const auto [first, second] = SelectPair("over", selectors);
    std::map<const Node*, size_t> drawOrder;
    Scenes::Root().Visit([&drawOrder](Node& node) { drawOrder.emplace(&node, drawOrder.size()); });
    for (const Ref<Node>& a : first) {
        for (const Ref<Node>& b : second) {
            if (a == b || ShownRect(*a).Intersection(ShownRect(*b)).IsEmpty()) continue;
            if (drawOrder.at(a.Get()) > drawOrder.at(b.Get())) continue;
            detail = fmt::format("{} is drawn under {}", a->Path(), b->Path());
            return false;
        }
    }
    return true;
}

// `detail` gets what a failure should add.
bool Holds(Driver& driver, std::string_view condition, std::string& detail) {
    std::string_view rest = condition;
    const std::string_view first = TakeWord(rest);
    detail = "in " + Scenes::CurrentName();
    if (first == "no") return !Holds(driver, rest, detail);
    if (first == "scene") return Scenes::CurrentName() == rest;
    if (first == "logged") return driver.HasLogged(rest);
    if (first == "heard") return IsPlaying(rest);
    if (first == "apart") return AreApart(rest, detail);
    if (first == "over") return IsInFront(rest, detail);

    const std::string_view comparison = TakeWord(rest);
    const auto operands = [&] {
        const Json actual = PlayerValue(first);
        const Json expected = ExpectedValue(driver, first, rest);
        detail = fmt::format("it is {}, against {}", actual.dump(), expected.dump());
        return std::pair(actual, expected);
    };
    // "A > B" is a selector, unless B is a value.
    const bool isSelector = comparison == ">" && !Strings::ToReal(rest) && !rest.starts_with("remembered");
    const std::optional<bool> result = isSelector ? std::nullopt : Compare(operands, comparison);
    return result ? *result : !Select(condition).empty();
}

void Await(Driver& driver, std::string_view condition, float seconds) {
    std::string detail;
    if (!driver.WaitUntil([&] { return Holds(driver, condition, detail); }, seconds)) {
        throw PlaytestFailure("it does not hold: " + detail);
    }
}

// `expect CONDITION throughout SECONDS` plays on for so long and fails at the first frame where it does not hold.
const ScriptCommand kExpect("expect", [](Driver& driver, std::string_view condition) {
    constexpr std::string_view kThroughout = " throughout ";
    const size_t limit = condition.rfind(kThroughout);
    if (limit == condition.npos) return Await(driver, condition, 0);
    const std::string_view held = condition.substr(0, limit);
    std::string detail;
    const auto fails = [&] { return !Holds(driver, held, detail); };
    if (driver.WaitUntil(fails, static_cast<float>(ReadNumber(condition.substr(limit + kThroughout.size())))))
        throw PlaytestFailure("it stops holding: " + detail);
});

const ScriptCommand kWait("wait", [](Driver& driver, std::string_view rest) {
    constexpr std::string_view kWithin = " within ";
    const std::string_view first = TakeWord(rest);
    if (first != "for") return driver.Wait(static_cast<float>(ReadNumber(first)));
    const size_t limit = rest.rfind(kWithin);
    Await(driver, rest.substr(0, limit),
          limit == rest.npos ? 30 : static_cast<float>(ReadNumber(rest.substr(limit + kWithin.size()))));
});

const ScriptCommand kRemember("remember", [](Driver& driver, std::string_view path) {
    driver.Memory()[std::string(path)] = PlayerValue(path).get<int64_t>();
});

const ScriptCommand kPrint("print", [](Driver&, std::string_view path) {
    fmt::print("{} = {}\n", path, PlayerValue(path).dump());
});

const ScriptCommand kTree("tree", [](Driver&, std::string_view selector) {
    for (const Node* root : selector.empty() ? Scenes::Root().Children() : Select(selector))
        fmt::print("{}", DescribeTree(*root));
});

}  // namespace
}  // namespace gf
