/*
 * Registers the component classes of the training ground in one call, which has to come before a
 * layout that uses them is loaded. A new component of this folder needs its line here too.
 */
#include "care/training/Training.h"

#include "care/training/TrainCockItem.h"
#include "care/training/TrainCockProgressWidget.h"
#include "care/training/TrainDialog.h"
#include "care/training/TrainScene.h"
#include "care/training/TrainSlotItem.h"
#include "care/training/TrainTipDialog.h"
#include "care/training/TrainUpgradeLevelDialog.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterTraining() {
    Register<TrainScene>();
    Register<TrainDialog>();
    Register<TrainCockItem>();
    Register<TrainCockProgressWidget>();
    Register<TrainSlotItem>();
    Register<TrainTipDialog>();
    Register<TrainUpgradeLevelDialog>();
}

}  // namespace gf
