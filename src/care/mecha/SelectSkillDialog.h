#pragma once

#include <string>
#include <vector>
#include "care/mecha/TalentItem.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/records/CockInfo.h"

namespace gf {

// Offers a refitted mecha one of three talents; a video buys one new draw. Constant::SelectSkillDialog.
//
//   "cockUID"         int64_t  the mecha
//   "callBack"        void()   a talent was taken
//   "cancleCallBack"  void()   all were declined
class SelectSkillDialog : public BaseDialog {
public:
    // Up to three talents of different names that would improve on `held`, the most stars first.
    static std::vector<CockTalentInfo> GetRandomThreeTalent(const std::vector<CockTalentInfo>& held);

    void Describe(Fields& fields) override;

    // "Determine", "NoNeed" or "ChangeNext".
    void ButtonClick(const std::string& button);

protected:
    void Start() override { Init(); }

private:
    void Init();
    void SetChooseTalentIndex(int index) { mChooseTaletnIndex = index; }
    void TakeChosenTalent();
    void CloseWith(std::string_view callbackKey);

    std::vector<Ref<TalentItem>> mTalentItems;
    Ref<Node> mRefreshObj;

    int mChooseTaletnIndex = TalentItem::kNoChoice;
    std::vector<CockTalentInfo> mNewTalents;
};

}  // namespace gf
