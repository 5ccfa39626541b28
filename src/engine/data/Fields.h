#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldType.h"

namespace gf {

struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;

    template <typename T>
    T& As() const {
        return *static_cast<T*>(value);
    }
};

// Any value as a nameless field, for the functions that read or write one.
template <typename T>
Field FieldOf(const T& value) {
    return {{}, const_cast<T*>(&value), &FieldTypeOf<T>()};
}

// What an event passes to a handler: the text written after the handler's name in the layout, and a toggle's state.
struct HandlerCall {
    std::string text;
    bool flag = false;
};
using Handler = std::function<void(const HandlerCall&)>;

// A class lists its fields once, and that list serves loading, saving, copying and checking:
//
//     void FeedDialog::Describe(Fields& fields) {
//         BaseDialog::Describe(fields);
//         GF_FIELDS(fields, mName, mIcons, mDelay);
//         GF_HANDLER(fields, ButtonClick);
//     }
//
// FieldKind lists the types that a field can have. Keep Describe in the source file, so that the header can
// forward-declare what its Refs point to.
class Fields {
public:
    template <typename T>
    static Fields Of(T& object) {
        Fields fields;
        object.Describe(fields);
        return fields;
    }
    // The fields of a value of kind Record.
    static Fields OfRecord(const Field& record);

    // `name` must outlive the list; a literal does.
    template <typename T>
    void Add(std::string_view name, T& value) {
        mFields.push_back({name, &value, &FieldTypeOf<T>()});
    }

    template <typename... T>
    void AddAll(std::string_view commaSeparatedNames, T&... values) {
        (Add(TakeName(commaSeparatedNames), values), ...);
    }

    // Whether every call of a handler is heard. Nearly every handler begins with the click sound; a quiet one has
    // none, or only on some of its paths, so a tool that checks that each tap is heard passes it by.
    enum class Sound { Click, Quiet };

    // A method that layouts may call. It takes nothing, the text (as a string or an int), the flag, or text and flag.
    // `words`, where given, are all the texts that it understands, so that a layout's misspelt one is caught on
    // loading.
    template <typename Self, typename Owner, typename Result, typename... Args>
    void AddHandler(std::string_view name, Self* self, Result (Owner::*method)(Args...), Sound sound,
                    std::span<const std::string_view> words) {
        mHandlers.push_back({name,
                             [self, method]([[maybe_unused]] const HandlerCall& call) {
                                 (self->*method)(Argument<std::remove_cvref_t<Args>>(call)...);
                             },
                             sound,
                             {words.begin(), words.end()},
                             (IsTextArgument<std::remove_cvref_t<Args>> || ...)});
    }
    template <typename Self, typename Owner, typename Result, typename... Args>
    void AddHandler(std::string_view name, Self* self, Result (Owner::*method)(Args...), Sound sound = Sound::Click,
                    std::initializer_list<std::string_view> words = {}) {
        AddHandler(name, self, method, sound, std::span(words.begin(), words.size()));
    }

    // References that a layout may leave unbound, the class coping without them.
    void AddOptional(std::string_view commaSeparatedNames) {
        while (!commaSeparatedNames.empty()) mOptional.push_back(TakeName(commaSeparatedNames));
    }
    bool IsOptional(std::string_view name) const { return std::ranges::find(mOptional, name) != mOptional.end(); }

    std::span<const Field> All() const { return mFields; }
    const Field* Find(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;
    bool IsQuietHandler(std::string_view name) const;
    // Empty for a handler that takes any text.
    std::span<const std::string_view> WordsOf(std::string_view handler) const;
    // Whether the handler reads the text that a layout writes after its name.
    bool TakesText(std::string_view handler) const;

private:
    static std::string_view TakeName(std::string_view& commaSeparatedNames);

    template <typename T>
    static constexpr bool IsTextArgument = std::is_same_v<T, int> || std::is_same_v<T, std::string>;

    template <typename T>
    static T Argument(const HandlerCall& call) {
        if constexpr (std::is_same_v<T, bool>) {
            return call.flag;
        } else if constexpr (std::is_same_v<T, int>) {
            return std::stoi(call.text);
        } else {
            return call.text;
        }
    }

    struct NamedHandler {
        std::string_view name;
        Handler call;
        Sound sound;
        std::vector<std::string_view> words;
        bool takesText;
    };
    const NamedHandler* FindNamedHandler(std::string_view name) const;

    std::vector<Field> mFields;
    std::vector<NamedHandler> mHandlers;
    std::vector<std::string_view> mOptional;
};

}  // namespace gf

#define GF_FIELDS(fields, ...) (fields).AddAll(#__VA_ARGS__, __VA_ARGS__)
#define GF_OPTIONAL(fields, ...) (fields).AddOptional(#__VA_ARGS__)
// GF_HANDLER(fields, method) or GF_HANDLER(fields, method, "word", ...): see AddHandler.
#define GF_HANDLER(fields, method, ...)                                                \
    (fields).AddHandler(#method, this, &std::remove_pointer_t<decltype(this)>::method, \
                        gf::Fields::Sound::Click __VA_OPT__(, {__VA_ARGS__}))
// GF_WORDS_HANDLER(fields, method, words): a handler whose words come from a list that its body also uses, such as
// a WordActions table's Words().
#define GF_WORDS_HANDLER(fields, method, words)                                                                  \
    (fields).AddHandler(#method, this, &std::remove_pointer_t<decltype(this)>::method, gf::Fields::Sound::Click, \
                        (words))
#define GF_QUIET_HANDLER(fields, method, ...)                                          \
    (fields).AddHandler(#method, this, &std::remove_pointer_t<decltype(this)>::method, \
                        gf::Fields::Sound::Quiet __VA_OPT__(, {__VA_ARGS__}))
