/*
 * Registers the five component classes of the expedition screens; a new component that layouts
 * should name needs its own line here.
 */
#include "care/dispatch/Expeditions.h"

#include "care/dispatch/DispatchCockItem.h"
#include "care/dispatch/DispatchInfoDialog.h"
#include "care/dispatch/DispatchRewardDialog.h"
#include "care/dispatch/DispatchSelectDialog.h"
#include "care/dispatch/DispatchWidget.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterExpeditions() {
    Register<DispatchCockItem>();
    Register<DispatchInfoDialog>();
    Register<DispatchRewardDialog>();
    Register<DispatchSelectDialog>();
    Register<DispatchWidget>();
}

}  // namespace gf
