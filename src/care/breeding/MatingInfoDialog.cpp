/*
 * Takes one nest through a breeding job: choosing the parents, waiting, and hatching the child.
 * The view follows from two values: mMatingID, which finds the job's record if there is one, and
 * mCountdown, which tells a running job from a finished one. Starting, cancelling and skipping go
 * through ApiHelper, and on success they update these values, call ShowStage and announce the
 * change. Completing a job goes on to Hatch instead, which plays the egg and then has ShowChild
 * compare the child with its father.
 */
#include "care/breeding/MatingInfoDialog.h"

#include "care/breeding/MatingInfoItem.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/MatingRules.h"
#include "tables/roosters/StaticCock.h"
#include "village/guide/GuideManager.h"
#include "widgets/CockChildItem.h"
#include "widgets/Display.h"
#include "widgets/TalentWidget.h"
#include "widgets/egg/CatchEggAnim.h"

namespace gf {

namespace {

constexpr int kBreedingEggID = -2;
// As long as the tutorial's job takes.
constexpr float kGuideWaitSeconds = 3;

// MatingDialog subscribes to this message and redraws its nests on it.
void AnnounceChange() {
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_MATING);
}

}  // namespace

void MatingInfoDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mAddFlag, mFirstFlag, mCockChildItem, mFirstCockTalents);
    GF_FIELDS(fields, mCockIcon0, mAddFlag0, mSecondFlag, mCockChildItem0, mSecondCockTalents, mRequireLevel,
              mRequireGrowScore);
    GF_FIELDS(fields, mInevitableInheritanceObj, mChildAttack, mChildDefense, mChildHp, mChildMomentum);
    GF_FIELDS(fields, mProbabilisticInheritanceObj, mChildAttackUP, mChildDefenseUp, mChildUp, mChildMomentumUp);
    GF_FIELDS(fields, mUnSafeFlag, mSafeFlag, mMayBeObj, mStartMatingRoot, mMatingingRoot, mCompleteMatingRoot,
              mMatingDownTime);
    GF_FIELDS(fields, mCatchEggAnim, mAnimMask, mNewCockMatingInfoItem);
    GF_HANDLER(fields, ButtonClick, "addFirst", "addSecond", "StartMating", "CancleMating", "skipDownTime", "quickly",
               "CompleteMating", "close", "finishMating", "UnSafeMating", "SafeMating", "tip");
    // The words come from the table of steps itself, so a step added there is accepted here
    // without a change.
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideStarts().Words());
}

void MatingInfoDialog::Start() {
    // Read before InitUI, which finds the job by this ID.
    mMatingID = GetParameter<int64_t>("matingID");
    InitUI();
}

void MatingInfoDialog::Update() {
    BaseDialog::Update();
    // Redraws only when a second has come off, not on each frame. The step that reaches 0 also
    // brings up the finished view, because ShowStage chooses it anew.
    if (Job() && mCountdown.Step()) ShowStage();
}

// Looks the record up on each call instead of keeping a pointer, so a job that has been removed
// answers null rather than leaving a stale address behind.
const MatingCockInfo* MatingInfoDialog::Job() const {
    return FindValue(UserModel::Instance().mMatingCocks, mMatingID);
}

void MatingInfoDialog::InitUI() {
    InitFirstCockInfo();
    InitSecondCockInfo();
    if (const MatingCockInfo* job = Job()) {
        // Unlike a choice, the job shows no requirements for its assistant: the pair is settled.
        mFirstCockUID = job->firstCockUID;
        mSecondCockUID = job->seconeCockUID;
        const UserModel& user = UserModel::Instance();
        const auto father = user.FindCock(mFirstCockUID), assistant = user.FindCock(mSecondCockUID);
        if (father) SetFirstCockInfo(*father);
        // The assistant is drawn only together with the father, since SetSecondCockInfo needs both
        // records.
        if (father && assistant) SetSecondCockInfo(*father, *assistant);
        mCountdown.mDownTimeValue = job->downTime;
    }
    ShowStage();
    ShowEgg(false);
}

