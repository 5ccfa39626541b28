#pragma once

#include "engine/data/Enum.h"

namespace gf {

// What the game reports to the tutorial. A step may wait for one of these to start, or to end.
enum class GuideCommand {
    None,
    Drag_Joystick,
    COCK_FALL,
    StandUp,
    ReleaseSkill,  // The start button of a campaign fight was pressed.
    MatingDelayTime,
    EnterBattle,
    StartBattle,
    AuctionStatue,
    NickName,
};
GF_ENUM(GuideCommand, None, Drag_Joystick, COCK_FALL, StandUp, ReleaseSkill, MatingDelayTime, EnterBattle, StartBattle,
        AuctionStatue, NickName);

}  // namespace gf
