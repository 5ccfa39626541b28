#pragma once

namespace gf {

// The value stored under `key` in a saved dictionary, or null.
template <class Dictionary>
auto* FindValue(Dictionary& dictionary, const typename Dictionary::key_type& key) {
    auto entry = dictionary.find(key);
    return entry == dictionary.end() ? nullptr : &entry.value();
}

// Visits the values in order. A range-based loop over a saved dictionary cannot change them; this can.
template <class Dictionary, class Visit>
void ForEachValue(Dictionary& dictionary, Visit visit) {
    for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry) visit(entry.value());
}

// The first value that passes `test`, or null.
template <class Dictionary, class Test>
auto FindFirstValue(Dictionary& dictionary, Test test) -> decltype(&dictionary.begin().value()) {
    for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry) {
        if (test(entry.value())) return &entry.value();
    }
    return nullptr;
}

template <class Dictionary, class Test>
void EraseValuesIf(Dictionary& dictionary, Test test) {
    for (auto entry = dictionary.begin(); entry != dictionary.end();)
        entry = test(entry.value()) ? dictionary.erase(entry) : entry + 1;
}

}  // namespace gf
