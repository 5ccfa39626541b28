/*
 * Registers the lottery's three dialog classes; a new one needs its own line here before a layout
 * can use it.
 */
#include "competitions/lottery/Lottery.h"

#include "competitions/lottery/GashaphonDialog.h"
#include "competitions/lottery/LotteryDialog.h"
#include "competitions/lottery/LotteryTipDialog.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterLottery() {
    Register<GashaphonDialog>();
    Register<LotteryDialog>();
    Register<LotteryTipDialog>();
}

}  // namespace gf
