#include "engine/core/Object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace gf {
namespace {

struct Slots {
    // Slot 0 is never handed out and its generation never matches, so that an empty id is dead.
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> free;
};

// Never destroyed: objects with static lifetime release their slots while the process exits.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

bool ObjectId::IsAlive() const {
    return TheSlots().generations[slot] == generation;
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    mId = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    ++TheSlots().generations[mId.slot];
    TheSlots().free.push_back(mId.slot);
}

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const char* signature) {
    const std::string_view text = signature;
    const size_t type = text.rfind('[');
    throw std::logic_error(fmt::format("used an empty handle {}", text.substr(type == text.npos ? 0 : type)));
}

}  // namespace gf
