#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "care/breeding/MatingCountdown.h"
#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class CatchEggAnim;
class CockChildItem;
class Image;
class MatingInfoItem;
class MyCockInfo;
class TalentWidget;
class Text;
struct MatingCockInfo;

// One nest's job, from choosing the parents through the wait to the hatching. Constant::MatingInfoDialog.
//
//   "matingID"  int64_t  the job; 0 for an empty nest
//   "index"     int      the nest
class MatingInfoDialog : public BaseDialog {
public:
    // The picker's "index" for each parent.
    static constexpr int kMainRole = 0;
    static constexpr int kAssistantRole = 1;

    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& button);
    // The picker's answer.
    void OnMatingCock(int index, int64_t cockUID);
    void StartGuideEvent(const std::string& guideId);

protected:
    void Start() override;
    void Update() override;

private:
    static const WordActions<MatingInfoDialog>& GuideStarts();
    // Null while the nest is empty.
    const MatingCockInfo* Job() const;
    void InitUI();
    // Shows the start, running or completion view, whichever fits the job and its countdown.
    void ShowStage();

    // The parents and what their child can expect: MatingInfoDialogParents.cpp.
    void PickParent(int role);
    void InitFirstCockInfo();
    void InitSecondCockInfo();
    void SetFirstCockInfo(const MyCockInfo& father);
    void SetSecondCockInfo(const MyCockInfo& father, const MyCockInfo& assistant);
    void ShowRequirements(const MyCockInfo& father);
    void ShowExpectedGain(const std::string& gain);

    void StartMating();
    void CancleMating();
    // Ends the wait when called, even if the dialog has closed by then.
    std::function<void()> SkipAction();
    void CompleteMating();
    void Hatch(const MyCockInfo& father, int64_t childUID, bool isNewSpecies);
    void ShowChild(const MyCockInfo& father, const MyCockInfo& child, bool isNewSpecies);
    void ShowEgg(bool isShow);

    Ref<Image> mCockIcon, mCockIcon0;  // Here and below, a trailing 0 is the assistant's.
    Ref<Node> mAddFlag, mFirstFlag, mAddFlag0, mSecondFlag;
    Ref<CockChildItem> mCockChildItem, mCockChildItem0;
    std::vector<Ref<TalentWidget>> mFirstCockTalents, mSecondCockTalents;
    Ref<Text> mRequireLevel, mRequireGrowScore;

    Ref<Node> mInevitableInheritanceObj, mProbabilisticInheritanceObj;
    Ref<Text> mChildAttack, mChildDefense, mChildHp, mChildMomentum;
    Ref<Text> mChildAttackUP, mChildDefenseUp, mChildUp, mChildMomentumUp;
    Ref<Node> mUnSafeFlag, mSafeFlag, mMayBeObj;

    Ref<Node> mStartMatingRoot, mMatingingRoot, mCompleteMatingRoot;  // Their parent is the action panel.
    Ref<Text> mMatingDownTime;
    Ref<CatchEggAnim> mCatchEggAnim;
    Ref<Node> mAnimMask;
    Ref<MatingInfoItem> mNewCockMatingInfoItem;  // Its parent is the result panel.

    int64_t mMatingID = 0;
    int64_t mFirstCockUID = 0, mSecondCockUID = 0;
    bool mIsHasGuide = false;
    MatingCountdown mCountdown;
};

}  // namespace gf
