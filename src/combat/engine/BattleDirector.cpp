#include "combat/engine/BattleDirector.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/data/Fields.h"
#include "model/RunningManager.h"
#include "model/formulas/Stats.h"

namespace gf::Brav::Combat {

void BattleDirector::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mConfigData, mSelfStartPosition, mEnemyStartPosition);
}

void BattleDirector::PauseBattle() {
    BattleContext::Instance->PasueBattle();
}

void BattleDirector::ResumeBattle() {
    BattleContext::Instance->ResumeBattle();
}

float BattleDirector::GetUnitFightPower(const UnitEntity& unit) {
    const auto stat = [&unit](AttributeType key) {
        return static_cast<float>(unit.mAttributeComponent->GetByKey(key));
    };
    return static_cast<float>(gf::GameFunction::GetCockBaseFightPower(
        stat(AttributeType::MaxHP), stat(AttributeType::AttackPower), stat(AttributeType::Defense),
        stat(AttributeType::Momentum), ViewOf(unit)->mCockInfo->talents));
}

bool BattleDirector::IsPvp() {
    return RunningManager::Instance && RunningManager::Instance->CurBattleType == BattleType::Pvp;
}

}  // namespace gf::Brav::Combat
