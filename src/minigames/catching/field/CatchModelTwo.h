#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "minigames/catching/field/CatchModel.h"

namespace gf {

class Image;
class Text;

// The forbidden area: no limit of time or catches, weather that steers the species, and three services paid for with
// a video: ad eggs, a prayer for one kind of egg, and a change of weather.
class CatchModelTwo : public CatchModel {
public:
    void Describe(Fields& fields) override;

    void InitController() override;
    bool IsCatchSure() const override { return GetIsAdsTime(); }
    void CatchOnceEgg(CatchCockItem& hitCock, int slingID, float cameraScale,
                      const std::function<void()>& callBack) override;

    // Whether ad-egg catches or prayed spawns are left.
    bool GetIsAdsTime() const { return mCurAdsEggCatchNumber > 0 || mCurFixEggAppearNumber > 0; }

    // "quit", "adsEgg", "fixQualityEgg", "changeWeather" or "weather".
    void ButtonClick(const std::string& parameter);

protected:
    void Start() override;

private:
    void Update() override;

    void SpawnNext();
    void OverCatch();
    void ShowButtons(bool isShow);

    void OfferAdsEgg();
    void AddAdsEgg();
    void SpendAdsEgg();
    void RefreshAdsEgg();
    void AddFixQualityEgg();
    void SetCurFixEggQuality(int eggID);

    static void OfferWeatherChange();
    void ShowWeather();
    // Keeps the image circling: clockwise for a direction of 1, the other way for 0.
    static void LoopRotate(Image& image, int direction);

    std::vector<Ref<Image>> mAdsEggIcon;  // One for each catch left; their parent is the whole counter.
    Ref<Node> mAdsEggObj, mFixQualityEggObj;
    Ref<Image> mWeatherIcon;
    std::vector<Sprite> mWeatherIconSprites;
    Ref<Text> mWeatherDownTime;
    std::vector<Ref<Node>> mWeatherEffects;
    Ref<Image> Rain, Sun;  // On the change button: the two weathers that may come.
    std::vector<Sprite> mSpinSprites;

    float mCurDownTime = 0.1f;  // Until the next spawn.
    float mAppearCockInterval = 3;
    int mAdsEggCatchNumber = 3;  // Granted by one video.
    int mCurAdsEggCatchNumber = 0;
    int mCurFixEggAppearNumber = 0;
    int mCurFixEddQuality = 0;  // The egg prayed for.
};

}  // namespace gf
