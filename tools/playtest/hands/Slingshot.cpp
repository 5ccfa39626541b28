// Also the script commands of the catching field:
//
//   aim egg [ID]          holds the sight on a carrier; `release` shoots
//   aim X Y               holds it on a point of the world
//   shoot egg [ID]        aims and lets go; also `shoot X Y`; `shoot egg ID caught|missed` decides the catch roll
//   collect               confirms the result of a catch, and any item found with it
//   field ready           waits until the next shot can be made, with the camera back in its place
//   field shows COUNT ID  expects that many carriers to show the look of that egg
//   field brings COUNT ID waits until so many carriers of that look have come, one after another
//   field moves           expects every carrier to get somewhere within the next seconds
#include "playtest/hands/Slingshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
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
constexpr float kLongestFlight = 5;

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

// As the field decides a hit: of the carriers whose box holds the point where the sight is, the nearest to the pebble,
// which keeps its depth. A carrier's depth follows its height, so one lower on the field can take a shot aimed
// squarely at another.
bool ShotLandsOn(const CatchCockItem& wanted) {
    const Ref<ShootController> shooter = Find<ShootController>();
    const Ref<BulletController> pebble = Find<BulletController>();
    if (!shooter || !pebble) return false;
    const Vec2 landing = shooter->AimFor(pebble->GetNode().Parent()->WorldPosition());
    const Vec3 point(landing, pebble->GetNode().WorldPosition().z);
    const CatchCockItem* nearest = nullptr;
    float best = 0;
    for (const auto& carrier : Carriers()) {
        const float distance = glm::distance(carrier->GetNode().WorldPosition(), point);
        if (carrier->IsHitRange(landing) && (!nearest || distance < best)) {
            nearest = carrier.Get();
            best = distance;
        }
    }
    return nearest == &wanted;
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
    // While the sight moved, the carrier may have walked on or another in front: a player follows it with the sight,
    // and lets go only where the shot would land on it.
    const bool isOn = driver.WaitUntil(
        [&] {
            if (!carrier || carrier->GetNode().IsDying()) carrier = PickCarrier(eggID);
            if (!carrier) return false;
            driver.MoveTo(PointerFor(PlaceOf(*carrier)), 1);
            return carrier && !carrier->GetNode().IsDying() && ShotLandsOn(*carrier);
        },
        seconds);
    if (!isOn) throw PlaytestFailure("the sight could not be held on such an egg");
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

std::vector<Ref<CatchCockItem>> CarriersLooking(int eggID) {
    const Sprite egg = Sprite::Load(fmt::format("Res/EggIcon/egg_{}", eggID));
    std::vector<Ref<CatchCockItem>> carriers = Carriers();
    std::erase_if(carriers, [&](const Ref<CatchCockItem>& carrier) {
        return carrier->GetNode().GetComponentInChildren<SpriteRenderer>()->GetSprite() != egg;
    });
    return carriers;
}

void ExpectLooks(int count, int eggID) {
    const auto shown = CarriersLooking(eggID).size();
    if (std::cmp_not_equal(shown, count)) throw PlaytestFailure(fmt::format("{} carriers show egg {}", shown, eggID));
}

// Carriers walk off after a few stops, some within seconds, so those that the field sends are counted as they come.
void ExpectArrivals(Driver& driver, int count, int eggID) {
    constexpr float kPatience = 15;
    // Handles, which go empty with their carrier: a newcomer may take the place in memory of one that has left.
    std::vector<Ref<CatchCockItem>> seen;
    const auto arrived = [&] {
        for (const Ref<CatchCockItem>& carrier : CarriersLooking(eggID)) {
            if (std::ranges::find(seen, carrier.Get(), &Ref<CatchCockItem>::Get) == seen.end()) seen.push_back(carrier);
        }
        return std::ssize(seen) >= count;
    };
    if (!driver.WaitUntil(arrived, kPatience))
        throw PlaytestFailure(fmt::format("{} carriers of egg {} came", seen.size(), eggID));
}

void ExpectMovement(Driver& driver) {
    constexpr float kLongestRest = 3;
    // A field whose carriers have all been caught fills again on its schedule.
    driver.WaitUntil([] { return !Carriers().empty(); }, kLongestRest);
    std::vector<std::pair<Ref<CatchCockItem>, Vec2>> standing;
    for (const auto& carrier : Carriers()) standing.emplace_back(carrier, PlaceOf(*carrier));
    const auto allMoved = [&] {
        std::erase_if(standing, [](const auto& seen) { return !seen.first || PlaceOf(*seen.first) != seen.second; });
        return standing.empty();
    };
    if (standing.empty() || !driver.WaitUntil(allMoved, kLongestRest)) throw PlaytestFailure("the field stands still");
}

const ScriptCommand kAim("aim", Aim);

// `shoot egg ID caught|missed`: the catch roll of that shot goes so. The field stands still while the shot is in the
// air, so the next draw after letting go is the roll.
const ScriptCommand kShoot("shoot", [](Driver& driver, std::string_view rest) {
    std::string_view outcome;
    if (rest.ends_with(" caught") || rest.ends_with(" missed")) {
        outcome = rest.substr(rest.rfind(' ') + 1);
        rest = rest.substr(0, rest.rfind(' '));
    }
    Aim(driver, rest);
    driver.Release();
    if (outcome.empty()) return;
    Random::Game().Script({outcome == "caught" ? 0.0 : 1.0});
    driver.WaitUntil([] { return Random::Game().ScriptedDrawsLeft() == 0; }, kLongestFlight);
    if (Random::Game().ScriptedDrawsLeft() > 0) throw PlaytestFailure("the shot was never rolled for");
});

const ScriptCommand kCollect("collect", [](Driver& driver, std::string_view) { Slingshot::Collect(driver); });

const ScriptCommand kField("field", [](Driver& driver, std::string_view rest) {
    const std::string_view check = TakeWord(rest);
    if (check == "ready") return ExpectReady(driver);
    if (check == "moves") return ExpectMovement(driver);
    if (check != "shows" && check != "brings") throw PlaytestFailure(fmt::format("field: '{}' is unknown", check));
    const int count = TakeInteger(rest);
    const int eggID = TakeInteger(rest);
    check == "shows" ? ExpectLooks(count, eggID) : ExpectArrivals(driver, count, eggID);
});

}  // namespace
}  // namespace gf
