#pragma once

#include <optional>
#include <string>

namespace mu {
class Parser;
}

namespace gf::ExpressionHelper {

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// The value of an arithmetic expression. A malformed one is logged and gives nothing.
std::optional<double> TryEvaluate(const std::string& expressionStr);
// The one parser of the process. Define variables and functions on it, or assign it another.
mu::Parser& ExpressionParser();

}  // namespace gf::ExpressionHelper