// Turns on exactly one of the three views: no job, a job with time left, or a job whose time is
// up. The countdown alone can't decide, because it starts at 0 and keeps its last value after a
// job is cancelled, so each view also depends on whether there is a job.
void MatingInfoDialog::ShowStage() {
    const bool hasJob = Job();
    mStartMatingRoot->SetActive(!hasJob);
    mMatingingRoot->SetActive(hasJob && !mCountdown.IsOver());
    mCompleteMatingRoot->SetActive(hasJob && mCountdown.IsOver());
    mMatingDownTime->SetText(Utils::GetTime(mCountdown.mDownTimeValue));
}

void MatingInfoDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "addFirst") {
        PickParent(kMainRole);
    } else if (button == "addSecond") {
        PickParent(kAssistantRole);
    } else if (button == "StartMating") {
        StartMating();
    } else if (button == "CancleMating") {
        DialogManager::AddPopDialog("确定要中断繁育吗？", WhileAlive(this, [this] { CancleMating(); }), [] {});
    } else if (button == "skipDownTime") {
        // The tutorial skips without an ad. SkipAction only builds the function, and the second
        // pair of parentheses runs it at once.
        if (mIsHasGuide) return SkipAction()();
        GameFunction::ShowRewardAd(DataConstant::AdPosition_SkipHatchTime, SkipAction());
    } else if (button == "quickly") {
        // Uses the same ad as the speed-up in MatingDialog, but ends in the skip of this one job.
        GameFunction::OpenAdsTip(Constant::Mating_Add_Speed_Ads, DataConstant::AdPosition_Mating_Add_Speed,
                                 SkipAction());
    } else if (button == "CompleteMating") {
        CompleteMating();
    } else if (button == "close" || button == "finishMating") {
        Close();
    } else if (button == "UnSafeMating") {
        DialogManager::Instance->CreateDialog(Constant::MatingUnSafeTipDialog);
    } else if (button == "SafeMating") {
        DialogManager::Instance->CreateDialog(Constant::MatingSafeTipDialog);
    } else if (button == "tip") {
        DialogManager::Instance->CreateDialog(Constant::MatingTipDialog);
    }
}

// Built once, on first use, and then shared: Describe takes the words from it and StartGuideEvent
// the actions.
const WordActions<MatingInfoDialog>& MatingInfoDialog::GuideStarts() {
    static const WordActions<MatingInfoDialog> steps{
        {{"guide507", "Guide510"}, [](MatingInfoDialog& self) { self.mIsHasGuide = true; }},
        {{"guide509"},
         [](MatingInfoDialog& self) {
             // From here on the skip button needs no ad, and StartMating passes the flag on to the
             // rules.
             self.mIsHasGuide = true;
             // The assistant is granted to suit a given father, so without a chosen father this
             // step sets the flag and grants nothing.
             if (const auto father = UserModel::Instance().FindCock(self.mFirstCockUID))
                 self.OnMatingCock(kAssistantRole, ApiHelper::ReceiveSecondMatingCock(*father));
         }},
        {{"Guide511"},
         [](MatingInfoDialog& self) {
             // Reports the wait as over from a timer of its own, which doesn't look at mCountdown.
             self.StartSchedulerOnce([] { GuideManager::FinishedCommand(GuideCommand::MatingDelayTime); },
                                     kGuideWaitSeconds);
         }},
    };
    return steps;
}

void MatingInfoDialog::StartGuideEvent(const std::string& guideId) {
    GuideStarts().Run(*this, guideId);
}

void MatingInfoDialog::StartMating() {
    const UserModel& user = UserModel::Instance();
    // Looks the parents up again instead of relying on the stored UIDs, which covers both a parent
    // not yet chosen and one that is no longer on the roster.
    if (!user.FindCock(mFirstCockUID) || !user.FindCock(mSecondCockUID))
        return DialogManager::AddTipDialog("请先选择需要繁育的斗鸡");
    ApiHelper::StartMating(mFirstCockUID, mSecondCockUID, GetParameter<int>("index"), mIsHasGuide,
                           [this](int code, int64_t matingID) {
                               if (code != ResultCode::Done) return;
                               // Must be stored before the next line, since Job() searches by it.
                               // That line also relies on the new record being in place by the
                               // time the answer is Done.
                               mMatingID = matingID;
                               mCountdown.mDownTimeValue = Job()->downTime;
                               AnnounceChange();
                               ShowStage();
                           });
}

