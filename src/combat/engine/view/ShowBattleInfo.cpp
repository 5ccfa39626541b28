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

void CustomShowBattleInfo::_showDamage(const UnitEntity& unit, int damage, bool crit) {
    constexpr Color kCritColor{1, 0.25f, 0.21f, 1};
    constexpr float kLifeTime = 2;

    MakeRoom();
    const Vec2 aboveBack = Vec2(unit.mPosition()) + Vec2(unit.IsSelfTeam() ? -1 : 1, 2);
    const Vec2 scatter{Random::Cosmetic().Range(-100, 100), Random::Cosmetic().Range(-20, 20)};
    const Ref<Node> number = Instantiate(mDamagePrefab, &GetNode());
    number->SetLocalPosition(GetNode().ScreenToLocal(Camera::WorldToScreen(aboveBack)) + scatter);
    number->DestroyAfter(kLifeTime);
    mInFlight.push_back({number, Time::Elapsed()});

    const auto text = number->GetComponentInChildren<Text>();
    text->SetText(-damage);
    if (crit) {
        number->Find("Animation/Crit")->SetActive(true);
        text->SetColor(kCritColor);
    }
    number->GetComponentInChildren<Animator>()->Play(unit.IsSelfTeam() ? "ShowDamageLeft" : "ShowDamageRight");
}

void CustomShowBattleInfo::MakeRoom() {
    // As long as a number flies before it has shrunk away; a row is a number at its largest.
    constexpr double kFlightSeconds = 0.9;
    constexpr float kRowHeight = 140;
    const double now = Time::Elapsed();
    std::erase_if(mInFlight, [now](const Shown& shown) { return !shown.number || now - shown.at > kFlightSeconds; });
    for (const Shown& shown : mInFlight)
        shown.number->SetLocalPosition(shown.number->LocalPosition() + Vec3(0, kRowHeight, 0));
}

}  // namespace gf::Brav::Combat
