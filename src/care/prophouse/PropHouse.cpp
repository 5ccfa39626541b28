/*
 * Registers five component classes in one call, so that layouts naming them can be instantiated;
 * it has to run before such a layout is loaded.
 */
#include "care/prophouse/PropHouse.h"

#include "care/prophouse/CreatSlingShot.h"
#include "care/prophouse/PropHouseDialog.h"
#include "care/prophouse/PropHouseLevelUpDialog.h"
#include "care/prophouse/SlingShot.h"
#include "care/prophouse/SlingShotTip.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterPropHouse() {
    Register<CreatSlingShot>();
    Register<PropHouseDialog>();
    Register<PropHouseLevelUpDialog>();
    Register<SlingShot>();
    Register<SlingShotTip>();
}

}  // namespace gf
