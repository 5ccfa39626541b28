// Also the script commands of the catching field:
//
//   aim egg [ID]          holds the sight on a carrier; `release` shoots
//   aim X Y               holds it on a point of the world
//   shoot egg [ID]        aims and lets go; also `shoot X Y`
//   collect               confirms the result of a catch, and any item found with it
//   field ready           waits until the next shot can be made, with the camera back in its place
//   field shows COUNT ID  expects that many carriers to show the look of that egg
//   field moves           expects every carrier to get somewhere within the next seconds
#include "playtest/hands/Slingshot.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/sling/BulletController.h"
#include "minigames/catching/sling/ShootController.h"
#include "playtest/Selector.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

// A carrier nearer to the edge of the screen may be gone before the sight is on it.
constexpr float kPlainViewX = 4.4f;

template <typename T>
Ref<T> Find() {
    const std::vector<Ref<T>> found = Scenes::FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<CatchCockItem>> Carriers() {
    auto carriers = Scenes::FindComponents<CatchCockItem>();
    std::erase_if(carriers, [](const auto& carrier) { return carrier->GetNode().IsDying(); });
    return carriers;
}

Vec2 PlaceOf(const CatchCockItem& carrier) {
    return carrier.GetNode().WorldPosition();
}

// Another carrier close by could take the shot instead.
bool IsClearShot(const CatchCockItem& carrier) {
    return std::abs(PlaceOf(carrier).x) < kPlainViewX && std::ranges::none_of(Carriers(), [&](const auto& other) {
               return other != &carrier && other->EggID != carrier.EggID && other->IsHitRange(PlaceOf(carrier));
           });
}

Ref<CatchCockItem> PickCarrier(int eggID) {
    Ref<CatchCockItem> best;
    for (const auto& carrier : Carriers()) {
        const bool isWanted = eggID == Slingshot::kAnyOrdinaryEgg ? CatchCockItem::ShownEggID(carrier->EggID) > 0
                                                                  : carrier->EggID == eggID;
        if (isWanted && IsClearShot(*carrier) && (!best || carrier->EggID > best->EggID)) best = carrier;
    }
    return best;
}

Vec2 PointerFor(Vec2 target) {
    return Camera::WorldToScreen(Find<ShootController>()->PouchFor(target));
}

bool IsReady() {
    const Ref<BulletController> bullet = Find<BulletController>();
    return bullet && bullet->IsCanEmit() && Driver::ReachablePoint(Find<ShootController>()->GetNode());
}

}  // namespace

bool Slingshot::WaitUntilReady(Driver& driver, float seconds) {
    return driver.WaitUntil(IsReady, seconds);
}

void Slingshot::AimAt(Driver& driver, Vec2 target) {
    if (!WaitUntilReady(driver)) throw PlaytestFailure("the slingshot cannot be pulled");
    driver.Press(*Driver::ReachablePoint(Find<ShootController>()->GetNode()));
    driver.MoveTo(PointerFor(target));
}

bool Slingshot::AimAtEgg(Driver& driver, int eggID, float seconds) {
    Ref<CatchCockItem> carrier;
    if (!driver.WaitUntil([&] { return IsReady() && (carrier = PickCarrier(eggID)); }, seconds)) return false;
    AimAt(driver, PlaceOf(*carrier));
    if (carrier) driver.MoveTo(PointerFor(PlaceOf(*carrier)), 1);
    return true;
}

bool Slingshot::ShootEgg(Driver& driver, int eggID, float seconds) {
    if (!AimAtEgg(driver, eggID, seconds)) return false;
    driver.Release();
    return true;
}

void Slingshot::Collect(Driver& driver) {
    driver.Tap("CatchCockInfoDialog > @ok");
    driver.Step(2);
    if (!Select("ReceiveRewardDialog").empty()) driver.Tap("ReceiveRewardDialog > TakeReward");
}

namespace {

void Aim(Driver& driver, std::string_view rest) {
    const std::string_view first = TakeWord(rest);
    if (first != "egg") return Slingshot::AimAt(driver, Vec2(ReadNumber(first), ReadNumber(TakeWord(rest))));
    const int eggID = rest.empty() ? Slingshot::kAnyOrdinaryEgg : TakeInteger(rest);
    if (!Slingshot::AimAtEgg(driver, eggID)) throw PlaytestFailure("no such egg came within reach");
}

void ExpectReady(Driver& driver) {
    if (!Slingshot::WaitUntilReady(driver)) throw PlaytestFailure("the field has not resumed");
    const Ref<Camera> camera = Camera::Main();
    if (Vec2(camera->GetNode().WorldPosition()) != Vec2() ||
        std::abs(camera->ViewSize() - Camera().ViewSize()) > 0.001f)
        throw PlaytestFailure("the camera is not back in its place");
}

void ExpectLooks(int count, int eggID) {
    const Sprite egg = Sprite::Load(fmt::format("Res/EggIcon/egg_{}", eggID));
    const auto shown = std::ranges::count_if(Carriers(), [&](const Ref<CatchCockItem>& carrier) {
        return carrier->GetNode().GetComponentInChildren<SpriteRenderer>()->GetSprite() == egg;
    });
    if (shown != count) throw PlaytestFailure(fmt::format("{} carriers show egg {}", shown, eggID));
}

void ExpectMovement(Driver& driver) {
    constexpr float kLongestRest = 3;
    std::vector<std::pair<Ref<CatchCockItem>, Vec2>> standing;
    for (const auto& carrier : Carriers()) standing.emplace_back(carrier, PlaceOf(*carrier));
    const auto allMoved = [&] {
        std::erase_if(standing, [](const auto& seen) { return !seen.first || PlaceOf(*seen.first) != seen.second; });
        return standing.empty();
    };
    if (standing.empty() || !driver.WaitUntil(allMoved, kLongestRest)) throw PlaytestFailure("the field stands still");
}

const ScriptCommand kAim("aim", Aim);

const ScriptCommand kShoot("shoot", [](Driver& driver, std::string_view rest) {
    Aim(driver, rest);
    driver.Release();
});

const ScriptCommand kCollect("collect", [](Driver& driver, std::string_view) { Slingshot::Collect(driver); });

const ScriptCommand kField("field", [](Driver& driver, std::string_view rest) {
    const std::string_view check = TakeWord(rest);
    if (check == "ready") return ExpectReady(driver);
    if (check == "moves") return ExpectMovement(driver);
    if (check != "shows") throw PlaytestFailure(fmt::format("field: '{}' is unknown", check));
    const int count = TakeInteger(rest);
    ExpectLooks(count, TakeInteger(rest));
});

}  // namespace
}  // namespace gf
