#pragma once

#include <cstddef>
#include <vector>
#include "engine/core/Object.h"

namespace gf {

class PropsWidget;
struct DispatchInfos;

// What the expedition screens ask about a realm; `id` is its row of the Dispatch table.
namespace Realm {

// Its place in a layout's list of realm pictures.
size_t PictureIndex(int id);
// Null unless a team is out, or back and waiting to be paid.
const DispatchInfos* FindExpedition(int id);
// Gives each item that the realm pays today an icon, and hides the icons that are left over.
void ShowReward(int id, const std::vector<Ref<PropsWidget>>& icons);
void AnnounceChange();

}  // namespace Realm

}  // namespace gf
