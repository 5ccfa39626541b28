/*
 * Shows the details of the achievement whose ID came as a parameter. Start finds the table row and
 * draws the picture and the progress for whatever type it has, but writes the explanation and the
 * bonus only for a type that BonusOf knows. The bonus is rich text with its figure in green.
 */
#include "village/achievements/AchievementTipsDialog.h"

#include <fmt/format.h>
#include <optional>

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EngineHelper.h"
#include "model/formulas/Numbers.h"
#include "model/player/UserModel.h"
#include "tables/GameEnums.h"
#include "tables/tasks/StaticAchievement.h"
#include "village/achievements/AchievementDialog.h"

namespace gf {
namespace {

// The plus sign is added only to positive figures, since a negative one brings its own sign: 5
// reads +5%, 0 reads 0% and -5 reads -5%.
std::string BonusText(std::string_view label, int percent) {
    if (percent <= 0) return fmt::format("{} <color=green>{}%</color>", label, percent);
    return fmt::format("{}  <color=green>+{}%</color>", label, percent);
}

// Each kind of achievement grants one kind of bonus.
std::optional<std::string> BonusOf(const Static_Achievement_t& achievement) {
    using enum TaskType;
    // The type decides both the label and the table column that the percentage is read from.
    // Several types can share a bonus, as OnceDiamond and GameLevelOnce both do with Architecture.
    switch (static_cast<TaskType>(achievement.Type)) {
        case HaveCockGrowCount: return fmt::format("斗鸡战斗力 <color=green>+{}%</color>", achievement.Power);
        case HaveCockQualityCount: return BonusText("弹弓制作消耗", achievement.Slingshot);
        case OnceGold:
        case AuctionOnce:
        case AuctionSellOnce:
        case AuctionBuyOnce: return BonusText("经验获取效率", achievement.commodity);
        case OnceDiamond:
        case GameLevelOnce: return BonusText("建筑升级消耗", achievement.Architecture);
        case MatingOnce:
        case HaveCockTypeCount:
        case PvpGainLimitCock:
        case PvpLevel: return BonusText("斗鸡战斗力", achievement.Power);
        // Having no bonus makes Start leave both texts as the layout has them.
        default: return std::nullopt;
    }
}

std::string Explain(const Static_Achievement_t& achievement) {
    // The remark is a template: with a CompleteNumber of 10, each {CompleteNumber} in it becomes
    // 10. The second pass works on the result of the first.
    const std::string text =
        Strings::ReplaceAll(achievement.Remark, "{CompleteNumber}", std::to_string(achievement.CompleteNumber));
    return Strings::ReplaceAll(text, "{CompleteCondition}", std::to_string(achievement.CompleteCondition));
}

}  // namespace

void AchievementTipsDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mImg, mExplainTxt, mAdditionTxt, mNumTxt, mFillImg);
}

void AchievementTipsDialog::Start() {
    const auto* achievement = StaticDataInterface::Achievement.GetAchievement(GetParameter<int>("achievementID"));
    if (!achievement) return;
    EngineHelper::UpdateSprite(AchievementDialog::mCardPath + achievement->Image, mImg);
    ShowProgress(*achievement);
    if (const std::optional<std::string> bonus = BonusOf(*achievement)) {
        mExplainTxt->SetText(Explain(*achievement));
        mAdditionTxt->SetText(*bonus);
    }
}

void AchievementTipsDialog::ShowProgress(const Static_Achievement_t& achievement) {
    const AchievementTaskInfo* progress = FindValue(UserModel::Instance().mAchievementInfos, achievement.ID);
    const int64_t times = progress ? progress->times : 0;
    // A missing record counts as unfinished, so the bar then shows with 0 times.
    mFillImg->GetNode().Parent()->SetActive(!progress || !progress->isComplete);
    mFillImg->SetFillAmount(static_cast<float>(times) / static_cast<float>(achievement.CompleteNumber));
    mNumTxt->SetText(GameFunction::GetScienceNumber(times) + " / " +
                     GameFunction::GetScienceNumber(achievement.CompleteNumber));
}

}  // namespace gf
