// The script commands that start the game, let time pass and move the hand.
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/data/XmlReader.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/DialogManager.h"
#include "playtest/Selector.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

// Exactly two numbers make a point. Any other count yields nothing, and the callers then take the
// text for a selector.
std::optional<Vec2> ReadPoint(std::string_view text) {
    const std::vector<float> numbers = ParseFloats(text);
    return numbers.size() == 2 ? std::optional(Vec2(numbers[0], numbers[1])) : std::nullopt;
}

// A point is used as given; only a selector goes through the driver's own Reach.
Vec2 Reach(Driver& driver, std::string_view target) {
    const std::optional<Vec2> point = ReadPoint(target);
    return point ? *point : driver.Reach(target);
}

// Where the target is now, reachable or not.
Vec2 Locate(std::string_view target) {
    if (const std::optional<Vec2> point = ReadPoint(target)) return *point;
    const std::vector<Ref<Node>> matches = Select(target);
    if (matches.empty()) throw PlaytestFailure(fmt::format("there is no {}", target));
    // Where several nodes match, the last one counts.
    return matches.back()->ScreenRect().Center();
}

// Splits "TARGET word REST" at the last such word.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::string_view word) {
    // Searching from the end keeps a target that itself contains the word in one piece: split at a
    // space, "100 200 -3" gives "100 200" and "-3". Both parts are views into the text, so they
    // live no longer than it does.
    const size_t at = text.rfind(word);
    if (at == text.npos) throw PlaytestFailure(fmt::format("\"{}\" is missing", word));
    return {text.substr(0, at), text.substr(at + word.size())};
}

Key ReadKey(std::string_view name) {
    constexpr std::pair<std::string_view, Key> kNamed[] = {{"space", Key::Space},
                                                           {"left", Key::Left},
                                                           {"right", Key::Right},
                                                           {"up", Key::Up},
                                                           {"down", Key::Down},
                                                           {"enter", Key::Enter},
                                                           {"backspace", Key::Backspace},
                                                           {"escape", Key::Escape},
                                                           {"delete", Key::Delete},
                                                           {"home", Key::Home},
                                                           {"end", Key::End},
                                                           {"tab", Key::Tab},
                                                           {"f1", Key::F1},
                                                           {"f2", Key::F2},
                                                           {"f3", Key::F3},
                                                           {"f4", Key::F4},
                                                           {"f5", Key::F5},
                                                           {"f6", Key::F6}};
    for (const auto& [known, key] : kNamed) {
        if (known == name) return key;
    }
    // Past the named keys, a single character is its own key code; an empty name fails here too.
    if (name.size() != 1) throw PlaytestFailure(fmt::format("there is no key {}", name));
    return static_cast<Key>(name.front());
}

DialogValue ReadParameter(std::string_view text) {
    // Numbers are tried first, so 1 arrives as a number and not as a flag. What is neither a
    // number nor true or false stays text.
    if (const auto number = Strings::ToInteger(text)) return *number;
    if (text == "true" || text == "false") return text == "true";
    return text;
}

void StartGame(Driver& driver, std::string_view firstScene) {
    // Set before Start, so that the option is in place when the game comes up. Without a name the
    // option keeps its value.
    if (!firstScene.empty()) driver.Options().firstScene = firstScene;
    driver.Start();
}

// For what shows before the enter button, such as the loading bar as it fills.
const ScriptCommand kStart("start", StartGame);

const ScriptCommand kLaunch("launch", [](Driver& driver, std::string_view firstScene) {
    StartGame(driver, firstScene);
    driver.Launch();
});

// `begin SCENE [SETUP]`: the launch comes first because `player` refuses to run until the user
// model is loaded, and the scene comes last so that it loads with the player already set up. The
// tutorials are always finished; what follows the scene is handed to `player` as one further
// set-up, so `begin SCENE gold 5000` also runs `player gold 5000`.
const ScriptCommand kBegin("begin", [](Driver& driver, std::string_view rest) {
    const std::string scene(TakeWord(rest));
    driver.Launch();
    RunScriptLine(driver, "player tutorial");
    if (!rest.empty()) RunScriptLine(driver, fmt::format("player {}", rest));
    driver.LoadScene(scene);
});

const ScriptCommand kRestart("restart",
                             [](Driver& driver, std::string_view rest) { driver.Restart(rest == "killed"); });

// The window loses the focus, which saves, and gets it back.
const ScriptCommand kUnfocus("unfocus", [](Driver& driver, std::string_view) {
    Engine::NotifyFocus(false);
    // A step after each change lets the game run once without the focus and once with it again.
    driver.Step();
    Engine::NotifyFocus(true);
    driver.Step();
});

const ScriptCommand kScene("scene", [](Driver& driver, std::string_view name) {
    driver.Start();
    driver.LoadScene(std::string(name));
});

const ScriptCommand kOpen("open", [](Driver& driver, std::string_view rest) {
    const std::string path(TakeWord(rest));
    DialogParams parameters;
    // The pairs are split at spaces, so a value cannot contain one.
    for (const std::string_view pair : Strings::Words(rest)) {
        const auto [key, value] = SplitAt(pair, "=");
        parameters.Set(std::string(key), ReadParameter(value));
    }
    DialogManager::Instance->CreateDialog(path, std::move(parameters));
    driver.Wait(0.4f);
});

