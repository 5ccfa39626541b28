/*
 * Fills one card in two ways, with both Init overloads going through Show, which puts either the
 * name or the fight power on view. The argument's type picks the overload: an int is read as a
 * species, an int64_t as a uid.
 */
#include "widgets/Cocklimit.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "widgets/CockCard.h"

namespace gf {

void Cocklimit::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, InfoImage, CockImage, CockName, mFightTxt);
}

void Cocklimit::Init(int64_t uid) {
    const auto cock = UserModel::Instance().FindCock(uid);
    // An unknown uid leaves the card unchanged.
    if (!cock) return;
    Show(cock->ID, true);
    mFightTxt->SetText(GameFunction::GetMyCockFightPower(uid));
}

void Cocklimit::Init(int id) {
    Show(id, false);
}

void Cocklimit::Show(int cockID, bool withFightPower) {
    GameFunction::SetCockInfo(cockID, InfoImage, CockImage, CockName);
    CockName->SetActive(!withFightPower);
    mFightTxt->GetNode().Parent()->SetActive(withFightPower);
}

}  // namespace gf
