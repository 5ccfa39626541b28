/*
 * Checks the species, talents, skills, growth, slots, breeding and mecha tables that roosters are
 * built from. Single rows are tested for valid ranges and references, and the pools that random
 * draws use are tested as a whole, through the same table queries that return their candidates.
 * The helpers share nothing but the Report. Those for pools and breeding follow links between
 * rows, so a finding there may have its cause in another row than the one named.
 */
#include <algorithm>
#include <set>
#include "engine/core/Strings.h"
#include "model/rules/CockRules.h"
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"

namespace gf::Content {

namespace {

// The beauty contest turns the first into the second; the atlas and the skill bench spar against the third.
constexpr int kSpeciesNamedInCode[] = {1205, 1005, 1501};
constexpr int kTalentBackgrounds = 3;
constexpr int kTalentsOffered = 3;
constexpr int kLongestBreedingChain = 3;

void CheckSpecies(Report& report) {
    for (const auto& row : Tables::Cocks.mDatas) {
        const Check check = report.Row(Tables::Cocks, row.ID);
        check.Quality(GF_CELL(row, Quality));
        // The enum ranges here and below start at the lowest code and end at the last enumerator
        // named, so a value added behind it must be allowed here too.
        check.Range(GF_CELL(row, Heterogeneous), 0, Code(Heterogeneity::God));
        check.Range(GF_CELL(row, GainType), 0, Code(GainCockAccess::Combo));
        check.Range(GF_CELL(row, WeatherLimit), 0, Code(WeatherType::Fog));
        check.Positive(GF_CELL(row, Attack));
        check.Positive(GF_CELL(row, Hp));
        check.Positive(GF_CELL(row, Momentum));
        check.Positive(GF_CELL(row, Speed));
        check.Positive(GF_CELL(row, Price));
        check.Range(GF_CELL(row, Attack1), Code(AttackType::NormalAttack), Code(AttackType::JumpAttack));
        check.Range(GF_CELL(row, Attack2), Code(AttackType::NormalAttack), Code(AttackType::JumpAttack));
        check.That(Tables::Skill.GetSkill(row.Skill), "Skill names no skill: {}", row.Skill);
        // An empty TalentID is valid: the species owns no talent of its own.
        if (!row.TalentID.empty()) check.Talent(GF_CELL(row, TalentID));
    }
    for (int id : kSpeciesNamedInCode) report.Table(Tables::Cocks).Species("the code", id);
}

void CheckPools(Report& report) {
    const Check check = report.Table(Tables::Cocks);
    // Counts upwards, so the code of Epic must not be greater than that of Ordinary, or nothing
    // would be checked.
    for (int quality = Code(CockQuality::Epic); quality <= Code(CockQuality::Ordinary); ++quality) {
        // Every draw (catch, cross, auction, statue, chest) falls back on these.
        const auto isCommon = [](const Static_Cock_t* row) {
            return row->Heterogeneous == Code(Heterogeneity::Normal) && row->GainType == Code(GainCockAccess::All);
        };
        // One match is enough, but it must be of the normal kind and of GainType All at once; two
        // species that each meet one condition do not help.
        check.That(std::ranges::any_of(Tables::Cocks.GetAllSampleCocksByQuality(quality), isCommon),
                   "quality {} needs a normal, unconcealed species of GainType 1", quality);

        for (WeatherType weather : {WeatherType::Fine, WeatherType::Train, WeatherType::Fog}) {
            for (int id : Tables::Cocks.GetNormalCocksByQuality(quality, weather)) {
                report.Row(Tables::Cocks, id)
                    .That(Tables::Cocks.GetCock(id)->Quality == quality,
                          "hatches from eggs of quality {}, which have no normal species of its weather", quality);
            }
        }
    }
    check.That(!Tables::Cocks.GetAllGodTypeCocks().empty(), "the tile game needs a god with SpecialCock 0");
}

void CheckStarValues(const Check& check, std::string_view text) {
    // Visits each opening brace in turn. The search goes on one character behind the last opening
    // brace, so a nested brace is examined as a group too.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // Nothing closes after this point, so later braces would fail in the same way; returning
        // keeps it to one finding.
        if (!check.That(close != text.npos, "Description leaves a brace open")) return;
        const std::string_view group = text.substr(open, close - open + 1);
        // The braces stay attached to the first and last part and do not change the count:
        // {10/20/30} splits into three values.
        check.That(Strings::Split(group, '/').size() == kMaxStar, "Description needs a value for each star in {}",
                   group);
    }
}

void CheckTalents(Report& report) {
    for (const auto& row : Tables::Talent.mDatas) {
        const Check check = report.Row(Tables::Talent, row.ID);
        check.Range(GF_CELL(row, TalentType), 1, kTalentBackgrounds);
        CheckStarValues(check, row.Description);
    }

    const Check check = report.Table(Tables::Talent);
    // A card owned by a species is not offered at random, so it is left out even when it is not
    // concealed.
    const auto isOffered = [](const Static_Talent_t* card) {
        return card->Conceal == 0 && std::ranges::count(Tables::Cocks.mDatas, card->ID, &Static_Cock_t::TalentID) == 0;
    };
    check.That(std::ranges::count_if(Tables::Talent.GetAllCardData(), isOffered) >= kTalentsOffered,
               "needs {} unconcealed cards that no species owns", kTalentsOffered);

    // The mecha workbench must find new talents to offer to a rooster whose slots are full.
    constexpr int kNamesNeeded = Constant::CockTalentNumber + kTalentsOffered;
    // Each star must cope alone with the worst case: all slots of the rooster filled with talents
    // of this star, and still three others left to offer.
    for (int star = 1; star <= kMaxStar; ++star) {
        // Cards that share a name count once, since a rooster holding one of them would not see
        // the other as new.
        std::set<std::string> names;
        for (const auto& id : Tables::Talent.GetRandomTalentByStar(star))
            names.insert(Tables::Talent.GetTalent(id)->Name);
        check.That(std::ssize(names) >= kNamesNeeded, "star {} needs {} drawable talents", star, kNamesNeeded);
    }
}

void CheckSkills(Report& report) {
    for (const auto& row : Tables::Skill.mDatas) {
        // Equal bounds also count as empty.
        report.Row(Tables::Skill, row.ID).That(row.GoodRangeMin < row.GoodRangeMax, "its good range is empty");
    }
}

void CheckGrowth(Report& report) {
    report.Consecutive(Tables::CockLevel, &Static_CockLevel_t::Level, 1);
    for (const auto& row : Tables::CockLevel.mDatas)
        report.Row(Tables::CockLevel, row.Level).Positive(GF_CELL(row, Exp));

    report.Consecutive(Tables::CockGeneration, &Static_CockGeneration_t::Generation, 0);
    for (const auto& row : Tables::CockGeneration.mDatas) {
        // The upper bound is the highest level in the table checked above, so no generation asks
        // for a level that cannot be reached.
        report.Row(Tables::CockGeneration, row.Generation)
            .Range(GF_CELL(row, AssistantLevel), 0, Tables::CockLevel.GetMaxLevel());
    }
}

// A new player gets one slot for each 0 in the column, wherever it stands, and buys the row numbered by that count.
void CheckSlotColumn(Report& report, std::string_view column, int Static_CockSlot_t::*price) {
    // Turns true at the first row that is not 0 and stays so. With 0, 50, 0 the count of free
    // slots is 2, so the next purchase would be row 2 and row 1 would be passed over. A 0 after
    // that point is therefore reported, while -1 is accepted.
    bool isPastFreeRows = false;
    for (const auto& row : Tables::CockSlot.mDatas) {
        const Check check = report.Row(Tables::CockSlot, row.index);
        const bool isFree = row.*price == 0;
        check.That(isFree || row.index > 0, "{} must be 0: the first slot is free", column);
        check.That(!isFree || !isPastFreeRows, "{} is free after a priced row; write -1 for no slot", column);
        isPastFreeRows |= !isFree;
    }
}

void CheckSlots(Report& report) {
    report.Consecutive(Tables::CockSlot, &Static_CockSlot_t::index, 0);
    // The three columns are independent: each may have its own number of free rows.
    CheckSlotColumn(report, "CockDimond", &Static_CockSlot_t::CockDimond);
    CheckSlotColumn(report, "TrainDimond", &Static_CockSlot_t::TrainDimond);
    CheckSlotColumn(report, "MatingDimond", &Static_CockSlot_t::MatingDimond);

    // Six roosters can never be sold, and a hunt starts only with room for three more.
    constexpr int kSmallestPen = 6 + 3;
    report.Table(Tables::CockSlot)
        .That(Tables::CockSlot.GetFreeCockSlotNumber() >= kSmallestPen, "needs {} free roster slots", kSmallestPen);
}

void CheckSpecialBreeding(Report& report) {
    for (const auto& row : Tables::MatingSpecial.mDatas) {
        const Check check = report.Row(Tables::MatingSpecial, row.ID);
        check.Species(GF_CELL(row, Cock));
        check.Species(GF_CELL(row, MatingResult));
        check.Positive(GF_CELL(row, Generation));

        const auto* link = &row;
        // Takes at most two steps from the first row. With A to B and B to C, the second step
        // finds no row for C and the chain passes. If C leads on to D, or B leads back to A, a row
        // is still there after two steps and is reported. The limit also keeps a cycle from
        // looping forever.
        for (int length = 1; link && length < kLongestBreedingChain; ++length) {
            link = Tables::MatingSpecial.GetMatingSpecialData(link->MatingResult);
        }
        check.That(!link, "starts a cycle or a chain of more than {} species", kLongestBreedingChain);
    }
}

void CheckMechas(Report& report) {
    for (const auto& row : Tables::ComboCock.mDatas) {
        const Check check = report.Row(Tables::ComboCock, row.CockId);
        check.Species(GF_CELL(row, CockId));
        check.Species(GF_CELL(row, BasicsCock));
        // Goes over the ids that were read from the list, and each must be a mecha part, not just
        // any item.
        for (int id : check.Counted(GF_CELL(row, PropId), GF_CELL(row, PropCount))) {
            check.Item("PropId", id, {PropsType::ComboCock});
        }
    }
}

}  // namespace

void CheckRoosters(Report& report) {
    CheckSpecies(report);
    CheckPools(report);
    CheckTalents(report);
    CheckSkills(report);
    CheckGrowth(report);
    CheckSlots(report);
    CheckSpecialBreeding(report);
    CheckMechas(report);
}

}  // namespace gf::Content
