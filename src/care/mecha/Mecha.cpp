/*
 * Registers the mecha dialogs and the talent card with the engine; a new component of the
 * workbench needs its own line here.
 */
#include "care/mecha/Mecha.h"

#include "care/mecha/MechaExplainDialog.h"
#include "care/mecha/MechaWorkbenchDialog.h"
#include "care/mecha/SelectSkillDialog.h"
#include "care/mecha/TalentItem.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterMecha() {
    Register<MechaExplainDialog>();
    Register<MechaWorkbenchDialog>();
    Register<SelectSkillDialog>();
    Register<TalentItem>();
}

}  // namespace gf
