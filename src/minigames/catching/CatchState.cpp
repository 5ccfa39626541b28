/*
 * Keeps no state of its own: progress lives in RunningManager and weather in UserModel, so every
 * part of the game reads the same values.
 */
#include "minigames/catching/CatchState.h"

#include "framework/Constant.h"
#include "framework/core/EngineHelper.h"
#include "framework/core/MessageManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "model/run/RunningManager.h"
#include "services/DataAnalyticsManager.h"

namespace gf::Catching {

void Report(AnalyticsStep step) {
    DataAnalyticsManager::Instance().CatchData(static_cast<int>(step));
}

CatchProgressType Progress() {
    return RunningManager::Instance->mCatchProgressType;
}

void SetProgress(CatchProgressType progress) {
    RunningManager::Instance->mCatchProgressType = progress;
}

void PauseField() {
    // Set before the message goes out, so a listener that asks for Progress already sees Pause.
    // ResumeField keeps the same order.
    SetProgress(CatchProgressType::Pause);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOFITY_CATCH_COCK_ITEM_PAUSE);
}

void ResumeField() {
    SetProgress(CatchProgressType::Playing);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOFITY_CATCH_COCK_ITEM_PLAY);
}

void LeaveFor(const char* scene) {
    DialogManager::Instance->DestroyAllDialog();
    EngineHelper::LoadSceneAsync(scene);
}

int WeatherIndex() {
    // Counts from Fine, which gives 0; the next code up gives 1.
    return Code(UserModel::Instance().mWeatherType) - Code(WeatherType::Fine);
}

}  // namespace gf::Catching
