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
    GF_FIELDS(fields, mDamagePrefab);
}

namespace {

// A number's scale at the top of its pop.
constexpr float kLargest = 1.4f;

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
    MakeRoom(size.y);

    const Vec2 aboveBack = Vec2(unit.mPosition()) + Vec2(unit.IsSelfTeam() ? -1 : 1, 2);
    const Vec2 scatter{Random::Cosmetic().Range(-100, 100), Random::Cosmetic().Range(-20, 20)};
    number->SetLocalPosition(KeptInside(size.x, GetNode().ScreenToLocal(Camera::WorldToScreen(aboveBack)) + scatter));
    number->DestroyAfter(kLifeTime);
    mInFlight.push_back({number, Time::Elapsed(), size.y});
    number->GetComponentInChildren<Animator>()->Play(unit.IsSelfTeam() ? "ShowDamageLeft" : "ShowDamageRight");
}

void CustomShowBattleInfo::MakeRoom(float height) {
    // As long as a number flies before it has shrunk away.
    constexpr double kFlightSeconds = 0.9;
    const double now = Time::Elapsed();
    std::erase_if(mInFlight, [now](const Shown& shown) { return !shown.number || now - shown.at > kFlightSeconds; });
    if (mInFlight.empty()) return;
    // The newest in flight is the lowest; the new number goes right under it, both at their largest.
    const float row = (mInFlight.back().height + height) / 2;
    for (const Shown& shown : mInFlight)
        shown.number->SetLocalPosition(shown.number->LocalPosition() - Vec3(0, row, 0));
}

Vec2 CustomShowBattleInfo::KeptInside(float width, Vec2 at) const {
    // How far a flight carries a number sideways while it can still be read.
    constexpr float kDrift = 130;
    const float reach = kDrift + width / 2;
    const Rect area = GetNode().ToScreen().Inverse().Apply(GetNode().ScreenRect());
    // A screen narrower than a whole flight keeps the number where it was thrown.
    if (area.Size().x < 2 * reach) return at;
    return {std::clamp(at.x, area.min.x + reach, area.max.x - reach), at.y};
}

}  // namespace gf::Brav::Combat