const ScriptCommand kSkip("skip", [](Driver& driver, std::string_view span) {
    const std::map<char, double> kSeconds{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    // The test for an empty span must come first, as back() needs a character.
    if (span.empty() || !kSeconds.contains(span.back())) throw PlaytestFailure("a span ends in s, m, h or d");
    // The number may be a fraction: 1.5h is 1.5 * 3600 = 5400 seconds. The product is rounded to
    // whole seconds.
    driver.Skip(std::llround(ReadNumber(span.substr(0, span.size() - 1)) * kSeconds.at(span.back())));
});

const ScriptCommand kRepeat("repeat", [](Driver& driver, std::string_view rest) {
    // TakeWord cuts the count off `rest`, and what remains runs as a full line each time, so
    // repeats can nest. Zero or less runs nothing, and a fraction rounds up: 2.5 counts 2.5, 1.5,
    // 0.5 and so runs three times. A line that throws ends the loop.
    for (double times = ReadNumber(TakeWord(rest)); times > 0; --times) RunScriptLine(driver, rest);
});

const ScriptCommand kTap("tap", [](Driver& driver, std::string_view target) { driver.TapAt(Reach(driver, target)); });
// Taps the target's present centre without asking the driver to reach it first.
const ScriptCommand kTapAtOnce("tap!", [](Driver& driver, std::string_view target) { driver.TapAt(Locate(target)); });
// The hand stays down until `release`, so that other commands can run in between.
const ScriptCommand kPress("press",
                           [](Driver& driver, std::string_view target) { driver.Press(Reach(driver, target)); });
const ScriptCommand kRelease("release", [](Driver& driver, std::string_view) { driver.Release(); });
const ScriptCommand kVideo("video", [](Driver& driver, std::string_view) { driver.WatchVideo(); });

// The button that closes a dialog is its own: one of a widget inside it, such as a prize's icon, opens something else.
std::string ClosingButton(std::string_view dialog) {
    // A node named Close wins. Failing that, it is the first button with a click binding to a
    // component on the dialog's own node, and failing that the plain Button selector.
    if (!Select(fmt::format("{} > Close", dialog)).empty()) return fmt::format("{} > Close", dialog);
    // Needs a dialog that is on screen, since front() on no match is undefined; `dismiss` checks
    // this before it calls.
    const Node& owner = *Select(dialog).front();
    const std::vector<Ref<Node>> buttons = Select(fmt::format("{} > Button", dialog));
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i]->GetComponent<Button>();
        if (button && std::ranges::any_of(button->Clicked().Bindings(), [&owner](const Event::Binding& binding) {
                // A binding may have no target, so that is tested before its node is compared.
                return binding.target && &binding.target->GetNode() == &owner;
            }))
            return fmt::format("{} > Button[{}]", dialog, i);
    }
    return fmt::format("{} > Button", dialog);
}

const ScriptCommand kDismiss("dismiss", [](Driver& driver, std::string_view dialog) {
    // A step first, so that a dialog due in this frame can appear. One that is absent is no
    // failure, which lets a script dismiss what may or may not have come up.
    driver.Step();
    if (Select(dialog).empty()) return;
    driver.Tap(ClosingButton(dialog));
});

const ScriptCommand kMove("move", [](Driver& driver, std::string_view rest) {
    // After "by " the two numbers are an offset from the pointer: from (100, 200), an offset of 30
    // and -20 leads to (130, 180).
    driver.MoveTo(rest.starts_with("by ") ? driver.PointerPosition() + Locate(rest.substr(3)) : Locate(rest));
});

const ScriptCommand kDrag("drag", [](Driver& driver, std::string_view rest) {
    const auto [target, offset] = SplitAt(rest, " by ");
    driver.Press(Reach(driver, target));
    // The offset counts from the point where the press landed, so the press has to come before the
    // pointer's position is read.
    driver.MoveTo(driver.PointerPosition() + Locate(offset), 12);
    driver.Release();
});

const ScriptCommand kWheel("wheel", [](Driver& driver, std::string_view rest) {
    // The notches are the last word, so the target may contain spaces.
    const auto [target, notches] = SplitAt(rest, " ");
    driver.Wheel(Reach(driver, target), static_cast<float>(ReadNumber(notches)));
});

const ScriptCommand kKey("key", [](Driver& driver, std::string_view rest) {
    const Key key = ReadKey(TakeWord(rest));
    // Without a number the key is held for 0.
    driver.HoldKey(key, rest.empty() ? 0 : static_cast<float>(ReadNumber(rest)));
});

const ScriptCommand kType("type", [](Driver& driver, std::string_view text) {
    // A script line cannot contain a line break, so a backslash followed by n stands for one. The
    // step after it lets the game take in the text.
    Input::PushText(Strings::ReplaceAll(text, "\\n", "\n"));
    driver.Step();
});

}  // namespace
}  // namespace gf
