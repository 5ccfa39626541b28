#include "model/player/SaveDataComponent.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "framework/Constant.h"
#include "framework/core/CommonEventType.h"
#include "framework/storage/PrefsEx.h"
#include "model/Presenter.h"
#include "model/player/UserModel.h"

namespace gf {
namespace {

constexpr float kSaveInterval = 60;
// While saves fail they are tried more often, so that room made on the disk is used soon.
constexpr float kRetryInterval = 10;

// The notice that the player was shown of failing saves; empty while they succeed.
std::string gFailureNotice;

const char* Why(Prefs::Failure failure) {
    switch (failure) {
        case Prefs::Failure::DiskFull: return "磁盘空间不足";
        case Prefs::Failure::ReadOnly: return "存档文件夹无法写入";
        default: return "磁盘读写出错";
    }
}

std::string FailureNotice() {
    const char* why = Why(Prefs::LastFailure());
    if (Prefs::IsWithheld(Constant::KEY_USER_SAVE_DATA))
        return fmt::format("原存档无法读取，也无法另存（{}）。\n另存成功之前，游戏不会覆盖它。", why);
    return fmt::format("进度未能保存：{}。\n游戏会继续尝试保存。", why);
}

bool IsFailing() {
    return Prefs::LastFailure() != Prefs::Failure::None;
}

}  // namespace

void SaveDataComponent::ReportOutcome() {
    if (IsFailing()) {
        std::string notice = FailureNotice();
        if (notice == gFailureNotice) return;
        gFailureNotice = std::move(notice);
        Presenter::Current().ShowNotice(gFailureNotice, [] {});
    } else if (!gFailureNotice.empty()) {
        Presenter::Current().WithdrawNotice(std::exchange(gFailureNotice, {}));
        Presenter::Current().ShowTip("进度已保存");
    }
}

namespace {

bool MayClose() {
    SaveDataComponent::SaveGameData();
    if (!IsFailing()) return true;
    Presenter::Current().AskToConfirm(
        fmt::format("进度未能保存：{}。\n现在退出，上次保存之后的进度都会丢失。\n仍要退出吗？",
                    Why(Prefs::LastFailure())),
        [] { Engine::RequestQuit(); });
    return false;
}

}  // namespace

void SaveDataComponent::Awake() {
    gFailureNotice.clear();
}

void SaveDataComponent::Start() {
    GetNode().KeepAcrossScenes();
    StartScheduler(SaveGameData, kSaveInterval, -1);
    StartScheduler(
        [] {
            if (IsFailing()) SaveGameData();
        },
        kRetryInterval, -1);
    Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, SaveGameData);
    Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, SaveGameData);
    Engine::SetCloseGuard(MayClose);
}

// Late, so that a grant made by a reply or a routine of this frame is on disk before the next frame.
void SaveDataComponent::LateUpdate() {
    if (UserModel::IsLoaded() && UserModel::Instance().TakeFlushDue()) SaveGameData();
}

void SaveDataComponent::SaveGameData() {
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    // Settings are flushed even when the state had nothing to write. If it failed to, the daily flags must wait for it.
    if (!UserModel::IsLoaded() || !UserModel::Instance().IsSaveDue()) PrefsEx::Save();
    ReportOutcome();
}

}  // namespace gf