void MatingInfoDialog::CancleMating() {
    ApiHelper::CancleMating(mMatingID, [this](int code) {
        if (code != ResultCode::Done) return;
        // Without an ID Job() finds nothing, so ShowStage goes back to the choice of parents.
        mMatingID = 0;
        ShowStage();
        AnnounceChange();
    });
}

// Builds the reward for an ad, which may end after the dialog has closed. The function therefore
// holds the job's ID by value and a reference that it tests before use. If the dialog is gone, the
// skip still counts and the nests are still redrawn, and just the dialog's own update is left out.
std::function<void()> MatingInfoDialog::SkipAction() {
    return [dialog = Ref(this), matingID = mMatingID] {
        ApiHelper::SkipMatingTime(matingID, [dialog](int code) {
            if (code != ResultCode::Done) return;
            DialogManager::AddTipDialog("已完成繁育");
            AnnounceChange();
            if (!dialog) return;
            // Set by hand, because the dialog's copy of the time doesn't follow the record and
            // would go on counting.
            dialog->mCountdown.mDownTimeValue = 0;
            dialog->ShowStage();
        });
    };
}

void MatingInfoDialog::CompleteMating() {
    if (!Job()) return;
    // Keeps the father's record for the comparison, since the rule book takes him off the roster.
    const auto father = UserModel::Instance().FindCock(mFirstCockUID);
    ApiHelper::CompleteMating(mMatingID, [&](int code, int64_t childUID, bool isNewSpecies) {
        if (code != ResultCode::Done) return;
        // The finished job is forgotten before the egg plays, so Update stops counting for it.
        mMatingID = 0;
        Hatch(*father, childUID, isNewSpecies);
    });
}

void MatingInfoDialog::Hatch(const MyCockInfo& father, int64_t childUID, bool isNewSpecies) {
    const auto child = UserModel::Instance().FindCock(childUID);
    const Static_Cock_t* species = child ? child->GetSpecies() : nullptr;
    if (!species) return;
    ShowEgg(true);
    // Hides the node around the start view, and with it whatever else that node holds, to clear
    // the screen for the egg.
    mStartMatingRoot->Parent()->SetActive(false);
    // The handler may run after this method has returned, so it keeps its own copy of the father's
    // record instead of the reference.
    mCatchEggAnim->InitItem(kBreedingEggID, species->Quality, [this, father, child, isNewSpecies] {
        // The card is filled before the egg and its mask go away, so the player doesn't see it
        // empty.
        ShowChild(father, *child, isNewSpecies);
        AnnounceChange();
        ShowEgg(false);
    });
}

void MatingInfoDialog::ShowChild(const MyCockInfo& father, const MyCockInfo& child, bool isNewSpecies) {
    std::vector<std::string> fatherTalents;
    for (const CockTalentInfo& talent : father.talents) fatherTalents.push_back(talent.talentID);
    const auto gain = [&](CockPropertyType property) {
        // Both values are cut to whole numbers before the subtraction, so the gain is the
        // difference of the whole parts. Growths of 12.1 and 11.9 give 12 - 11 = 1, and a child
        // weaker than its father gives a negative number.
        return static_cast<int>(child.GetGrowth(property)) - static_cast<int>(father.GetGrowth(property));
    };

    MatingInfoItem& card = *mNewCockMatingInfoItem;
    Display::ShowGroupOf(card, true);
    card.InitItem(0, child.UID, fatherTalents);
    card.ShowSpecialFlag(father.ID, child.ID);
    card.ShowNewFlag(isNewSpecies);
    // The order is Hp, Attack, Defense, Momentum and then the growing score. The first four are
    // plain ints, so the compiler wouldn't notice two of them swapped.
    card.ShowUpProperty(gain(CockPropertyType::Hp), gain(CockPropertyType::Attack), gain(CockPropertyType::Defense),
                        gain(CockPropertyType::Momentum),
                        GameFunction::GetCockGrowingScore(child) - GameFunction::GetCockGrowingScore(father));
}

void MatingInfoDialog::ShowEgg(bool isShow) {
    mAnimMask->SetActive(isShow);
    mCatchEggAnim->SetActive(isShow);
}

}  // namespace gf
