#pragma once

#include <stdexcept>

namespace gf {

// Bytes or text that do not hold the value asked for, or a value that the form cannot hold.
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gf
