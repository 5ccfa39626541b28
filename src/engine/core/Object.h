#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace gf {

// Names one object for good: a slot is reused, but never with the same generation.
struct ObjectId {
    uint32_t slot = 0, generation = 0;

    bool IsAlive() const;
};

// Anything that a Ref can point to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return mId; }

private:
    ObjectId mId;
};

// "Image" for gf::Image.
std::string ShortTypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const char* signature);

// A checked handle that owns nothing. It reads as null once its target is destroyed, and using a null one throws.
// Anything kept beyond a call is kept as a Ref. T may be incomplete where the Ref is only stored.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target), mId(target ? target->Id() : ObjectId{}) {}
    template <typename Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return mId.IsAlive() ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!mId.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return mTarget;
    }

private:
    T* mTarget = nullptr;
    ObjectId mId;
};

namespace detail {
template <typename Result, typename... Args>
std::function<void(Args...)> SameArguments(const std::function<Result(Args...)>&);
}  // namespace detail

// Wraps a callback that may outlive `owner` (an ad, a pop-up, a server reply): it does nothing once the owner is gone.
// The wrapper has the callback's own arguments, so it can stand wherever those are deduced.
template <typename Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    auto guarded = [id = owner->Id(), callback = std::move(callback)](auto&&... args) mutable {
        if (id.IsAlive()) callback(static_cast<decltype(args)>(args)...);
    };
    if constexpr (requires { std::function(callback); }) {
        return decltype(detail::SameArguments(std::function(callback)))(std::move(guarded));
    } else {
        return guarded;
    }
}

}  // namespace gf
