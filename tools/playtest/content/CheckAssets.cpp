/*
 * Checks that the pictures and XML files which the content tables refer to exist among the assets.
 * Each check walks some tables, builds asset paths from the cells of a row, and records a missing
 * one against that row. All of them write to one report, whose problems are returned together at
 * the end, so a missing file does not hide the next.
 */
#include "engine/assets/Assets.h"
#include "playtest/content/ContentCheck.h"
#include "playtest/content/Report.h"

namespace gf::Content {

namespace {

// The pattern is checked against its arguments at compile time, and the finished path serves both
// the lookup and the message.
template <class... Args>
void NeedPicture(const Check& check, fmt::format_string<Args...> pattern, Args&&... args) {
    const std::string path = fmt::format(pattern, std::forward<Args>(args)...);
    check.That(Assets::Exists(AssetKind::Picture, path), "the picture {} is missing", path);
}

// A layout or a combat record.
template <class... Args>
void NeedXml(const Check& check, fmt::format_string<Args...> pattern, Args&&... args) {
    const std::string path = fmt::format(pattern, std::forward<Args>(args)...);
    check.That(Assets::Exists(AssetKind::Xml, path), "{} is missing", path);
}

void CheckFighters(Report& report) {
    for (const auto& row : Tables::Cocks.mDatas) {
        const Check check = report.Row(Tables::Cocks, row.ID);
        NeedXml(check, "Prefab/Cock/{}", row.Model);
        NeedPicture(check, "Res/Cocks/{}", row.Model);
        NeedPicture(check, "Res/CockStatue/{}_0", row.StatueImage);
        // A plume colour is optional; an empty cell asks for no picture.
        if (!row.PlumeColor.empty()) NeedPicture(check, "Prefab/Effect/FeatherBoom/{}", row.PlumeColor);
    }
    for (const auto& row : Tables::Skill.mDatas) {
        const Check check = report.Row(Tables::Skill, row.ID);
        NeedXml(check, "Data/Skill/Skill_{}", row.ID);
        NeedPicture(check, "Res/Skill/SkillIcon0/{}", row.Icon);
    }
    for (const auto& row : Tables::Talent.mDatas) {
        // The flag picks the folder: talent 12 needs `Data/Buff/Card/Buff_12` if it is a card,
        // else `Data/Buff/Talent/Buff_12`.
        NeedXml(report.Row(Tables::Talent, row.ID), "Data/Buff/{}/Buff_{}", row.IsCard ? "Card" : "Talent", row.ID);
    }
}

// Currencies also have a picture for each size of heap.
int HeapSizes(PropsType type) {
    // The answer is the highest suffix that CheckItems looks for. With 0 its loop does not run, so
    // other types need only the plain icon.
    switch (type) {
        case PropsType::Money: return 3;
        case PropsType::Diamond: return 2;
        default: return 0;
    }
}

void CheckItems(Report& report) {
    for (const auto& row : Tables::Props.mDatas) {
        const Check check = report.Row(Tables::Props, row.ID);
        NeedPicture(check, "Res/Props/{}", row.Icon);
        // Suffixes count from 1: a Money item with the icon `coin` needs `coin`, `coin_1`,
        // `coin_2` and `coin_3`.
        for (int size = 1; size <= HeapSizes(static_cast<PropsType>(row.Type)); ++size) {
            NeedPicture(check, "Res/Props/{}_{}", row.Icon, size);
        }
    }
    for (const auto& row : Tables::Egg.mDatas) {
        const Check check = report.Row(Tables::Egg, row.ID);
        // The ID is used twice, as folder and in the name: egg 3 needs `Prefab/Egg/3/Egg3`.
        NeedXml(check, "Prefab/Egg/{0}/Egg{0}", row.ID);
        NeedPicture(check, "Res/EggIcon/egg_{}", row.ID);
        NeedPicture(check, "Res/EggQuality/eggQuality_{}", row.ID);
        NeedPicture(check, "Res/EggQualityBg/eggBg_{}", row.ID);
    }
}

void CheckProgress(Report& report) {
    for (const auto& row : Tables::Chapter.mDatas) {
        // Problems are filed under the GroupID, while the pictures are named after the GroupIcon,
        // once plain and once locked.
        const Check check = report.Row(Tables::Chapter, row.GroupID);
        NeedPicture(check, "Res/MapGroupIcon/pic_house_{}", row.GroupIcon);
        NeedPicture(check, "Res/MapGroupIcon/pic_house_{}_lock", row.GroupIcon);
    }
    for (const auto& row : Tables::Achievement.mDatas) {
        NeedPicture(report.Row(Tables::Achievement, row.ID), "Res/AchievementCard/{}", row.Image);
    }
    // Only the length of the configured list matters here: five entries ask for the pictures 1 to
    // 5, and a longer list needs further pictures.
    const int grades = std::ssize(Tables::Configs.GetStringArrayDataById("CockPropertyQuality"));
    for (int grade = 1; grade <= grades; ++grade) {
        NeedPicture(report.Row(Tables::Configs, "CockPropertyQuality"), "Res/CockGrowScore/zizhi_pingjia{}", grade);
    }
}

void CheckArena(Report& report) {
    for (const auto& row : Tables::PvpBox.mDatas) {
        NeedPicture(report.Row(Tables::PvpBox, row.ID), "Res/TreasureChest/{}", row.ID);
    }
    for (const auto& tier : Tables::PvpWinDraw.mDatas) {
        NeedPicture(report.Row(Tables::PvpWinDraw, tier.ID), "Res/Pvp/pvp-{}", tier.ID);
    }
}

}  // namespace

}  // namespace gf::Content

std::vector<std::string> gf::CheckContentAssets() {
    Content::Report report;
    Content::CheckFighters(report);
    Content::CheckItems(report);
    Content::CheckProgress(report);
    Content::CheckArena(report);
    return report.Problems();
}
