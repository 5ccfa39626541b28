/*
 * Checks the random draw of talent offers and the cards that SelectSkillDialog shows for it. Both
 * tests hold nearly the whole talent table at one star level and leave out a few rows, so what can
 * still be offered is known beforehand.
 */
#include <set>

#include "care/mecha/SelectSkillDialog.h"
#include "model/records/CockInfo.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

class MechaTest : public ScreenTest {
protected:
    // Every talent of the table, held at `star`.
    static std::vector<CockTalentInfo> AllTalentsAt(int star) {
        std::vector<CockTalentInfo> talents;
        for (const auto& row : StaticDataInterface::Talent.GetAllData()) talents.push_back({row.ID, star});
        return talents;
    }
};

TEST_F(MechaTest, OffersDifferInNameImproveOnWhatIsHeldAndComeBestFirst) {
    // Held at one star, except for three that leave every draw something to offer.
    std::vector<CockTalentInfo> held = AllTalentsAt(1);
    held.erase(held.begin(), held.begin() + 3);

    bool offeredAnUpgrade = false;
    // The draw is random, so the rules are checked over many draws, and an upgrade needs to turn
    // up in only one of them.
    for (int draw = 0; draw < 200; ++draw) {
        const auto offers = SelectSkillDialog::GetRandomThreeTalent(held);
        std::set<std::string> names;
        for (const CockTalentInfo& offer : offers) {
            names.insert(StaticDataInterface::Talent.GetTalent(offer.talentID)->Name);
            // Compares talent and star together: a held talent may come back, but not at the star
            // it already has.
            EXPECT_THAT(held, testing::Not(testing::Contains(offer)));
            offeredAnUpgrade |= std::ranges::count(held, offer.talentID, &CockTalentInfo::talentID) > 0;
        }
        // Counts names, not ids, so two rows that share a name would leave fewer than three.
        EXPECT_EQ(names.size(), 3u);
        EXPECT_TRUE(std::ranges::is_sorted(offers, std::greater(), &CockTalentInfo::talentStar));
    }
    EXPECT_TRUE(offeredAnUpgrade);
}

TEST_F(MechaTest, ADrawThatRunsOutFallsToALowerStarAndHidesTheCardsLeftOver) {
    // All the weight lies on the third star, which the single talent left cannot reach, as the
    // next line caps it at one. The draw has to come down to star 1 instead of giving nothing.
    StaticDataInterface::Configs.SetRows({{"ComboCockTalentStarWeight", "0;0;1", ""}});
    StaticDataInterface::Talent.mDatas.front().PvpMaxLevel = 1;
    MyCockInfo& mecha = *User().mCocks.begin()->second;
    mecha.talents = AllTalentsAt(3);
    const CockTalentInfo onlyOffer{mecha.talents.front().talentID, 1};
    // Every other talent is already held at three stars, which leaves this one as the only
    // possible offer.
    mecha.talents.erase(mecha.talents.begin());
    EXPECT_THAT(SelectSkillDialog::GetRandomThreeTalent(mecha.talents), testing::ElementsAre(onlyOffer));

    const auto dialog = Open<SelectSkillDialog>(Constant::SelectSkillDialog, {{"cockUID", mecha.UID}});
    std::vector<bool> shown;
    for (const auto& card : dialog->GetNode().GetComponentsInChildren<TalentItem>()) shown.push_back(card->IsRunning());
    EXPECT_THAT(shown, testing::ElementsAre(true, false, false));
}

}  // namespace
}  // namespace gf
