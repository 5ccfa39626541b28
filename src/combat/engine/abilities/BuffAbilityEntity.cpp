/*
 * Puts a buff's effects on its owner and takes them off again when the buff is destroyed.
 * ActivateAbility applies flags and attributes, then attaches child buffs, starts the talents and
 * arms the action lists. EndAbility undoes this through the same Apply with the opposite sign.
 * Update counts the lifetime down and destroys the buff when it runs out, which leads back to
 * EndAbility.
 */
#include "combat/engine/abilities/BuffAbilityEntity.h"

#include "combat/engine/actions/EventExecution.h"
#include "combat/engine/talents/BuffExpandAbilityEntity.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace gf::Brav::Combat {

void BuffAbilityEntity::AttachAll(const std::vector<std::shared_ptr<const BuffDataObject>>& records, UnitEntity& owner,
                                  UnitEntity* caster, std::vector<BuffAbilityEntity*>& attached) {
    for (const auto& record : records) {
        if (!record) continue;
        BuffAbilityEntity& buff = owner.AttachBuffAbility(record);
        // The caster must be set before activation, which hands it on to child buffs and to action
        // lists that run at once.
        buff.mCasterUnit = caster;
        attached.push_back(&buff);
        buff.ActivateAbility();
    }
}

void BuffAbilityEntity::ActivateAbility() {
    Log::Debug("添加buff:{}", mBuffData->Name);
    Apply(+1);
    AttachAll(mBuffData->ChildBuffList, mOwnerUnit, mCasterUnit, mChildBuffs);
    for (const auto& config : mBuffData->BuffExpandAbilityList) {
        BuffExpandAbilityEntity& extension = config->CreateExecution(*this);
        extension.ActivateAbility();
        mBuffExpandAbilityList.push_back(&extension);
    }
    // The lists come last because a Now list runs on the spot and should find the buff's
    // attributes, children and talents in place.
    for (const EventData& eventData : mBuffData->EventDataList) Arm(eventData);
}

void BuffAbilityEntity::EndAbility() {
    DestroyAll(mChildBuffs);
    Apply(-1);
    DestroyAll(mBuffExpandAbilityList);
    // Takes back the listeners that Arm added, so that no event reaches a buff that is gone.
    mOwnerUnit.mEventComponent->RemoveAllListener(*this);
    mOwnerUnit.UnAttackBuffAbility(*this);
    Log::Debug("移除buff:{}", mBuffData->Name);
}

void BuffAbilityEntity::Apply(int sign) {
    mOwnerUnit.AddStatus(mBuffData->StatusType, sign);
    for (const AttributeModify& change : mBuffData->AttributeModifyList) {
        // The sign undoes a change by adding its negative: a Value of 10 goes on as 10 and comes
        // off as -10. A refused change is logged and the rest of the list still applies.
        if (!mOwnerUnit.mAttributeComponent->Modify(change.NumericType, change.OperatorType, sign * change.Value)) {
            Log::Warn("属性修改只支持加减: buff={}", mBuffData->Name);
        }
    }
}

void BuffAbilityEntity::Arm(const EventData& eventData) {
    switch (eventData.EventExecType) {
        case EventExecType::Now: ExecEvent(eventData); break;
        case EventExecType::Interval:
            // Holding eventData by reference works because it lives in the record, which mBuffData
            // keeps alive as long as the buff.
            StartScheduler([this, &eventData] { ExecEvent(eventData); }, eventData.ExecInterval, kForever);
            break;
        case EventExecType::Event: mOwnerUnit.mEventComponent->AddListener(eventData.EventTriggerType, *this); break;
        case EventExecType::HpP:
        case EventExecType::DelayTime: break;
    }
}

void BuffAbilityEntity::ExecEvent(const EventData& eventData) {
    const ExecData execData{.mBuffBindUnit = &mOwnerUnit, .mBuffTriggerUnit = mCasterUnit, .mBuffAbilityEntity = this};
    CreateChild<EventExecution>(eventData, execData).BeginExecute();
}

void BuffAbilityEntity::EventHandler(EventTriggerType eventType) {
    for (const EventData& eventData : mBuffData->EventDataList) {
        if (eventData.EventExecType == EventExecType::Event && eventData.EventTriggerType == eventType)
            ExecEvent(eventData);
    }
}

void BuffAbilityEntity::Update(float dt) {
    AbilityEntity::Update(dt);
    // A lifetime of 1 with ticks of 0.4 goes to 0.6, 0.2 and -0.2, so the buff ends on the third
    // tick.
    if (mLifeTime > 0) {
        mLifeTime -= dt;
        if (mLifeTime <= 0) Destroy(this);
    }
}

}  // namespace gf::Brav::Combat
