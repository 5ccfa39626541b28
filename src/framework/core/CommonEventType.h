#pragma once

// Routes of the message bus that concern the application as a whole.
namespace gf::CommonEventType {

// The window has gained or lost the focus.
inline constexpr const char* COMMON_EVENT_TYPE_GAME_SHOW = "COMMON_EVENT_TYPE_GAME_SHOW";
inline constexpr const char* COMMON_EVENT_TYPE_GAME_HIDE = "COMMON_EVENT_TYPE_GAME_HIDE";
// The game is about to close; nothing has been torn down yet.
inline constexpr const char* COMMON_EVENT_TYPE_GAME_QUIT = "COMMON_EVENT_TYPE_GAME_QUIT";
// A new day has begun.
inline constexpr const char* COMMON_EVENT_REFLASH_DATA = "COMMON_EVENT_REFLASH_DATA";
// A dialog was opened or closed.
inline constexpr const char* COMMON_DIALOG_CHANGED = "COMMON_DIALOG_CHANGED";

}  // namespace gf::CommonEventType
