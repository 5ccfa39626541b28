/*
 * Holds what the modes share: Hatch turns a hit carrier into a result dialog, and ReturnToMenu
 * closes the visit. Hatch passes the egg to ApiHelper::CatchEgg and, on success, builds the
 * dialog's parameters and lets the mode amend them through onCaught. The dialog then receives
 * callBack, which lets the shot go on. On failure Hatch runs callBack itself and the carrier stays
 * on the field.
 */
#include "minigames/catching/field/CatchModel.h"

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TransitionScene.h"
#include "minigames/catching/CatchMainUI.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/field/CatchDialog.h"
#include "model/ResultCode.h"
#include "model/rules/CatchRules.h"

namespace gf {

void CatchModel::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCatchDialog, mCatchMainUI);
}

void CatchModel::Hatch(CatchCockItem& hitCock, int slingID, bool isAdsTime, int modle, float cameraScale,
                       const std::function<void()>& callBack, const OnCaught& onCaught) {
    const int eggID = hitCock.EggID;
    // Captures by reference, so CatchEgg must call it before Hatch returns.
    ApiHelper::CatchEgg(eggID, slingID, isAdsTime, modle, [&](int code, int64_t cockUID, int propID, int propCount) {
        // Without a rooster there is nothing to show, but the field must not stay paused.
        if (code != ResultCode::Done) return callBack();

        DialogParams result{{"cockUID", cockUID},
                            {"cameraScale", cameraScale},
                            {"eggID", isAdsTime ? Constant::Ads_Egg_ID : CatchCockItem::ShownEggID(eggID)},
                            {"eggScale", hitCock.GetNode().LocalScale()},
                            {"eggPosition", hitCock.GetNode().WorldPosition()},
                            {"callBack", callBack}};
        if (propCount > 0) {
            result.Set("propsID", propID);
            result.Set("propsCount", propCount);
        }
        hitCock.Hited();
        // Runs before the dialog is created, because `result` is moved into it and could not be
        // amended afterwards.
        onCaught(cockUID, result);
        DialogManager::Instance->CreateDialog(Constant::CatchCockInfoDialog, std::move(result));
    });
}

void CatchModel::ReturnToMenu() {
    // Calls off the shot and empties the field before the menu takes over.
    mCatchDialog->StopCatch();
    mCatchMainUI->ShowMenu();
    SetActive(false);
    TransitionScene::Instance->DoMaskOut();
}

}  // namespace gf
