/*
 * When it wakes, fills the text found below its node with ModuleLock's description of the module
 * set in the layout's fields.
 */
#include "village/hub/ModuleLockText.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "village/hub/ModuleLock.h"

namespace gf {

void ModuleLockText::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mModule);
}

void ModuleLockText::Awake() {
    if (mModule == OpenModuleType::None) return;
    GetNode().GetComponentInChildren<Text>()->SetText(ModuleLock::Describe(mModule));
}

}  // namespace gf
