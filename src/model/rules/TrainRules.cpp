/*
 * Carries out the training-ground operations on the player's rooster slots. Each put-on, take-off
 * or payout first runs its checks, answering a failed one through Refuse, and then changes the
 * shared UserModel and answers through Done. Swapping and taking off both go through VacateSlot,
 * which pays the leaving rooster by way of ReceiveTrainCockExp. The speed-up works apart from the
 * slots' own time and grants every training rooster a flat amount.
 */
#include "model/rules/TrainRules.h"
#include "model/ResultCode.h"
#include "model/formulas/TaskRouter.h"
#include "model/rules/CockRules.h"
#include "model/rules/RuleSupport.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/care/StaticTrain.h"
#include "tables/roosters/StaticCockLevel.h"

namespace gf {

using namespace rules;

namespace {

// AddExp is a rate per minute, while the slots count seconds.
constexpr float kSecondsPerMinute = 60;

std::string UnknownCockTip(int64_t cockUID) {
    return fmt::format("不存在的斗鸡Uid{}", cockUID);
}

// Pays the slot's rooster and takes it off. Returns its UID, or 0 for an empty slot.
int64_t VacateSlot(int index) {
    const TrainCockInfo* slot = FindValue(User().mTrainCocks, index);
    if (!slot) return 0;
    const int64_t cockUID = slot->cockUID;
    // Pays while the rooster still holds its slot, since ReceiveTrainCockExp looks the slot up. A
    // refusal there, as at the maximum level, goes unheard and the rooster leaves all the same.
    ApiHelper::ReceiveTrainCockExp(cockUID);
    User().PutOffTrainCock(cockUID);
    return cockUID;
}

}  // namespace

void ApiHelper::PutOnTrainCock(int index, int64_t cockUID, const ResultCallback<int64_t>& callback) {
    if (!User().FindCock(cockUID)) return Refuse(callback, UnknownCockTip(cockUID));
    if (IsCockTrain(cockUID)) return Refuse(callback, "该斗鸡已经在训练了");
    if (IsCockMating(cockUID)) return Refuse(callback, "繁育中的斗鸡不能训练");

    // Runs after every check, so a refused request leaves the present occupant in place.
    const int64_t replaced = VacateSlot(index);
    User().PutOnTrainCock(index, cockUID);
    GameFunction::ExecTaskEvent(TaskType::TrainCockOnce, 0, 1);
    Done(callback, replaced);
}

void ApiHelper::PutOffTrainCock(int index, const ResultCallback<int64_t>& callback) {
    if (!User().mTrainCocks.contains(index)) return Refuse(callback, "该斗鸡没有在训练中");
    Done(callback, VacateSlot(index));
}

void ApiHelper::ReceiveTrainCockExp(int64_t cockUID, const ResultCallback<float>& callback) {
    UserModel& user = User();
    const auto cock = user.FindCock(cockUID);
    if (!cock) return Refuse(callback, UnknownCockTip(cockUID));
    const auto slot = user.FindTrainSlot(cockUID);
    if (!slot) return Refuse(callback, fmt::format("训练场：不存在的斗鸡id{}", cockUID));
    if (StaticDataInterface::CockLevel.IsCockMaxLevel(cock->level)) return Refuse(callback, kMaxLevelTip);
    const auto* ground = StaticDataInterface::Train.GetTrain(user.mTrainLevel);
    // The ground starts at a level of the table and is never upgraded past its last row.
    if (!ground) return Refuse(callback);
    if (cock->level >= ground->CockMaxLevel) return Refuse(callback, "已达到最大训练等级");

    const auto seconds = static_cast<float>(user.mTrainCocks[*slot].normalSpeedTime);
    // The cast comes before the division to keep fractions: a rate of 30 over 90 seconds pays 30 /
    // 60 * 90 = 45.
    const float exp = static_cast<float>(ground->AddExp) / kSecondsPerMinute * seconds;
    user.AddCockExp(cockUID, exp, ground->CockMaxLevel);
    user.ReceiveTrainCockExp(cockUID);
    Done(callback, exp);
}

void ApiHelper::TrainSpeedUp(const ResultCallback<>& callback) {
    // Without a row for the ground nobody is paid, yet the caller is still answered Done.
    if (const auto* ground = StaticDataInterface::Train.GetTrain(User().mTrainLevel)) {
        const int exp = ground->AddExp * StaticDataInterface::Configs.GetIntDataById("TrainAdsAddExpTime");
        // A level-up reaches listeners, which may change the slots.
        const auto slots = User().mTrainCocks;
        for (const auto& [index, slot] : slots)
            User().AddCockExp(slot.cockUID, static_cast<float>(exp), ground->CockMaxLevel);
    }
    Done(callback);
}

}  // namespace gf
