/*
 * Loads the tuning node and both start positions, and forwards pause and resume to
 * BattleContext::Instance, which must have been set by that context's Awake.
 */
#include "combat/engine/BattleDirector.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "engine/data/Fields.h"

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

}  // namespace gf::Brav::Combat
