#pragma once

#include <memory>
#include <string_view>

namespace gf {

class Fields;

// The base of data whose class is chosen by its asset (`class="..."`), and of data loaded by resource path.
// Plain data needs no base: a Describe method is enough.
class Record {
public:
    virtual ~Record() = default;
    virtual void Describe(Fields&) {}
};

// A new record of a registered class, or null.
std::shared_ptr<Record> CreateRecord(std::string_view className);

}  // namespace gf
