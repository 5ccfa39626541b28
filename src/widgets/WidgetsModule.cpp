#include "widgets/WidgetsModule.h"

#include "engine/scene/Registry.h"
#include "widgets/ShowNumberWidget.h"
#include "widgets/TipWidget.h"

namespace gf {

void RegisterWidgetsModule() {
    Register<ShowNumberWidget>();
    Register<TipWidget>();
}

}  // namespace gf
