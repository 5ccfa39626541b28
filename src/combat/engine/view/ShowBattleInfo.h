#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/core/CustomBehaviour.h"

namespace gf::Brav::Combat {

class UnitEntity;
struct SkillDataObject;

// The presenter of a fight's floating texts. The static entries do nothing in a scene without one.
class ShowBattleInfo : public CustomBehaviour {
public:
    static inline Ref<ShowBattleInfo> Instance;

    void Describe(Fields& fields) override;

    static void ShowDamage(const UnitEntity& unit, int damage, bool crit);
    static void ShowMiss(const UnitEntity& unit);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static void ShowSkillName(const UnitEntity& unit, const SkillDataObject& skillData);

protected:
    void Awake() override { Instance = this; }

    virtual void _showDamage(const UnitEntity& /*unit*/, int /*damage*/, bool /*crit*/) {}
    virtual void _showMiss(const UnitEntity& /*unit*/) {}
    virtual void _showSkillName(const UnitEntity& /*unit*/, const SkillDataObject& /*skillData*/) {}

private:
    bool mIsShowSkillName = false;
};

// Shows damage numbers, and nothing else. It sits under a Canvas.
class CustomShowBattleInfo : public ShowBattleInfo {
public:
    void Describe(Fields& fields) override;

private:
    void _showDamage(const UnitEntity& unit, int damage, bool crit) override;
    // A new number of `size` at its largest, thrown from `at` to one side, pushes those still in flight a row down
    // where it could be drawn over one of them: hits in quick succession would otherwise throw their numbers along
    // one arc, the newer over the older. Numbers fall, so the stack grows away from the percentage above the
    // rooster's head, towards the floor, which bounds it.
    void MakeRoom(Vec2 at, Vec2 size, bool isLeft);
    // The lowest that the bottom of a number `height` tall at its largest reaches in its flight from `y`.
    static float LowestOf(float y, float height);
    // Where numbers fly, in local space: the screen above the floor.
    Rect Area() const;
    // Where a number of `size` at its largest, thrown from `at`, flies inside the area from side to side and falls
    // to no lower than its bottom.
    Vec2 KeptInside(Vec2 size, Vec2 at) const;

    struct Shown {
        Ref<Node> number;
        double at;
        Vec2 size;  // at its largest
        bool isLeft;
    };
    // Whether a number of `size` thrown from `at` to one side may be drawn over `shown` in the rest of their flights.
    static bool MayCover(const Shown& shown, Vec2 at, Vec2 size, bool isLeft);
    std::vector<Shown> mInFlight;

    // Holds a Text, a child "Animation/Crit", and an Animator with "ShowDamageLeft" and "ShowDamageRight".
    Ref<Node> mDamagePrefab;
    // The fight's row of buttons over the field, drawn over the numbers: they end their flight above its top.
    Ref<Node> mFloor;
};

}  // namespace gf::Brav::Combat
