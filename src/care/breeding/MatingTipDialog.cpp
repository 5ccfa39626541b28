/*
 * Fills the breeding help dialogs with cards copied from templates. Two helpers do the work for
 * all three dialogs: ListCrossSpecies makes a card for each species gained by cross-breeding, and
 * ListChains makes a row for each chain. MatingTipDialog uses both, the two topic dialogs one
 * each.
 */
#include "care/breeding/MatingTipDialog.h"

#include "care/breeding/MatingSafeCockItem.h"
#include "engine/data/Fields.h"
#include "tables/GameEnums.h"
#include "tables/care/StaticMatingSpecial.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/SampleCockItem.h"

namespace gf {

namespace {

constexpr float kCardScale = 0.7f;

void ListCrossSpecies(const Ref<SampleCockItem>& cardTemplate, Node& list) {
    for (const Static_Cock_t& species : StaticDataInterface::Cocks.GetAllCocks()) {
        if (species.GainType != Code(GainCockAccess::MatingLimit)) continue;
        const Ref<SampleCockItem> card = Instantiate(cardTemplate, &list);
        card->GetNode().SetLocalScale(kCardScale);
        card->InitItem(species.ID);
    }
}

void ListChains(const Ref<MatingSafeCockItem>& rowTemplate, Node& list) {
    const StaticMatingSpecial& specials = StaticDataInterface::MatingSpecial;
    for (const Static_MatingSpecial_t& link : specials.GetAllDatas()) {
        // Only the link's own species is passed, because the row looks up the later steps itself.
        // Species for which IsAgainMating holds get no row.
        if (!specials.IsAgainMating(link.Cock)) Instantiate(rowTemplate, &list)->InitItem(link.Cock);
    }
}

}  // namespace

void MatingTipDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mUnSafeCockItem, mUnSafeCockRoot, mSafeCockItem, mSafeCockRoot);
}

void MatingTipDialog::Start() {
    ListCrossSpecies(mUnSafeCockItem, *mUnSafeCockRoot);
    ListChains(mSafeCockItem, *mSafeCockRoot);
}

void MatingTopicDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mCockItem, mCockRoot);
}

void MatingUnSafeTipDialog::Start() {
    // The shared base holds its template as a plain node, so each topic dialog fetches the
    // component type its list needs.
    ListCrossSpecies(mCockItem->GetComponent<SampleCockItem>(), *mCockRoot);
}

void MatingSafeTipDialog::Start() {
    ListChains(mCockItem->GetComponent<MatingSafeCockItem>(), *mCockRoot);
}

}  // namespace gf
