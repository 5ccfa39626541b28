/*
 * Checks the tables behind the auction, the arena and the beauty contest, chiefly that each random
 * draw has enough to draw from. The arena ranks take the most work: every rank is compared with
 * the one below it, then its weights are matched against the species and talent tables to prove
 * that an opponent line-up can be completed. The helpers share only the Report and may run in any
 * order. Lists that come back from a Check are used further on, to size or test other columns.
 */
#include <algorithm>
#include <set>
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"

namespace gf::Content {

namespace {

constexpr int kAuctionHouses = 3;
constexpr int kCardsDealt = 3;
constexpr int kCardTypes = 5;
constexpr int kDesireBands = 3;
constexpr int kRanksPerTier = 10;
constexpr int kTopTier = 7;
constexpr std::size_t kLineUpSize = 3;

void CheckAuctionHouses(Report& report) {
    report.Consecutive(Tables::AuctionShop, &Static_AuctionShop_t::ID, 1);
    // With the consecutive ids above, this fixes the houses as 1, 2 and 3, which the test for the
    // last house below relies on.
    report.Table(Tables::AuctionShop)
        .That(Tables::AuctionShop.GetCount() == kAuctionHouses, "needs {} houses", kAuctionHouses);
    for (const auto& row : Tables::AuctionShop.mDatas) {
        const Check check = report.Row(Tables::AuctionShop, row.ID);
        const auto roosters = check.WeightedQualities(GF_CELL(row, CockQuality), GF_CELL(row, CockWeights));
        const auto statues = check.WeightedQualities(GF_CELL(row, StatueQuality), GF_CELL(row, StatueWeights));
        // The card of a house shows this many of them.
        const std::size_t statuesShown = row.ID == kAuctionHouses ? 3 : 2;
        check.That(roosters.size() >= 2, "CockQuality needs 2 entries");
        check.That(statues.size() >= statuesShown, "StatueQuality needs {} entries", statuesShown);
        check.Weights(GF_CELL(row, SpecialWeights), kHeterogeneityCount);
        check.Stage(GF_CELL(row, UnlockedLevel));
        // Only house 1 is tied to the moment the auction opens; later houses pass here whatever
        // their stage.
        check.That(row.ID > 1 || row.UnlockedLevel <= Tables::GameLevel.GetUnlockModuelLevel(OpenModuleType::Auction),
                   "is still locked when the auction opens and its tutorial starts");
    }
}

void CheckAuctionCards(Report& report) {
    report.Consecutive(Tables::AuctionCard, &Static_AuctionCard_t::ID, 1);
    report.Table(Tables::AuctionCard)
        .That(Tables::AuctionCard.GetCount() >= kCardsDealt, "needs {} cards", kCardsDealt);
    for (const auto& row : Tables::AuctionCard.mDatas) {
        report.Row(Tables::AuctionCard, row.ID).Range(GF_CELL(row, Type), 1, kCardTypes);
    }
    for (const auto& row : Tables::AuctionCardTip.mDatas) {
        const Check check = report.Row(Tables::AuctionCardTip, row.ID);
        // Type 0 marks a tip that belongs to no card.
        check.That(row.Type == 0 || Tables::AuctionCard.GetAuctionCard(row.Type), "Type names no card: {}", row.Type);
        check.Range(GF_CELL(row, Desire), 1, kDesireBands);
    }
}

// An arena opponent is drawn again and again until it has three names.
void CheckOpponentSpecies(const Check& check, const Static_PvpLevelDraw_t& rank) {
    // The position in the list is the Heterogeneous value that the weight applies to. The loop
    // below runs to the size of the list returned, so a short list is not read past its end.
    const std::vector<int> weights = check.Weights(GF_CELL(rank, SpecialWeights), kHeterogeneityCount);
    // Names are gathered over all weighted kinds, and species that share a name count once. Kinds
    // offering A, B and B, C give three names, which is just enough.
    std::set<std::string_view> names;
    for (int kind = 0; kind < std::ssize(weights); ++kind) {
        if (weights[kind] <= 0) continue;
        bool isDrawable = false;
        for (const auto& species : Tables::Cocks.mDatas) {
            // Species with GainType None do not count as drawable, even if their kind has a
            // weight.
            if (species.Heterogeneous != kind || species.GainType == Code(GainCockAccess::None)) continue;
            names.insert(species.Name);
            isDrawable = true;
        }
        check.That(isDrawable, "SpecialWeights draws kind {}, which has no species", kind);
    }
    check.That(names.size() >= kLineUpSize, "cannot draw {} differently named opponents", kLineUpSize);
}

// Likewise until each rooster has one talent more than the number drawn.
void CheckOpponentTalents(const Check& check, const Static_PvpLevelDraw_t& rank) {
    const std::vector<int> counts = check.List(GF_CELL(rank, TalentNumSection));
    const std::vector<int> weights = check.Weights(GF_CELL(rank, TalentStarWeight), kMaxStar);
    // Must come before the maximum is taken, which is undefined for an empty range.
    if (!check.That(!counts.empty(), "TalentNumSection is empty")) return;
    // The largest count decides: if 1, 2 or 4 talents can be drawn, five must be available.
    const int needed = std::ranges::max(counts) + 1;
    for (int star = 1; star <= std::ssize(weights); ++star) {
        // Every star with a weight must supply the full number on its own, since the talents of
        // one rooster may all fall on the same star. Weights start at index 0, stars at 1.
        check.That(weights[star - 1] <= 0 || std::ssize(Tables::Talent.GetRandomTalentByStar(star)) >= needed,
                   "cannot draw {} talents of star {}", needed, star);
    }
}

void CheckRanks(Report& report) {
    report.Table(Tables::PvpLevelDraw).That(Tables::PvpLevelDraw.GetCount() > 0, "has no rows");
    // Stays null until the first row is done, then points at the row before the current one.
    const Static_PvpLevelDraw_t* below = nullptr;
    for (const auto& row : Tables::PvpLevelDraw.mDatas) {
        const Check check = report.Row(Tables::PvpLevelDraw, row.ID);
        // The tens of the ID are the tier and the last digit is the place in it: 23 is place 3 of
        // tier 2.
        const int tier = row.ID / kRanksPerTier;
        // After 23 the next tier starts at (2 + 1) * 10 + 1 = 31, so only 24 or 31 may follow.
        // Before the first row the tier counts as 0, so the table must start at 11.
        const int firstOfNextTier = ((below ? below->ID / kRanksPerTier : 0) + 1) * kRanksPerTier + 1;
        check.That(row.ID == firstOfNextTier || (below && row.ID == below->ID + 1), "leaves a gap in the ranks");
        // Equal scores fail too, as two ranks would then begin at the same score.
        check.That(!below || row.Score > below->Score, "Score must ascend");
        check.Range("its tier", tier, 1, kTopTier);
        check.That(Tables::PvpWinDraw.GetPvpReward(tier), "tier {} has no row in PvpWinDraw.csv", tier);
        check.Prizes(GF_CELL(row, RewardType), GF_CELL(row, RewardCount));
        CheckOpponentSpecies(check, row);
        CheckOpponentTalents(check, row);
        below = &row;
    }
}

void CheckChests(Report& report) {
    report.Consecutive(Tables::PvpBox, &Static_PvpWinBox_t::ID, 1);
    for (const auto& row : Tables::PvpBox.mDatas) {
        const Check check = report.Row(Tables::PvpBox, row.ID);
        check.Positive(GF_CELL(row, CoolTime));
        check.Positive(GF_CELL(row, RewardCount));
        check.Positive(GF_CELL(row, Weight));
    }
    for (const auto& row : Tables::PvpWinDraw.mDatas) {
        const Check check = report.Row(Tables::PvpWinDraw, row.ID);
        const std::vector<int> ids = check.Counted(GF_CELL(row, RewardType), GF_CELL(row, RewardCount));
        for (int id : ids) {
            // The rooster id stands for no item, so it is left out of the item check; the quality
            // and kind weights below describe that rooster.
            if (id != kRoosterReward) check.Reward("RewardType", id);
        }
        // One weight for each reward type, so the expected length comes from the list read above.
        check.Weights(GF_CELL(row, RewardTypeWeights), ids.size());
        check.WeightedQualities(GF_CELL(row, CockQuality), GF_CELL(row, CockQualityWeights));
        check.Weights(GF_CELL(row, SpecialWeights), kHeterogeneityCount);
    }
}

void CheckBeautyContest(Report& report) {
    report.Table(Tables::BeautyContest).That(Tables::BeautyContest.GetCount() > 0, "has no rows");
    for (const auto& row : Tables::BeautyContest.mDatas)
        report.Row(Tables::BeautyContest, row.ID).Positive(GF_CELL(row, ID));
}

}  // namespace

void CheckCompetitions(Report& report) {
    CheckAuctionHouses(report);
    CheckAuctionCards(report);
    CheckRanks(report);
    CheckChests(report);
    CheckBeautyContest(report);
}

}  // namespace gf::Content
