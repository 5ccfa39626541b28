#include "combat/engine/view/ShowBattleInfo.h"

#include <algorithm>

#include "combat/engine/units/UnitEntity.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace gf::Brav::Combat {

void ShowBattleInfo::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mIsShowSkillName);
}

void ShowBattleInfo::ShowDamage(const UnitEntity& unit, int damage, bool crit) {
    if (Instance) Instance->_showDamage(unit, damage, crit);
}

void ShowBattleInfo::ShowMiss(const UnitEntity& unit) {
    if (Instance) Instance->_showMiss(unit);
}

void ShowBattleInfo::ShowSkillName(const UnitEntity& unit, const SkillDataObject& skillData) {
    if (Instance && Instance->mIsShowSkillName) Instance->_showSkillName(unit, skillData);
}

void CustomShowBattleInfo::Describe(Fields& fields) {
    ShowBattleInfo::Describe(fields);
    GF_FIELDS(fields, mDamagePrefab, mFloor);
    // A fight to watch, without buttons over the field, keeps its numbers inside the screen alone.
    GF_OPTIONAL(fields, mFloor);
}

namespace {

// A number's scale at the top of its pop.
constexpr float kLargest = 1.4f;
// How far the clips of Anim/BattleDamage carry a number down while it is still at its ordinary size: its lowest.
constexpr float kFall = 110;
// How far a flight carries a number sideways while it can still be read.
constexpr float kDrift = 130;

// What a number covers at the top of its pop: its text, or its crit burst when that is larger.
Vec2 LargestSize(const Node& number) {
    Vec2 size = number.GetComponentInChildren<Text>()->Bounds().Size();
    if (const Ref<Node> crit = number.Find("Animation/Crit"); crit && crit->IsActive())
        size = glm::max(size, crit->Size());
    return size * kLargest;
}

}  // namespace

void CustomShowBattleInfo::_showDamage(const UnitEntity& unit, int damage, bool crit) {
    constexpr Color kCritColor{1, 0.25f, 0.21f, 1};
    constexpr float kLifeTime = 2;

    const Ref<Node> number = Instantiate(mDamagePrefab, &GetNode());
    const auto text = number->GetComponentInChildren<Text>();
    text->SetText(-damage);
    if (crit) {
        number->Find("Animation/Crit")->SetActive(true);
        text->SetColor(kCritColor);
    }
    const Vec2 size = LargestSize(*number);
    const bool isLeft = unit.IsSelfTeam();
    const Vec2 aboveBack = Vec2(unit.mPosition()) + Vec2(isLeft ? -1 : 1, 2);
    const Vec2 scatter{Random::Cosmetic().Range(-100, 100), Random::Cosmetic().Range(-50, 50)};
    const Vec2 at = KeptInside(size, GetNode().ScreenToLocal(Camera::WorldToScreen(aboveBack)) + scatter);
    MakeRoom(at, size, isLeft);

    number->SetLocalPosition(at);
    number->DestroyAfter(kLifeTime);
    mInFlight.push_back({number, Time::Elapsed(), size, isLeft});
    number->GetComponentInChildren<Animator>()->Play(isLeft ? "ShowDamageLeft" : "ShowDamageRight");
}

void CustomShowBattleInfo::MakeRoom(Vec2 at, Vec2 size, bool isLeft) {
    // As long as a number flies before it has shrunk away.
    constexpr double kFlightSeconds = 0.9;
    const double now = Time::Elapsed();
    std::erase_if(mInFlight, [now](const Shown& shown) { return !shown.number || now - shown.at > kFlightSeconds; });
    if (std::ranges::none_of(mInFlight, [&](const Shown& shown) { return MayCover(shown, at, size, isLeft); })) return;
    // The newest in flight is the highest; the new number goes right over it, both at their largest.
    const float row = (mInFlight.back().size.y + size.y) / 2;
    for (const Shown& shown : mInFlight)
        shown.number->SetLocalPosition(shown.number->LocalPosition() - Vec3(0, row, 0));
    // The oldest, pushed lowest, give way first where the rest of their flight would take them below the floor:
    // they have been read, and the fight's buttons are drawn over them.
    const float floor = Area().min.y;
    std::erase_if(mInFlight, [floor](const Shown& shown) {
        const bool isOut = LowestOf(shown.number->LocalPosition().y, shown.size.y) < floor;
        if (isOut) shown.number->Destroy();
        return isOut;
    });
}

bool CustomShowBattleInfo::MayCover(const Shown& shown, Vec2 at, Vec2 size, bool isLeft) {
    const Vec2 from = shown.number->LocalPosition();
    // Both fall alike, so the new one passes through the height of the other's whole fall.
    const bool isAcross = at.y - size.y / 2 < from.y + shown.size.y / 2 && at.y + size.y / 2 > LowestOf(from.y, 0);
    // On one side they drift alike and keep their distance; on opposite sides their paths may cross.
    const float reach = (shown.size.x + size.x) / 2 + (shown.isLeft == isLeft ? 0 : 2 * kDrift);
    return isAcross && std::abs(at.x - from.x) < reach;
}

float CustomShowBattleInfo::LowestOf(float y, float height) {
    return y - kFall - height / kLargest / 2;
}

Rect CustomShowBattleInfo::Area() const {
    Rect area = GetNode().LocalRect();
    if (mFloor) area.min.y = std::max(area.min.y, GetNode().ScreenToLocal({0, mFloor->ScreenRect().max.y}).y);
    return area;
}

Vec2 CustomShowBattleInfo::KeptInside(Vec2 size, Vec2 at) const {
    const Rect area = Area();
    // A number thrown too low for its whole fall is thrown higher.
    at.y += std::max(0.0f, area.min.y - LowestOf(at.y, size.y));
    const float reach = kDrift + size.x / 2;
    // A screen narrower than a whole flight keeps the number where it was thrown.
    if (area.Size().x < 2 * reach) return at;
    return {std::clamp(at.x, area.min.x + reach, area.max.x - reach), at.y};
}

}  // namespace gf::Brav::Combat
