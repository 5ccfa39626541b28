/*
 * Loads the talents, selects candidates for random draws, and turns description templates into
 * display text. Both description methods share ExpandGroups, which finds the groups of star values
 * and lets the caller's function decide how each group is shown. An unknown talent gives an empty
 * text.
 */
#include "tables/roosters/StaticTalent.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "framework/util/Utils.h"

namespace gf {

StaticTalent::StaticTalent() : KeyedTable("Talent.csv", "ID", &Row::ID) {}
void Static_Talent_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, TalentType, GainType, RequireLevel, Conceal, StarLevel, IsCard, PvpMaxLevel,
              Description, Remark);
}

namespace {

constexpr int kTopStar = 3;
constexpr std::string_view kCurrentStarColor = "20F27E";
constexpr std::string_view kOtherStarColor = "808080";

using StarValues = std::vector<std::string>;

// The talent's description with each "{a/b/c}" replaced by what `render` makes of its values.
template <class Render>
std::string ExpandGroups(const Static_Talent_t* talent, Render render) {
    if (!talent) return "";
    std::string text;
    std::string_view rest = talent->Description;
    while (true) {
        const std::size_t open = rest.find('{');
        // With no opening brace left, open is npos and this search fails as well, so one check
        // ends the loop. A group that is never closed is kept as it stands.
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) return text.append(rest);

        StarValues values = Utils::ParseList<std::string>(rest.substr(open + 1, close - open - 1), '/');
        // Guarantees render at least one value; without it, an empty group would break the clamp
        // and the index in GetTalentDescriptionEx.
        if (values.empty()) values.emplace_back();
        text.append(rest.substr(0, open)).append(render(values));
        rest.remove_prefix(close + 1);
    }
}

}  // namespace

StaticTalent::Rows StaticTalent::GetAllCardData() const {
    return Where([](const Row& talent) { return talent.IsCard != 0; });
}

std::vector<std::string> StaticTalent::GetAllTalentIDs() const {
    return Column(&Row::ID);
}

std::vector<std::string> StaticTalent::GetRandomTalentByType(int type) const {
    return Column(&Row::ID, Equals(&Row::GainType, type));
}

std::vector<std::string> StaticTalent::GetRandomTalentByStar(int star) const {
    return Column(&Row::ID, [&](const Row& talent) {
        // A talent with PvpMaxLevel 2 fits stars 1 and 2. One with StarLevel 3 fits star 3 alone,
        // and needs a PvpMaxLevel of at least 3 for that.
        return talent.Conceal == 0 && talent.IsCard == 0 && talent.PvpMaxLevel >= star &&
               (talent.StarLevel != kTopStar || star == kTopStar);
    });
}

std::string StaticTalent::GetTalentDescription(std::string_view talentID, int star) const {
    return ExpandGroups(Find(talentID), [&](const StarValues& values) {
        std::string text;
        for (int i = 0; i < std::ssize(values); ++i) {
            // Stars count from 1 and values from 0. A star beyond the group leaves all its values
            // grey.
            const std::string_view color = i + 1 == star ? kCurrentStarColor : kOtherStarColor;
            text += fmt::format("{}<color=#{}>{}</color>", i == 0 ? "" : "/", color, values[i]);
        }
        return text;
    });
}

std::string StaticTalent::GetTalentDescriptionEx(std::string_view talentID, int star) const {
    return ExpandGroups(Find(talentID), [&](const StarValues& values) {
        // A star outside the group takes the nearest value: star 3 of "{10/20}" gives 20 and logs
        // a warning.
        const int nearestStar = std::clamp(star, 1, static_cast<int>(values.size()));
        if (nearestStar != star) Log::Warn("Talent {} has no value for star {}", talentID, star);
        return values[nearestStar - 1];
    });
}

}  // namespace gf
