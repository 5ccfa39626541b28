/*
 * Draws up to three talents for a mecha, shows them on cards and sends the chosen one in a
 * request. Init draws against the talents already held and gives each card its index into
 * mNewTalents; the card hands that index back through ChooseAction, and TakeChosenTalent looks it
 * up. The buttons end the dialog through CloseWith, which tells the opener whether a talent was
 * taken.
 */
#include "care/mecha/SelectSkillDialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include "engine/data/Fields.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/MechaRules.h"
#include "tables/StaticConfig.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {

namespace {

using Talents = std::vector<CockTalentInfo>;

constexpr size_t kOfferCount = 3;

// The talent must be in the table, as its row is dereferenced; DrawOffer passes ids that came from
// there.
const std::string& NameOf(const std::string& talentID) {
    return StaticDataInterface::Talent.GetTalent(talentID)->Name;
}

// A talent of `topStar` stars, or of as many as still have one that is neither held nor on offer.
std::optional<CockTalentInfo> DrawOffer(int topStar, const Talents& held, const Talents& offers) {
    for (int star = topStar; star >= CockTalentInfo::kMinStar; --star) {
        std::vector<std::string> ids = StaticDataInterface::Talent.GetRandomTalentByStar(star);
        std::erase_if(ids, [&](const std::string& id) {
            const auto isNoWorse = [&](const CockTalentInfo& own) {
                // A held talent rules out its own id only at the same stars or fewer: held at 2,
                // it may still be offered at 3.
                return own.talentID == id && own.talentStar >= star;
            };
            // Compared by name, so two ids with the same name are not offered together.
            const auto isNamesake = [&](const CockTalentInfo& offer) { return NameOf(offer.talentID) == NameOf(id); };
            return std::ranges::any_of(held, isNoWorse) || std::ranges::any_of(offers, isNamesake);
        });
        if (!ids.empty()) return CockTalentInfo{RandomHelper::RandomItem(ids), star};
    }
    return std::nullopt;
}

}  // namespace

Talents SelectSkillDialog::GetRandomThreeTalent(const Talents& held) {
    const std::vector<int> weights = StaticDataInterface::Configs.GetIntArrayDataById("ComboCockTalentStarWeight");
    std::array<int, kOfferCount> stars;
    // The index counts from 0 and stars from 1, so index 2 means three stars.
    for (int& star : stars) star = RandomHelper::RandomWeightsIndex(weights) + 1;
    // The highest stars pick first: rolls of 1, 3 and 2 are drawn as 3, 2, 1. A roll that finds
    // nothing adds no offer.
    std::ranges::sort(stars, std::greater());

    Talents offers;
    for (const int star : stars) {
        if (auto offer = DrawOffer(star, held, offers)) offers.push_back(std::move(*offer));
    }
    return offers;
}

void SelectSkillDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mTalentItems, mRefreshObj);
    GF_HANDLER(fields, ButtonClick, "Determine", "NoNeed", "ChangeNext");
}

void SelectSkillDialog::Init() {
    const auto cock = UserModel::Instance().FindCock(GetParameter<int64_t>("cockUID"));
    mNewTalents = GetRandomThreeTalent(cock ? cock->talents : Talents{});
    for (int i = 0; i < std::ssize(mTalentItems); ++i) {
        TalentItem& card = *mTalentItems[i];
        const bool hasOffer = i < std::ssize(mNewTalents);
        card.SetActive(hasOffer);
        if (hasOffer) card.InitItem(mNewTalents[i].talentID, mNewTalents[i].talentStar, i);
        card.ChooseAction = [this](int index) { SetChooseTalentIndex(index); };
    }
}

void SelectSkillDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "Determine") {
        TakeChosenTalent();
    } else if (button == "NoNeed") {
        CloseWith("cancleCallBack");
    } else if (button == "ChangeNext") {
        const auto redraw = [this] {
            Init();
            // Hidden after the redraw, which limits it to one.
            mRefreshObj->SetActive(false);
        };
        GameFunction::ShowRewardAd(DataConstant::AdPosition_AdBoxReward, WhileAlive(this, redraw));
    }
}

void SelectSkillDialog::TakeChosenTalent() {
    if (mChooseTaletnIndex == TalentItem::kNoChoice || mChooseTaletnIndex >= std::ssize(mNewTalents))
        return DialogManager::AddTipDialog("请选择一个天赋");
    const CockTalentInfo& talent = mNewTalents[mChooseTaletnIndex];
    ApiHelper::StrengthenCockTalent(GetParameter<int64_t>("cockUID"), talent.talentID, talent.talentStar,
                                    [this](int code) {
                                        // On failure the dialog stays open with its offers, so the
                                        // player can choose again.
                                        if (code == ResultCode::Done) CloseWith("callBack");
                                    });
}

void SelectSkillDialog::CloseWith(std::string_view callbackKey) {
    // The callback runs before Close, while the dialog and its parameters still exist; an empty
    // one is skipped.
    if (const auto callback = GetParameter<std::function<void()>>(callbackKey)) callback();
    Close();
}

}  // namespace gf
