/*
 * Fills one card of the species list from the species' table entry and the player's own records.
 * Show does all the drawing from an ID, while the owner of the list attaches the click through
 * GetButton.
 */
#include "care/atlas/Information.h"

#include <fmt/format.h>

#include "care/atlas/Details.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"

namespace gf {

namespace {

// About 49% opacity.
constexpr float kUnknownAlpha = 125 / 255.0f;

}  // namespace

void Information::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mFrame, mChicken, mMyth, mVariant, mName, mFinish, mButton);
}

void Information::Show(int cockID) {
    const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(cockID);
    // An unknown ID leaves the card as its layout made it.
    if (!species) return;
    // The quality's number is part of the picture's name, so quality 3 asks for CockFrame/3.
    Display::ShowPicture(fmt::format("CockFrame/{}", species->Quality), mFrame);
    GameFunction::SetCockInfo(cockID, nullptr, mChicken, mName);
    mChicken->SetAlpha(UserModel::Instance().mSampleCocks.contains(cockID) ? 1 : kUnknownAlpha);
    Details::QualityShenOrYi(species->Heterogeneous, *mMyth, *mVariant);
    Inpict(GameFunction::IsAtlasTaskComplete(cockID));
}

void Information::Inpict(bool isComplete) {
    mFinish->SetActive(isComplete);
}

}  // namespace gf
