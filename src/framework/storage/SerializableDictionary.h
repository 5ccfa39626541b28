#pragma once

#include "engine/data/OrderedMap.h"

namespace gf {

// The dictionary of every saved record. It keeps insertion order, also across a save and load.
template <typename TKey, typename TValue>
using SerializableDictionary = OrderedMap<TKey, TValue>;

}  // namespace gf
