#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class TrainCockProgressWidget;
class TrainScene;
class TrainSlotItem;

// The screen of the training ground, placed in its scene. While it is open the roosters are paid their experience
// every second, and those that reach the level cap leave.
class TrainDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close", "upgrade", "tip" or "doubleExp".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    void InitTrainCock();
    void BindSlot(int index, int64_t uid);
    void ReceiveCockExp();
    void ShowUpLevelRed();
    void BlinkAdsIcon();
    void OfferSpeedUp();

    void CockItemEvent(int index, int64_t uid);
    // The picker's answer; 0 empties the slot.
    void OnTrainCock(int index, int64_t uid);
    void OnCockTrain(int index, int64_t uid, int64_t removedUID);
    void OffCockTrain(int index, int64_t uid);
    // A rooster's figure, with the labels above it.
    void AddTrainCockEffect(int64_t uid);
    void RemoveTrainCockEffect(int64_t uid);

    Ref<TrainScene> mTrainScene;
    std::vector<Ref<TrainSlotItem>> mTarinSlotItems;
    Ref<Node> mTrainEffect;
    Ref<TrainCockProgressWidget> mTrainCockSlider;
    std::vector<Sprite> mAdsIconSprites;
    Ref<Image> mAdsIcon;
    Ref<Node> mUpLevelRed;

    std::map<int64_t, Ref<TrainCockProgressWidget>> mTrainCockSliders;  // By UID.
    size_t mBlinks = 0;
};

}  // namespace gf
