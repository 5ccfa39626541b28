// Filling records by label, for tools. A fight only reads its records.

#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/data/RegistryAttribute.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

std::vector<std::string> SkillDataObject::SkillTypeSelect() {
    return SkillAttribute::Labels();
}

void SkillDataObject::CreateSkillConfig() {
    // Choosing the label that the skill already has leaves its template untouched. Of throws if
    // the present template's class was never registered.
    if (SkillTemplateConfig && SkillAttribute::Of(*SkillTemplateConfig).Type == SkillTypeName) return;
    // A label that no class carries gives null, and the old template then stays in place.
    if (auto config = SkillAttribute::CreateByLabel(SkillTypeName)) SkillTemplateConfig = std::move(config);
}

std::vector<std::string> BuffDataObject::TypeSelect() {
    return BuffAttribute::Labels();
}

void BuffDataObject::Add() {
    // The exchange puts the placeholder back whether or not a class was found, so each choice is
    // used up by one call.
    if (auto config = BuffAttribute::CreateByLabel(std::exchange(TypeName, kNoTypeChosen))) {
        BuffExpandAbilityList.push_back(std::move(config));
    }
}

void BuffDataObject::AddEventData() {
    EventDataList.emplace_back(ActionExcutionReason::Buff).IsEventTrigger = true;
}

}  // namespace gf::Brav::Combat
