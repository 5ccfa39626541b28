#include "combat/FightTest.h"
#include "combat/engine/view/ShowBattleInfo.h"

namespace gf::Brav::Combat {
namespace {

class DamageNumbers : public FightTest {
protected:
    // The number is thrown from above the rooster's back: here the middle of the screen, clear of its edges.
    DamageNumbers() {
        StartFight();
        MoveTo(mSelf, 1);
        StepFrames();
    }

    // Throws a number for a hit on the player's rooster, with this scatter when one is given.
    static Ref<Node> Throw(int damage, std::optional<Vec2> scatter = {}) {
        if (scatter) Random::Cosmetic().Script({scatter->x, scatter->y});
        ShowBattleInfo::ShowDamage(*Battle().mSelfTeamList.at(0), damage, false);
        const auto& numbers = ShowBattleInfo::Instance->GetNode().Children();
        return numbers.back();
    }
};

// Thrown one at a time, numbers spread over a hundred units of height around the point above the rooster's back.
TEST_F(DamageNumbers, ScatterOverAHundredUnitsOfHeight) {
    float lowest = Throw(10, Vec2(0, -50))->LocalPosition().y, highest = Throw(10, Vec2(0, 49))->LocalPosition().y;
    EXPECT_NEAR(highest - lowest, 99, 0.5f);
    for (int i = 0; i < 200; ++i) {
        StepSeconds(1);
        const float y = Throw(10)->LocalPosition().y;
        lowest = std::min(lowest, y), highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest - lowest, 99, 0.5f);
}

// A number in flight makes way for a new one only where the new one could be drawn over it.
TEST_F(DamageNumbers, AreStackedOnlyWhereTheyWouldCoverOneAnother) {
    const struct {
        Vec2 first, second;
        bool isPushed;
    } cases[] = {{{0, 0}, {0, 0}, true}, {{0, 30}, {0, -30}, true}, {{-100, 0}, {99, 0}, false}};
    for (const auto& c : cases) {
        StepSeconds(2);
        const Ref<Node> first = Throw(1, c.first);
        const float thrown = first->LocalPosition().y;
        StepFrames();
        Throw(1, c.second);
        EXPECT_EQ(first->LocalPosition().y < thrown, c.isPushed) << c.first.x << ", " << c.second.x;
    }
}

}  // namespace
}  // namespace gf::Brav::Combat
