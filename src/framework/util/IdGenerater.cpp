/*
 * Packs a process number with a time and count, or with a plain counter, into one 64-bit
 * identifier and unpacks it again. The process takes the low bits in both layouts, so GetProcess
 * serves either. The generators advance static counters without a lock, so they rely on being
 * called from one thread at a time.
 */
#include "framework/util/IdGenerater.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Log.h"
#include "framework/util/Utils.h"

namespace gf {
namespace {

constexpr int kValueShift = 18;
constexpr int kTimeShift = 34;
constexpr uint64_t kProcessMask = (1u << kValueShift) - 1;
constexpr uint32_t kMaxValue = std::numeric_limits<uint16_t>::max();

}  // namespace

// The shift for the time is done unsigned, since a negative identifier would otherwise bring in
// copies of its sign bit. The narrowing to 16 bits cuts the time off the count.
IdStruct::IdStruct(int64_t id)
    : IdStruct(IdGenerater::GetProcess(id), static_cast<uint32_t>(static_cast<uint64_t>(id) >> kTimeShift),
               static_cast<uint16_t>(id >> kValueShift)) {}

// Process must fit in 18 bits or it runs into the count. Time 1, value 1 and process 1 give 2^34 +
// 2^18 + 1 = 17180131329. A time from 2^29 up to 2^30 - 1 sets the top bit, which makes the result
// negative.
int64_t IdStruct::ToLong() const {
    return static_cast<int64_t>(uint64_t{Time} << kTimeShift | uint64_t{Value} << kValueShift |
                                static_cast<uint32_t>(Process));
}

std::string IdStruct::ToString() const {
    return fmt::format("process: {0}, time: {1}, value: {2}", Process, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id)
    : InstanceIdStruct(IdGenerater::GetProcess(id), static_cast<uint64_t>(id) >> kValueShift) {}

int64_t InstanceIdStruct::ToLong() const {
    return static_cast<int64_t>(Value << kValueShift | static_cast<uint32_t>(Process));
}

std::string InstanceIdStruct::ToString() const {
    return fmt::format("process: {0}, value: {1}", Process, Value);
}

int64_t IdGenerater::GenerateId() {
    const int64_t now = Utils::TimestampNow() / 1000;
    // When the clock stands still or goes back, lastTime stays and the count continues, so no pair
    // is used twice.
    if (now > lastTime) {
        lastTime = now;
        value = 0;
    } else if (value == kMaxValue) {
        // This second is used up, so borrow the next.
        ++lastTime;
        value = 0;
    }
    // Counts run from 1 to 65535. The last one is logged but still used, and the next call within
    // that second takes the borrow above.
    if (++value >= kMaxValue) Log::Error("id is not enough! value: {0}", value);
    if (lastTime > std::numeric_limits<int32_t>::max()) Log::Error("time > int.MaxValue value: {0}", lastTime);
    return IdStruct(Process, static_cast<uint32_t>(lastTime), static_cast<uint16_t>(value)).ToLong();
}

int64_t IdGenerater::GenerateInstanceId() {
    return InstanceIdStruct(Process, ++MaxConfigSceneId).ToLong();
}

// With value 0 the identifier is simply the process number.
int64_t IdGenerater::GenerateProcessSceneId() {
    return InstanceIdStruct(Process, 0).ToLong();
}

int IdGenerater::GetProcess(int64_t v) {
    return static_cast<int>(v & kProcessMask);
}

}  // namespace gf
