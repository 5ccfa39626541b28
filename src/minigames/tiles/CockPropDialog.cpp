/*
 * Describes one tool and offers it for a video: Start fills the texts and the icon by id, and
 * ButtonClick hands the ad a function that unlocks the tool and closes the dialog.
 */
#include "minigames/tiles/CockPropDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/EventWindows.h"

namespace gf {
namespace {

struct Offer {
    const char* mDescribe;
    const char* mAdPosition;
};

// Indexed by CockAndCockDialog::Tool, so the rows must stay in its order: id 1 is the undo.
constexpr std::array<Offer, 3> kOffers{{
    {"将停牌区的三张牌移到空地上。", DataConstant::AdPosition_CockAndCock_ReMoveCube},
    {"将最后进入停牌区的牌移回原位。", DataConstant::AdPosition_CockAndCock_WidthDraw},
    {"随机打乱场上的牌", DataConstant::AdPosition_CockAndCock_Refresh},
}};

}  // namespace

void CockPropDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mPropIcon, mPropName, mPropDescribe, mIconArry, mNameArry);
    GF_HANDLER(fields, ButtonClick, "Shade", "NoLook", "LookAd");
}

void CockPropDialog::Start() {
    mID = GetParameter<int>("id", -1);
    // Without an id nothing is filled in, and LookAd does nothing.
    if (mID < 0) return;
    mPropName->SetText(mNameArry.at(mID));
    mPropIcon->SetSprite(mIconArry.at(mID));
    mPropDescribe->SetText(kOffers.at(mID).mDescribe);
}

void CockPropDialog::ButtonClick(const std::string& name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "Shade" || name == "NoLook") Close();
    if (name != "LookAd" || mID < 0) return;
    // Carries its own id and callback, so the tool is still granted when this dialog is gone by
    // the end of the video.
    const auto grant = [self = Ref(this), id = mID, callback = GetParameter<std::function<void(int)>>("callback")] {
        if (callback) callback(id);
        if (self) self->Close();
    };
    GameFunction::ShowRewardAd(kOffers.at(mID).mAdPosition, grant);
}

}  // namespace gf
