/*
 * Registers the component types of the battle module with the scene registry. RegisterBattleModule
 * is the single entry point and runs the local groups one after another, each covering one area
 * such as the controls or the maps.
 */
#include "battle/BattleModule.h"

#include "battle/BattleManager.h"
#include "battle/CameraCtrl.h"
#include "battle/bench/TestBuffSelect.h"
#include "battle/bench/TestSkill.h"
#include "battle/bench/TestSkillItem.h"
#include "battle/campaign/BattleRebornDialog.h"
#include "battle/campaign/GameOverDialog.h"
#include "battle/campaign/SelectTalentDialog.h"
#include "battle/campaign/SelectTalentItem.h"
#include "battle/controls/AutoFightCtrl.h"
#include "battle/controls/BattleSingleOperationDialog.h"
#include "battle/controls/JoystickController.h"
#include "battle/controls/PlayerController.h"
#include "battle/flow/BattleDialog.h"
#include "battle/flow/PveReadyDialog.h"
#include "battle/flow/PvpReadyDialog.h"
#include "battle/hud/BattleAnim.h"
#include "battle/hud/CockCurProperty.h"
#include "battle/hud/NormalSkillInfo.h"
#include "battle/map/GameLevelDialog.h"
#include "battle/map/GameLevelGroupDialog.h"
#include "battle/map/GameLevelGroupItem.h"
#include "battle/map/GameLevelItem.h"
#include "battle/map/MapDialog.h"
#include "engine/scene/Registry.h"

namespace gf {
namespace {

void RegisterArena() {
    Register<BattleManager>();
    Register<CameraCtrl>();
}

void RegisterSkillBench() {
    // The bench components are registered along with the rest, under no condition.
    Register<TestSkill>();
    Register<TestSkillItem>();
    Register<TestBuffSelect>();
}

void RegisterBattleScreen() {
    Register<BattleDialog>();
    Register<PveReadyDialog>();
    Register<PvpReadyDialog>();
    Register<BattleAnim>();
    Register<CockCurProperty>();
    Register<NormalSkillInfo>();
}

void RegisterControls() {
    Register<AutoFightCtrl>();
    Register<BattleSingleOperationDialog>();
    // Has no include of its own name above; its declaration comes in through another header.
    Register<DirectionArrow>();
    Register<JoystickController>();
    Register<PlayerController>();
}

void RegisterCampaign() {
    Register<BattleRebornDialog>();
    Register<GameOverDialog>();
    Register<SelectTalentDialog>();
    Register<SelectTalentItem>();
}

void RegisterMaps() {
    Register<GameLevelDialog>();
    Register<GameLevelGroupDialog>();
    Register<GameLevelGroupItem>();
    Register<GameLevelItem>();
    Register<MapDialog>();
}

}  // namespace

// The groups are local to this file, so a new component belongs in one of them, and a new group
// takes effect only once it is called here.
void RegisterBattleModule() {
    RegisterArena();
    RegisterSkillBench();
    RegisterBattleScreen();
    RegisterControls();
    RegisterCampaign();
    RegisterMaps();
}

}  // namespace gf
