#pragma once

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>
#include <vector>

namespace gf {

// Lists of values by ascending key. A key is present only while its list holds a value.
template <class T, class K>
class MultiMap {
public:
    using Dictionary = std::map<T, std::vector<K>>;

    void Add(const T& t, K k) {
        const auto [entry, isNew] = dictionary.try_emplace(t);
        if (isNew && !queue.empty()) {
            entry->second = std::move(queue.front());
            queue.pop();
        }
        entry->second.push_back(std::move(k));
    }

    // Removes the first occurrence of the value.
    bool Remove(const T& t, const K& k) {
        std::vector<K>* values = (*this)[t];
        if (!values) return false;
        const auto found = std::ranges::find(*values, k);
        if (found == values->end()) return false;
        values->erase(found);
        if (values->empty()) Remove(t);
        return true;
    }

    bool Remove(const T& t) {
        auto entry = dictionary.extract(t);
        if (entry.empty()) return false;
        entry.mapped().clear();
        if (queue.size() < kMaxSpareLists) queue.push(std::move(entry.mapped()));
        return true;
    }

    // The live list, or null.
    std::vector<K>* operator[](const T& t) { return ContainsKey(t) ? &dictionary.at(t) : nullptr; }
    std::vector<K> GetAll(const T& t) const { return ContainsKey(t) ? dictionary.at(t) : std::vector<K>(); }

    bool ContainsKey(const T& t) const { return dictionary.contains(t); }
    bool Contains(const T& t, const K& k) const {
        return ContainsKey(t) && std::ranges::count(dictionary.at(t), k) > 0;
    }

    // The entry with the smallest key; throws when there is none.
    const typename Dictionary::value_type& First() const {
        if (dictionary.empty()) throw std::out_of_range("MultiMap is empty");
        return *dictionary.begin();
    }
    const T& FirstKey() const { return First().first; }

    int Count() const { return static_cast<int>(dictionary.size()); }
    void Clear() { dictionary.clear(); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    Dictionary& GetDictionary() { return dictionary; }
    K GetOne(const T& t) const { return ContainsKey(t) && !dictionary.at(t).empty() ? dictionary.at(t).front() : K{}; }

private:
    static constexpr std::size_t kMaxSpareLists = 101;

    Dictionary dictionary;
    std::queue<std::vector<K>> queue;  // emptied lists, kept for their capacity
};

// A dictionary of dictionaries; `[]` creates the inner one when it is missing.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        return this->contains(key1) && this->at(key1).contains(key2);
    }
};

}  // namespace gf
