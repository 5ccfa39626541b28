/*
 * Offers a rating, the feedback form or a later decision, and closes after each choice.
 */
#include "village/account/FiveStarAppraiseDialog.h"

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "services/MarletHelper.h"

namespace gf {

void FiveStarAppraiseDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick, "five", "roast", "next");
}

void FiveStarAppraiseDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "five") {
        MarletHelper::InAppRating();
        // No result of the rating request is looked at, so the asking ends even when the player
        // leaves without rating.
        UserModel::Instance().OpenFiveStar();
    } else if (parameter == "roast") {
        DialogManager::Instance->CreateDialog(Constant::AppraiseDialog);
    }
    Close();
}

}  // namespace gf
