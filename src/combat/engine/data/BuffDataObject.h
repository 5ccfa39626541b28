#pragma once

#include "combat/engine/actions/ActionBase.h"
#include "combat/engine/data/AttributeRecords.h"
#include "combat/engine/effects/EffectConfig.h"
#include "framework/storage/CustomSerializedAsset.h"

namespace gf::Brav::Combat {

class BuffAbilityEntity;
class BuffExpandAbilityEntity;

// A number that grows with the level.
struct SkillParameter {
    void Describe(Fields& fields);

    std::string Note = "备注";
    float Value = 0;
    float Grow = 0;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    float GetValue(int level) const { return Value + Grow * static_cast<float>(level - 1); }
};

// Base of the settings of a buff's extensions. The class of the record decides which extension is made.
struct BuffExpandAbilityConfigBase : Record {
    void Describe(Fields& fields) override;
    // A child of the buff's unit, not yet activated.
    virtual BuffExpandAbilityEntity& CreateExecution(BuffAbilityEntity& buff) const = 0;

    // Seconds after an event during which further events are ignored.
    float mTriggerIntervalTime = 0;
};

// A buff, under "Data/Buff/". The Id of a talent's or card's buff is its key in the Talent table.
struct BuffDataObject : CustomSerializedAsset {
    static constexpr const char* kNoTypeChosen = "(添加Buff)";

    void Describe(Fields& fields) override;

    std::string Description = "描述未设置";
    // Seconds; 0 or less lasts until it is removed.
    float DefaultContinueTime = -1;
    // Notes for the author. In a fight every attachment is a buff of its own.
    bool IsEnableHeap = false;
    int MaxHeapCount = 5;
    std::vector<SkillParameter> ParameterList;
    std::vector<std::shared_ptr<const BuffDataObject>> ChildBuffList;
    std::vector<AttributeModify> AttributeModifyList;
    Combat::StatusType StatusType = Combat::StatusType::None;
    EffectConfig TargetEffect;
    std::vector<EventData> EventDataList;
    std::vector<std::shared_ptr<const BuffExpandAbilityConfigBase>> BuffExpandAbilityList;
    std::string TypeName = kNoTypeChosen;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // For tools: the labels of all extensions, appending the one that TypeName names, and appending an action list.
    static std::vector<std::string> TypeSelect();
    void Add();
    void AddEventData();
};

}  // namespace gf::Brav::Combat
