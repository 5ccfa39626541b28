/*
 * Turns the engine's focus and quit callbacks into messages: each handler logs a line and then
 * emits one route without data, which any component can follow through Subscribe.
 */
#include "framework/core/CommonEvent.h"

#include "engine/core/Log.h"

namespace gf {

void CommonEvent::OnGameShow() {
    Log::Debug("游戏进入前台");
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
}

void CommonEvent::OnGameHide() {
    Log::Debug("游戏进入后台");
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE);
}

void CommonEvent::OnGameQuit() {
    Log::Debug("游戏进入后台");
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT);
}

}  // namespace gf
