// Which features are open, and which rooster may be picked for what.

#include <algorithm>

#include "model/formulas/Eligibility.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/RuleSupport.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/care/StaticMating.h"
#include "tables/care/StaticTrain.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockGeneration.h"
#include "tables/roosters/StaticComboCock.h"

namespace gf {

using namespace rules;

namespace {

// A sale is refused at this count or below: with 7 roosters one may go, with 6 none may.
constexpr size_t kSmallestRoster = 6;
// The two values of `index` that IsCockCanMating tells apart; each slot has its own extra
// conditions there.
constexpr int kMainSlot = 0;
constexpr int kAssistantSlot = 1;

constexpr const char* kEmptyRosterTip = "当前没有可选择的公鸡";

// Answers false, telling the player why when asked to.
struct Denial {
    // The result is false whether or not a tip is shown, so a check can refuse and explain in a
    // single `return deny(...)`.
    bool operator()(const std::string& tip) const {
        if (isShowTip) Presenter::Current().ShowTip(tip);
        return false;
    }

    bool isShowTip;
};

// Empty slots hold 0, so they match no rooster with a nonzero UID.
bool IsSelected(const std::vector<int64_t>& selectCocks, int64_t cockUID) {
    return std::ranges::count(selectCocks, cockUID) > 0;
}

// The main rooster's generation and quality set what its assistant must bring.
bool CanAssist(const MyCockInfo& assistant, const std::vector<int64_t>& selectCocks, Denial deny) {
    // The first slot must already hold the main rooster, because its generation row sets the
    // assistant's limits. With no main rooster or no such row the answer is false and no tip
    // appears.
    const auto main = selectCocks.empty() ? nullptr : User().FindCock(selectCocks.front());
    const auto* generation = main ? StaticDataInterface::CockGeneration.GetCockGeneration(main->childIndex) : nullptr;
    if (!generation) return false;
    if (assistant.level < generation->AssistantLevel)
        return deny(fmt::format("斗鸡等级需要达到{}级", generation->AssistantLevel));
    // The bar depends on the main rooster's generation and quality, but the score held against it
    // is the assistant's own.
    const int score = GameFunction::GetRequireGrowScoreByMating(main->childIndex, main->GetSpecies()->Quality);
    if (GameFunction::GetCockGrowingScore(assistant) < score) return deny(fmt::format("斗鸡资质评分需要达到{}", score));
    return true;
}

}  // namespace

// Strictly less, because the player's own stage key is that of the level still to be won: at key
// 12, level 11 counts as open and level 12 does not.
bool GameFunction::IsOpenFunction(int stageKey) {
    return stageKey < User().GetStageKey();
}

bool GameFunction::IsOpenFunction(int groupID, int levelID) {
    return IsOpenFunction(StageKey(groupID, levelID));
}

bool GameFunction::IsModuleOpen(OpenModuleType module) {
    return IsOpenFunction(StaticDataInterface::GameLevel.GetUnlockModuelLevel(module));
}

// The two roster-size refusals show their tip even when `isShowTip` is false; the lock and busy
// refusals obey it. The size is checked first, so a small roster hides any other reason.
bool GameFunction::IsCockCanSell(int64_t cockUID, bool isShowTip) {
    const Denial deny{isShowTip};
    const Denial denyAloud{true};
    if (User().mCocks.empty()) return denyAloud("当前没有可出售的斗鸡");
    if (User().mCocks.size() <= kSmallestRoster) return denyAloud(fmt::format("最少需保留{}斗鸡", kSmallestRoster));
    if (ApiHelper::IsCockLocked(cockUID)) return deny("上锁的斗鸡不能出售");
    // An empty text means nothing occupies the rooster; otherwise the text itself becomes the tip.
    const std::string busy = BusyReason(cockUID, "出售");
    return busy.empty() || deny(busy);
}

// The checks run in order and the first that fails picks the tip. Some bind one slot only: the
// lock and CanAssist apply to the assistant, wild origin and the generation cap to the main
// rooster. An unknown rooster, species or house level fails without a tip.
bool GameFunction::IsCockCanMating(int64_t cockUID, int index, const std::vector<int64_t>& selectCocks,
                                   bool isShowTip) {
    const Denial deny{isShowTip};
    if (User().mCocks.empty()) return deny(kEmptyRosterTip);
    const auto cock = User().FindCock(cockUID);
    if (!cock || !cock->GetSpecies()) return false;
    if (cock->GetSpecies()->SpecialCock == 1) return deny("该斗鸡不能进行繁育");
    if (index == kAssistantSlot && cock->isLocked) return deny("上锁的斗鸡不能作为副鸡繁育");
    if (index == kMainSlot && cock->kindType == CockKindType::Wild) return deny("野生的斗鸡不能作为主鸡繁育");

    const auto* house = StaticDataInterface::Mating.GetMating(User().mMatintLevel);
    if (!house) return false;
    // The cap is exclusive: with MaxGeneration 3, a main rooster at childIndex 2 passes and one at
    // 3 is refused.
    if (index == kMainSlot && cock->childIndex >= house->MaxGeneration)
        return deny(fmt::format("当前只能繁育出{}代斗鸡", house->MaxGeneration));
    if (IsSelected(selectCocks, cockUID)) return deny("斗鸡已经被选择了");
    // CanAssist has already shown its own tip where it has one, so this returns a bare false.
    if (index == kAssistantSlot && !CanAssist(*cock, selectCocks, deny)) return false;
    // A breeding under way is tested before the rooster's own flag, so that its tip wins when both
    // hold.
    if (ApiHelper::IsCockMating(cockUID)) return deny("公鸡已经在繁育了");
    if (cock->isMating) return deny("已经繁育过的公鸡不能在进行繁育");
    return true;
}

// Locks and training do not stand in the way of an expedition; only the current selection, another
// expedition or breeding does.
bool GameFunction::IsCockCanDispatch(int64_t cockUID, const std::vector<int64_t>& selectCocks, bool isShowTip) {
    const Denial deny{isShowTip};
    if (User().mCocks.empty()) return deny(kEmptyRosterTip);
    if (IsSelected(selectCocks, cockUID)) return deny("斗鸡已经被选择了");
    if (ApiHelper::IsCockDispatch(cockUID)) return deny("公鸡已经在派遣了");
    if (ApiHelper::IsCockMating(cockUID)) return deny("繁育中的公鸡不能进行寄派遣");
    return true;
}

// The level must be below the ground's cap: at CockMaxLevel 20, level 19 may train and level 20
// may not. Locks and expeditions are not looked at.
bool GameFunction::IsCockCanTrain(int64_t cockUID, bool isShowTip) {
    const Denial deny{isShowTip};
    if (User().mCocks.empty()) return deny(kEmptyRosterTip);
    const auto* ground = StaticDataInterface::Train.GetTrain(User().mTrainLevel);
    const auto cock = User().FindCock(cockUID);
    if (!ground || !cock) return false;
    if (cock->level >= ground->CockMaxLevel) return deny("斗鸡等级已达上限");
    if (ApiHelper::IsCockTrain(cockUID)) return deny("公鸡已经在训练了");
    if (ApiHelper::IsCockMating(cockUID)) return deny("繁育中的公鸡不能训练");
    return true;
}

// A rooster put up for auction must be free of everything at once: selection, lock, breeding,
// expedition and training.
bool GameFunction::IsCockCanAuction(int64_t cockUID, const std::vector<int64_t>& selectCocks, bool isShowTip) {
    const Denial deny{isShowTip};
    if (User().mCocks.empty()) return deny(kEmptyRosterTip);
    if (IsSelected(selectCocks, cockUID)) return deny("该斗鸡已经被选择了");
    if (ApiHelper::IsCockLocked(cockUID)) return deny("上锁的斗鸡不能进行寄拍");
    if (ApiHelper::IsCockMating(cockUID)) return deny("繁育中的公鸡不能进行寄拍");
    if (ApiHelper::IsCockDispatch(cockUID)) return deny("派遣中的公鸡不能进行寄拍");
    if (ApiHelper::IsCockTrain(cockUID)) return deny("训练中的公鸡不能进行寄拍");
    return true;
}

bool GameFunction::IsCockCanPvp(int64_t cockUID, int index, const std::vector<int64_t>& selectCocks, bool isShowTip) {
    const Denial deny{isShowTip};
    if (User().mCocks.empty()) return deny(kEmptyRosterTip);
    if (IsSelected(selectCocks, cockUID)) return deny("该斗鸡已经被选择了");
    const auto cock = User().FindCock(cockUID);
    if (!cock) return false;

    // A slot whose UID finds no rooster is nobody's namesake, so empty slots never block a pick.
    const auto isNamesake = [&](int64_t otherUID) {
        const auto other = User().FindCock(otherUID);
        return other && other->IsSameBreed(*cock);
    };
    // An `index` outside the slots replaces nothing, and the plain rule of one rooster per breed
    // then applies.
    const bool replacesNamesake = index >= 0 && index < std::ssize(selectCocks) && isNamesake(selectCocks[index]);
    // Swapping a rooster for its namesake keeps one of that breed in the team, so the other slots
    // need no look. With breed X in slot 0, another X may go into slot 0 but not into slot 1.
    return replacesNamesake || std::ranges::none_of(selectCocks, isNamesake) || deny("只能上阵一只同名斗鸡");
}

// Only the recipe's base breed qualifies; a wrong breed and a rooster that is breeding share the
// same tip.
bool GameFunction::IsCockCanMecha(int comboCockID, int64_t selectedUID, int64_t cockUID, bool isShowTip) {
    const Denial deny{isShowTip};
    if (cockUID == selectedUID) return deny("该斗鸡已被选择");
    const auto* recipe = StaticDataInterface::ComboCock.GetComboCock(comboCockID);
    const auto cock = User().FindCock(cockUID);
    if (!recipe || !cock) return false;
    if (cock->ID != recipe->BasicsCock || ApiHelper::IsCockMating(cockUID)) return deny(kCannotAssembleTip);
    return true;
}

}  // namespace gf
