#include "model/SaveDataComponent.h"

#include "framework/Constant.h"
#include "framework/core/CommonEventType.h"
#include "framework/storage/PrefsEx.h"
#include "model/UserModel.h"

namespace gf {
namespace {

constexpr float kSaveInterval = 60;

}  // namespace

void SaveDataComponent::Start() {
    GetNode().KeepAcrossScenes();
    StartScheduler(SaveGameData, kSaveInterval, -1);
    Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, SaveGameData);
    Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, SaveGameData);
}

void SaveDataComponent::SaveGameData() {
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    // Settings are flushed even when the state had nothing to write. If it failed to, the daily flags must wait for it.
    if (!UserModel::IsLoaded() || !UserModel::Instance().IsSaveDue()) PrefsEx::Save();
}

}  // namespace gf
