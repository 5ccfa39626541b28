// The script command `inspect N`: the information dialog for the n-th owned rooster.

#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

const ScriptCommand kInspect("inspect", [](Driver& driver, std::string_view position) {
    const auto& cocks = UserModel::Instance().mCocks;
    const auto index = static_cast<size_t>(ReadNumber(position));
    if (index >= cocks.size()) throw PlaytestFailure("inspect: the player has fewer roosters");
    DialogManager::Instance->CreateDialog(Constant::CockInfoDialog,
                                          {{"cockInfo", CockInfo(*cocks.nth(index)->second)}});
    driver.Wait(0.4f);
});

}  // namespace
}  // namespace gf
