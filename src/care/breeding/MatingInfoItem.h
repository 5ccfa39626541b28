#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class CockChildItem;
class Image;
class MyCockInfo;
class TalentWidget;
class Text;

// The card of a rooster that was just bred or rebuilt: its growth, what it gained and its talents.
// Layout: Mating/MatingInfoItem, 840 x 1130, for a paper panel.
class MatingInfoItem : public Component {
public:
    using Callback = std::function<void(int index, int64_t cockUID)>;

    void Describe(Fields& fields) override;

    // A talent that is not among `talentIDs` is marked as new.
    void InitItem(int index, int64_t cockUID, const std::vector<std::string>& talentIDs, Callback callback = {});
    // Marks the rooster if it is the special outcome of breeding the old species.
    void ShowSpecialFlag(int oldCockID, int newCockID);
    void ShowNewFlag(bool isNew);
    // Only the gains above 0 show.
    void ShowUpProperty(int hp, int attack, int defense, int momentum, int qualifications);

    void ButtonClick();

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    int64_t CockUID() const { return mCockUID; }

private:
    void ShowGrowth(const MyCockInfo* cock);

    Ref<Image> mCockIcon;
    Ref<Node> mAddFlag;
    Ref<CockChildItem> mCockChildItem;
    std::vector<Ref<TalentWidget>> mTalents;
    Ref<Text> mCockName, mLv;
    Ref<Text> mCockHpGrowing, mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing;
    Ref<Text> mCockHpGrowingUp, mCockAttckGrowingUp, mCockDefenseGrowingUp, mCockMomentumGrowingUp;
    Ref<Image> mCockHpGrowingQualityFlag, mCockAttackGrowingQualityFlag, mCockDefenseGrowingQualityFlag,
        mCockMomentumGrowingQualityFlag;
    Ref<Text> mCockAllGrowing, mQualificationsUpTxt;
    Ref<Node> mQualificationsUpShowObj;
    Ref<Node> mIsSpecialFlag, mIsNewFlag;

    Callback mCallBack;
    int mIndex = 0;
    int64_t mCockUID = 0;
};

}  // namespace gf
