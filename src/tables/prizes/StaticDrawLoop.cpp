#include "tables/prizes/StaticDrawLoop.h"

#include "engine/core/Log.h"

namespace gf {
namespace {

// Ids below it form the first pass, ids above it the repeating part.
constexpr int kLoopDivider = 1000;

}  // namespace

int StaticDrawLoop::GetNormalNumber() const {
    const std::vector<int> ids = Column(&Row::Id, [](const Row& row) { return row.Id < kLoopDivider; });
    return ids.empty() ? 0 : ids.back();
}

std::vector<int> StaticDrawLoop::GetLooNumber() const {
    return Column(&Row::Id, [](const Row& row) { return row.Id > kLoopDivider; });
}

int StaticDrawLoop::GetProp(int index) const {
    const int firstPass = GetNormalNumber();
    const Row* row = nullptr;
    if (index <= firstPass) {
        row = Find(index);
    } else if (const std::vector<int> loop = GetLooNumber(); !loop.empty()) {
        row = Find(loop[(index - firstPass - 1) % loop.size()]);
    }
    if (!row) Log::Warn("{} has no item for position {}", GetFileName(), index);
    return row ? row->propId : 0;
}

}  // namespace gf
