#pragma once

#include <stdexcept>

namespace gf {

// A table that cannot be read. The text is meant for the player and names the table, the line and the column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gf
