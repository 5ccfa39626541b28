/*
 * Gives each kind of building its destination and its reason for a red dot. The base class calls
 * Enter once a tap is admitted, and asks HasSomethingReady whenever it refreshes the dot of an
 * open building. The answers are worked out from the player state and the tables on each call, so
 * nothing is cached here.
 */
#include "village/hub/Buildings.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/formulas/Eligibility.h"
#include "model/player/UserModel.h"
#include "model/rules/BuildingRules.h"
#include "tables/GameEnums.h"
#include "tables/auction/StaticAuctionShop.h"
#include "tables/care/StaticDispatch.h"
#include "tables/tutorial/StaticBuildingTip.h"

namespace gf {

void BuildMating::Enter() {
    EngineHelper::LoadSceneAsync(Constant::MatingScene);
}

bool BuildMating::HasSomethingReady() const {
    // Either an available upgrade or a single job whose time has run out is enough.
    return GameFunction::BuildingMatingIsCanUpLevel() ||
           FindFirstValue(UserModel::Instance().mMatingCocks,
                          [](const MatingCockInfo& job) { return job.downTime <= 0; });
}

void BuildTrain::Enter() {
    EngineHelper::LoadSceneAsync(Constant::TrainScene);
}

bool BuildTrain::HasSomethingReady() const {
    const UserModel& user = UserModel::Instance();
    // An idle slot lights the dot: 2 roosters in training with 3 slots do, 3 with 3 do not.
    // std::cmp_less keeps the unsigned size and the slot number from being compared wrongly if
    // their signs differ.
    return GameFunction::BuildingTrainIsCanUpLevel() || std::cmp_less(user.mTrainCocks.size(), user.mTrainSlotNumber);
}

void BuildCatch::Enter() {
    EngineHelper::LoadSceneAsync(Constant::CatchScene);
}

bool BuildCatch::HasSomethingReady() const {
    return GameFunction::BuildingCatchIsCanUpLevel();
}

void BuildPropHouse::Enter() {
    DialogManager::Instance->CreateDialog(Constant::PropHouseDialog);
}

bool BuildPropHouse::HasSomethingReady() const {
    // The counts must be equal for a job to be ready.
    return GameFunction::BuildingPropsHouseIsCanUpLevel() ||
           FindFirstValue(UserModel::Instance().mSlingShotInfos,
                          [](const SlingShotInfo& job) { return job.completeCount == job.goalCount; });
}

void BuildDispatch::Enter() {
    DialogManager::Instance->CreateDialog(Constant::DispatchSelectDialog);
}

bool BuildDispatch::HasSomethingReady() const {
    return std::ranges::any_of(StaticDataInterface::Dispatch.GetAllData(), [](const Static_Dispatch_t& realm) {
        // A realm's ID serves both as the key of its trip and as its module number. An open realm
        // with no trip counts as ready, as does one whose trip has run out.
        const DispatchInfos* trip = FindValue(UserModel::Instance().mDispatchInfos, realm.ID);
        return GameFunction::IsModuleOpen(static_cast<OpenModuleType>(realm.ID)) && (!trip || trip->downTime <= 0);
    });
}

void BuildAuction::Enter() {
    DialogManager::Instance->CreateDialog(Constant::AuctionSelectDialog);
}

bool BuildAuction::HasSomethingReady() const {
    return std::ranges::any_of(
        StaticDataInterface::AuctionShop.GetAllAuctionShopData(), [](const Static_AuctionShop_t& house) {
            // A house without a recorded state has no cooldown to wait for, so its unlock level
            // alone decides.
            const AuctionItemInfo* state = FindValue(UserModel::Instance().mAuctionItemInfos, house.ID);
            return GameFunction::IsOpenFunction(house.UnlockedLevel) && (!state || state->coolTime <= 0);
        });
}

void BuildPvp::Enter() {
    DialogManager::Instance->CreateDialog(Constant::PvpDialog);
}

void BuildShop::Enter() {
    DialogManager::Instance->CreateDialog(Constant::ShopDialog);
}

void BuildNone::Describe(Fields& fields) {
    Building::Describe(fields);
    GF_FIELDS(fields, mBuildType);
}

void BuildNone::Start() {
    // The base Start must still run, since it sets the look and starts the dot's schedule.
    Building::Start();
    mTips = StaticDataInterface::BuildingTip.GetBuildingTip(mBuildType);
}

void BuildNone::Enter() {
    // This building passes no module to the base, so every tap gets here and is answered with a
    // tip.
    DialogManager::AddTipDialog("暂未开启");
}

}  // namespace gf
