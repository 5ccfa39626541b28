#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Animator;
class CatchEggAnim;
class Image;
class MyCockInfo;
class NumberWidget;
class OpacityGroup;
class SampleCockItem;
class TalentWidget;
class Text;

// Hatches a caught egg and presents the rooster, or sums up a wild hunt. Constant::CatchCockInfoDialog.
//   "cockUID"                  int64_t
//   "cocksList"                vector<int64_t>: the catches of a hunt, the new one last. Alone, it asks for the summary
//   "callBack"                 void(): lets the shot go on; never run after the last catch of a hunt
//   "eggID"                    int: the egg that is shown
//   "eggPosition", "eggScale"  Vec3: of the carrier, in the world
//   "cameraScale"              float: how far the camera has zoomed in
//   "propsID", "propsCount"    int, optional: an item found with the egg
class CatchCockInfoDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "ok" or "again".
    void ButtonClick(const std::string& parameter);
    // The tutorial's hook, called with a step that ends.
    void EndGuideEvent(const std::string& parameter);

protected:
    void Start() override;

private:
    static const WordActions<CatchCockInfoDialog>& GuideEnds();
    enum class OkAction { Finish, ShowSummary, LeaveToVillage };

    void InitOnceCock(int64_t cockUID);
    void ShowGrowth(const MyCockInfo& cock);
    void FlyEggIn(int quality);
    void AnimCallBack();
    void InitAllCock(const std::vector<int64_t>& cocks);
    void CallBackEvent();

    Ref<OpacityGroup> mButtonOkCanvas;
    std::vector<Ref<SampleCockItem>> mSampleCockItems;  // Two for the summary, then the one of the new catch.
    Ref<Image> mCatchEggIcon;
    Ref<CatchEggAnim> mCatchEggAnim;
    Ref<OpacityGroup> mCockInfoRoot;
    Ref<Text> mCockHpGrowing, mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing;
    Ref<Image> mCockHpGrowingQuality, mCockAttackGrowingQuality, mCockDefenseGrowingQuality,
        mCockMomentumGrowingQuality;
    Ref<NumberWidget> mCockAllGrowing;
    std::vector<Ref<TalentWidget>> mCockTalentInfos;
    Ref<Animator> mAnimCtrl0, mAnimCtrl1;  // A myth is celebrated with both, a variant with the second.
    Ref<Image> mQuality;
    std::vector<Sprite> mQualitySprites;  // Variant, myth.
    Ref<OpacityGroup> mBgTittleCanvas;    // The title, which stands from the start.

    std::function<void()> mCallBack;
    bool mIsCanClose = false;
    int mCockID = 0;
    OkAction mEventIndx = OkAction::Finish;
};

}  // namespace gf
