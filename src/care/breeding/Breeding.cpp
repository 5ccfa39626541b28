/*
 * Registers the classes of the breeding house, from its scene and dialogs down to the items inside
 * them, in one call. A new class that a layout of the house is to use needs a line of its own in
 * this list.
 */
#include "care/breeding/Breeding.h"

#include "care/breeding/MatingDialog.h"
#include "care/breeding/MatingInfoDialog.h"
#include "care/breeding/MatingInfoItem.h"
#include "care/breeding/MatingItem.h"
#include "care/breeding/MatingSafeCockItem.h"
#include "care/breeding/MatingScene.h"
#include "care/breeding/MatingTipDialog.h"
#include "care/breeding/MatingUpgradeLevelDialog.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterBreeding() {
    Register<MatingScene>();
    Register<MatingDialog>();
    Register<MatingItem>();
    Register<MatingInfoDialog>();
    Register<MatingInfoItem>();
    Register<MatingTipDialog>();
    Register<MatingSafeTipDialog>();
    Register<MatingUnSafeTipDialog>();
    Register<MatingSafeCockItem>();
    Register<MatingUpgradeLevelDialog>();
}

}  // namespace gf
