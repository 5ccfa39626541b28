#include "widgets/WidgetsModule.h"

#include "engine/scene/Registry.h"
#include "widgets/Cocklimit.h"
#include "widgets/ShowNumberWidget.h"
#include "widgets/TipWidget.h"
#include "widgets/egg/CatchEggAnim.h"
#include "widgets/egg/OpenEggAnim.h"

namespace gf {

void RegisterWidgetsModule() {
    Register<ShowNumberWidget>();
    Register<TipWidget>();
    Register<CatchEggAnim>();
    Register<OpenEggAnim>();
    Register<Cocklimit>();
}

}  // namespace gf
