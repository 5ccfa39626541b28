#pragma once

#include <tsl/ordered_map.h>

namespace gf {

// Iterates in insertion order, also after erasing and after a save and load. Its iterators give const pairs: change a
// value through `map[key]`, `map.at(key)` or `iterator.value()`. Inserting leaves references to values valid.
template <typename Key, typename Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace gf
