/*
 * Registers fifteen component types of the widgets, one Register call each, and keeps no state of
 * its own. A type named here needs its header included above.
 */
#include "widgets/WidgetsModule.h"

#include "engine/scene/Registry.h"
#include "widgets/CockChildItem.h"
#include "widgets/CockItem.h"
#include "widgets/CockSampleWidget.h"
#include "widgets/Cocklimit.h"
#include "widgets/PropsWidget.h"
#include "widgets/PvpWarCockItem.h"
#include "widgets/ReceiveRewardDialog.h"
#include "widgets/SampleCockItem.h"
#include "widgets/ShowNumberWidget.h"
#include "widgets/ShowRewardComponent.h"
#include "widgets/TalentWidget.h"
#include "widgets/TipWidget.h"
#include "widgets/egg/CatchEggAnim.h"
#include "widgets/egg/OpenEggAnim.h"

namespace gf {

void RegisterWidgetsModule() {
    Register<CockChildItem>();
    Register<CockItem>();
    Register<CockSampleWidget>();
    Register<PropsWidget>();
    Register<PvpWarCockItem>();
    Register<ReceiveRewardDialog>();
    Register<SampleCockItem>();
    Register<ShowNumberWidget>();
    Register<ShowRewardComponent>();
    Register<TalentWidget>();
    // Registered beside its base class, because Register takes one exact type and TalentWidgetF
    // overrides ButtonClick.
    Register<TalentWidgetF>();
    Register<TipWidget>();
    Register<CatchEggAnim>();
    Register<OpenEggAnim>();
    Register<Cocklimit>();
}

}  // namespace gf
