#pragma once

#include "framework/core/CommonEventType.h"
#include "framework/core/CustomBehaviour.h"

namespace gf {

// Relays the window's focus and the end of the game to the message bus. It survives scene changes.
class CommonEvent : public CustomBehaviour {
public:
    void OnGameShow();
    void OnGameHide();
    void OnGameQuit();

protected:
    void Start() override { GetNode().KeepAcrossScenes(); }
    void OnFocus(bool focused) override { focused ? OnGameShow() : OnGameHide(); }
    void OnQuit() override { OnGameQuit(); }
};

}  // namespace gf
