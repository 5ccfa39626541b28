#pragma once

#include "framework/dialogs/BaseDialog.h"
#include "model/records/CockInfo.h"

namespace gf {

class NumberComponent;
class SelectTalentItem;

// Offers talent cards for one fight. The player takes one; a video redraws them or grants them all.
// Parameters: "CurTalents" (std::vector<CockTalentInfo>: the rooster's own, which are not offered) and "Callback"
// (takes the std::vector<CockTalentInfo> granted).
class SelectTalentDialog : public BaseDialog {
public:
    using Talents = std::vector<CockTalentInfo>;

    void Describe(Fields& fields) override;

    // Up to `count` different cards that are not among `owned`.
    static Talents DrawOffer(const Talents& owned, size_t count);

private:
    void Start() override;
    void ButtonClick(const std::string& button);
    void GuideStart() { mButtonRoot->SetActive(false); }

    void InitTalent();
    int GetPower(int star) const;
    void SelectCallback(const std::string& talentId, int star);
    void GetTalent(const Talents& granted);
    void Answer(const Talents& granted);

    std::vector<Ref<SelectTalentItem>> mItems;
    Ref<Node> mButtonRoot;
    Ref<NumberComponent> mCurPowerNum, mAddPowerNum;

    Talents mCockTalentList;  // The offer, card by card.
    bool mIsSelected = false;
    int mCurPower = 0;
};

}  // namespace gf
