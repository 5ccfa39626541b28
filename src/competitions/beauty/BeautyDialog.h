#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "competitions/beauty/Judging.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Animator;
class BeautyCockItem;
class Image;
class NumberComponent;
class Text;
class TintGroup;

// The beauty contest: the player picks a rooster, and it takes the stage after three rivals.
// Constant::BeautyDialog; no parameters. Nothing is paid or used up before the result opens.
class BeautyDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "Select", "Start" or "Close".
    void ButtonClick(const std::string& button);
    void OnSelectCock(int index, int64_t uid);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr int kPlayerCard = 3;
    static constexpr int64_t kNoCock = -1;

    void OpenPicker();
    void StartShow();
    void ScoreContestants(int playerBeautyID);
    void OpenResult();

    // The show.
    Routine RunShow(int playerBeautyID);
    Routine Present(int index);
    Routine WalkOn(int index);
    Routine Transform();
    Routine Perform(MatchCockInfo match);
    Routine WalkOff(int index);
    void FlashStartIcon();
    void PlaceModel(const Static_Cock_t& species);
    Routine LightModel(Color from, Color to, float seconds);

    // The crowd.
    void LetCrowdSpeak(bool isTransform);
    void ShowRemark(const std::string& remark);
    Routine ThrowHearts(int count);

    std::vector<Ref<BeautyCockItem>> mCockItems;
    // Each of these four is shown and hidden by its parent.
    Ref<Text> mIntroductionText, mAsideText, mPeopleText;
    Ref<NumberComponent> mCurScore;
    Ref<TintGroup> mCockRoot;
    Ref<Node> mLoveRoot, mLoveObj;
    Ref<Node> mPeopleTextRange;
    Ref<Image> mStartIcon;
    Ref<Node> mTranformAnim;
    Ref<Node> mSelectRoot;
    Ref<Image> mCockImage, mAddImage;

    Ref<Animator> mCurCockAnimator;
    std::vector<MatchCockInfo> mMatchCockInfos;  // By card.
    int64_t mSelectedUid = kNoCock;
};

}  // namespace gf
