// What comes of a shot that has landed.
#include "engine/animation/Tween.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/field/CatchDialog.h"
#include "minigames/catching/field/CatchModelTwo.h"
#include "model/formulas/TaskRouter.h"
#include "model/rules/CatchRules.h"
#include "tables/GameEnums.h"
#include "widgets/ShowRewardComponent.h"

namespace gf {

namespace {

constexpr float kBurstSeconds = 1;
// Also the reach of a hit: a carrier exactly 100 units away still counts, one beyond that does
// not.
constexpr float kFarthestHit = 100;

void CountEventEgg() {
    GameFunction::ExecTaskEvent(TaskType::CatchEventEggCount, 0, 1);
}

// The shot's callBack is not run here but travels in `parameters`, which leaves it to the side
// game to let the shot go on.
void StartSideGame(CatchCockItem& hitCock, const char* dialog, DialogParams parameters) {
    hitCock.Hited();
    DialogManager::Instance->CreateDialog(dialog, std::move(parameters));
    CountEventEgg();
}

}  // namespace

bool CatchDialog::NeedsFreeSlot() const {
    return mCurCatchModel == Catching::kWildMode || !mCatchModelTwo->GetIsAdsTime();
}

// Each path either runs callBack or passes it on, because the shot is not over until it has run.
void CatchDialog::ShootCallBack(Vec3 pos, float cameraScale, const Action& callBack) {
    const Ref<CatchCockItem> hitCock = FindHitCock(pos);
    if (!hitCock) {
        callBack();
        return Catching::Report(Catching::AnalyticsStep::HitNothing);
    }
    switch (hitCock->EggID) {
        case Constant::Event_Smash_Egg_ID:
            return StartSideGame(*hitCock, Constant::SmashEggDialog,
                                 {{"callBack", callBack}, {"isWild", mCurCatchModel == Catching::kWildMode}});
        case Constant::Event_Mora_Egg_ID:
            return StartSideGame(*hitCock, Constant::MoraDialog, {{"callBack", callBack}});
        case Constant::Gold_Egg_ID: PayGoldEgg(*hitCock); return callBack();
        case Constant::Diamond_Egg_ID: PayDiamondEgg(*hitCock); return callBack();
        default: return TryToCatch(*hitCock, cameraScale, callBack);
    }
}

// The nearest carrier whose hit box holds the point; of equals, the youngest.
Ref<CatchCockItem> CatchDialog::FindHitCock(Vec3 pos) const {
    Ref<CatchCockItem> nearest;
    float best = kFarthestHit;
    for (const Ref<Node>& child : mCockItemRoot->Children()) {
        const Ref<CatchCockItem> carrier = child->GetComponent<CatchCockItem>();
        // Burst effects share the root but carry no CatchCockItem, and a carrier taken earlier in
        // this frame may still be a child; both must be passed over.
        if (!carrier || child->IsDying() || !carrier->IsHitRange(pos)) continue;
        const float distance = glm::distance(pos, child->WorldPosition());
        // Strictly greater, so a tie replaces the earlier find: at distances 0.6, 0.4 and 0.4 the
        // third carrier wins.
        if (distance > best) continue;
        best = distance;
        nearest = carrier;
    }
    return nearest;
}

void CatchDialog::PayGoldEgg(CatchCockItem& hitCock) {
    const int gold = ApiHelper::PayGoldEgg();
    BurstEgg(hitCock, *mGoldEffect, [gold] { ShowRewardComponent::Instance->ShowGoldGetNumber(gold); });
    CountEventEgg();
}

void CatchDialog::PayDiamondEgg(CatchCockItem& hitCock) {
    const int diamonds = ApiHelper::PayDiamondEgg();
    BurstEgg(hitCock, *mDiamondEffect, [diamonds] { ShowRewardComponent::Instance->ShowDiamondGetNumber(diamonds); });
}

void CatchDialog::BurstEgg(CatchCockItem& hitCock, const Node& effectTemplate, Action showGain) {
    const Vec3 position = hitCock.GetNode().WorldPosition();
    const Ref<Node> effect = Instantiate(effectTemplate, mCockItemRoot);
    // One unit below the carrier and at a fixed depth: a carrier at (2, 3, 5) bursts at (2, 2,
    // -1).
    effect->SetWorldPosition(Vec3(position.x, position.y - 1, -1));
    effect->DestroyAfter(kBurstSeconds);
    // Unlike a timer, this comes on time even if the player has quit to the menu.
    Tween::Delay(this, kBurstSeconds, std::move(showGain));
    hitCock.Hited();
}

void CatchDialog::TryToCatch(CatchCockItem& hitCock, float cameraScale, const Action& callBack) {
    // isNotBrokenEgg is tested first because RollCatch says yes to every hit during the tutorial's
    // hold.
    if (!isNotBrokenEgg && RollCatch(hitCock.EggID)) {
        const Action afterResult = WhileAlive(this, [this, callBack] { CheckSlingIsEnoung(callBack); });
        return CurrentMode().CatchOnceEgg(hitCock, mSelectSlingID, cameraScale, afterResult);
    }

    hitCock.PlayMissEffect();
    ApiHelper::MissEgg(mSelectSlingID);
    if (isNotBrokenEgg) {
        // The scripted miss moves on to a stocked slingshot, if there is one, without offering a
        // refill.
        RefrshSlingInfo();
        callBack();
    } else {
        // The choice must stay on the emptied slingshot, since CheckSlingIsEnoung looks at it to
        // decide on the offer; RefrshSlingInfo would already have switched to another one in
        // stock. That switch follows only once the offer is over.
        ShowSlingCounts();
        CheckSlingIsEnoung(callBack, [this] { RefrshSlingInfo(); });
    }
}

bool CatchDialog::RollCatch(int eggID) const {
    // Ordered so that the odds are drawn only when neither the lesson nor the mode has settled the
    // matter.
    return mIsHasGuide || CurrentMode().IsCatchSure() || EggOdds::RollCatch(eggID, mSelectSlingID);
}

}  // namespace gf
