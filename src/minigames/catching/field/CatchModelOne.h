#pragma once

#include <string>
#include <vector>

#include "minigames/catching/field/CatchModel.h"

namespace gf {

class Image;

// The wild hunt: a minute in which to catch up to three roosters.
class CatchModelOne : public CatchModel {
public:
    void Describe(Fields& fields) override;

    void InitController() override;
    bool IsCatchSure() const override { return mIsKeepGuiding; }
    void CatchOnceEgg(CatchCockItem& hitCock, int slingID, float cameraScale,
                      const std::function<void()>& callBack) override;

    // "quit" or "adsEgg".
    void ButtonClick(const std::string& parameter);

private:
    void Update() override;

    void AddOpeningCarriers();
    void SpawnOnSchedule();
    void EndCatch();
    void FinishHunt();
    void QuitCatch() { ReturnToMenu(); }
    void OfferAdsTime();
    void StartAdsTime();
    void ScriptNextRooster() const;
    void ShowCatchCockIcon();

    Ref<Image> mCatchProgress;
    std::vector<Ref<Image>> mCatchCockIcons;
    Ref<Node> mButtonAdsEgg;

    std::vector<int64_t> mCatchCockUIDs;
    float mAllDownTime = 60;
    float mCurDownTime = 0;
    int mVoiceNumber = 20;     // Spawns in a hunt.
    float mVoiceInterval = 0;  // Until the next one.
    float mEndOffTime = 4;     // The last seconds see none.

    // These two last as long as the scene. In ad time the eggs are better; with the tutorial's free ad time every hit
    // also catches.
    bool mIsAdsTime = false;
    bool mIsKeepGuiding = false;
};

}  // namespace gf
