/*
 * Registers the contest's dialogs, its contestant card and its tint group with the scene registry;
 * a further class that layouts name needs its own line here.
 */
#include "competitions/beauty/Beauty.h"

#include "competitions/beauty/BeautyCockItem.h"
#include "competitions/beauty/BeautyDialog.h"
#include "competitions/beauty/BeautyEnterDialog.h"
#include "competitions/beauty/BeautyResultDialog.h"
#include "competitions/beauty/TintGroup.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterBeauty() {
    Register<BeautyCockItem>();
    Register<BeautyDialog>();
    Register<BeautyEnterDialog>();
    Register<BeautyResultDialog>();
    Register<TintGroup>();
}

}  // namespace gf
