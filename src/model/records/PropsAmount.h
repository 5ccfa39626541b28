#pragma once

#include <string_view>
#include <vector>

namespace gf {

struct PropsAmount {
    int id = 0;
    int count = 0;
};

// Pairs up two parallel list cells of a table. An id without a count is dropped.
std::vector<PropsAmount> ParsePropsAmounts(std::string_view ids, std::string_view counts);

}  // namespace gf
