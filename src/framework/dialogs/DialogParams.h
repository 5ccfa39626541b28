#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace gf {

namespace detail {

// `const T&` and `T` make the same callback, so that opener and dialog need not agree on the spelling.
template <class Arg>
using PlainArgument = std::conditional_t<std::is_const_v<std::remove_reference_t<Arg>>, std::remove_cvref_t<Arg>, Arg>;

template <class T>
struct CallbackTraits {};

template <class Result, class... Args>
struct CallbackTraits<std::function<Result(Args...)>> {
    using Stored = std::function<Result(PlainArgument<Args>...)>;

    static std::optional<std::function<Result(Args...)>> Read(const std::any& value) {
        if (const auto* exact = std::any_cast<Stored>(&value)) return *exact;
        const auto* deaf = std::any_cast<std::function<Result()>>(&value);
        if (!deaf) return std::nullopt;
        if (!*deaf) return std::function<Result(Args...)>();
        return [callback = *deaf](Args...) { return callback(); };
    }
};

template <class T>
concept Callback = requires(T callable) {
    std::function(callable);
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

}  // namespace detail

// One parameter of a dialog: a copy of any value.
//
//   given                         can be read as
//   a text of any kind            std::string
//   an integer                    any integer type it fits, an enumeration, float or double
//   an enumeration                that enumeration or an integer type
//   float or double               either
//   a lambda or std::function     a std::function with its arguments; with any, if it takes none
//   T*                            T* or const T*
//   nullptr                       anything: it counts as absent
//   anything else                 exactly its own type
class DialogValue {
public:
    DialogValue(std::nullptr_t = nullptr) {}

    template <class T>
    requires(!std::is_same_v<T, DialogValue>) DialogValue(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            mValue = std::string(value);
        } else if constexpr (detail::Integer<T>) {
            mValue = mWhole.emplace(static_cast<int64_t>(value));
        } else if constexpr (std::is_enum_v<T>) {
            mValue = value;
            mWhole = static_cast<int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            mValue = static_cast<double>(value);
        } else if constexpr (detail::Callback<T>) {
            mValue = typename detail::CallbackTraits<decltype(std::function(value))>::Stored(std::move(value));
        } else {
            mValue = std::move(value);
        }
    }

    bool IsEmpty() const { return !mValue.has_value(); }
    const std::type_info& Type() const { return mValue.type(); }

    // Nothing when the value cannot be read as a T.
    template <class T>
    std::optional<T> As() const {
        if (const T* exact = std::any_cast<T>(&mValue)) return *exact;
        const int64_t* integer = std::any_cast<int64_t>(&mValue);
        if constexpr (detail::Integer<T>) {
            if (mWhole && std::in_range<T>(*mWhole)) return static_cast<T>(*mWhole);
        } else if constexpr (std::is_enum_v<T>) {
            if (integer) return static_cast<T>(*integer);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (integer) return static_cast<T>(*integer);
            if (const double* real = std::any_cast<double>(&mValue)) return static_cast<T>(*real);
        } else if constexpr (std::is_pointer_v<T>) {
            if (const auto* pointer = std::any_cast<std::remove_const_t<std::remove_pointer_t<T>>*>(&mValue))
                return *pointer;
        } else if constexpr (requires { typename detail::CallbackTraits<T>::Stored; }) {
            return detail::CallbackTraits<T>::Read(mValue);
        }
        return std::nullopt;
    }

private:
    std::any mValue;
    std::optional<int64_t> mWhole;  // of an integer or an enumeration
};

// The named parameters with which a dialog is opened:
//
//     DialogManager::Instance->CreateDialog(Constant::MyCocksDialog, {{"index", 3}, {"callBack", [](int64_t uid)
//     {...}}});
//
// A callback may outlive the dialog that made it: wrap one that captures `this` in WhileAlive.
class DialogParams {
public:
    using Entry = std::pair<std::string, DialogValue>;

    DialogParams() = default;
    DialogParams(std::initializer_list<Entry> entries);

    void Set(std::string key, DialogValue value);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // `fallback` when the key is absent. A value of another type throws, naming the key.
    template <class T>
    T Get(std::string_view key, T fallback = T{}) const {
        const DialogValue* value = Find(key);
        if (!value) return fallback;
        if (std::optional<T> read = value->As<T>()) return *std::move(read);
        ThrowWrongType(key, value->Type(), typeid(T));
    }

private:
    const DialogValue* Find(std::string_view key) const;
    [[noreturn]] static void ThrowWrongType(std::string_view key, const std::type_info& given,
                                            const std::type_info& wanted);

    std::vector<Entry> mEntries;
};

}  // namespace gf
