/*
 * Evaluates expressions on one muParser instance, built on first use and shared by all callers, so
 * variables and functions defined on it remain for later expressions, as does the last expression
 * set.
 */
#include "framework/util/ExpressionHelper.h"

#include <muParser.h>

#include "engine/core/Log.h"

namespace gf::ExpressionHelper {

mu::Parser& ExpressionParser() {
    static mu::Parser parser;
    return parser;
}

std::optional<double> TryEvaluate(const std::string& expressionStr) {
    try {
        ExpressionParser().SetExpr(expressionStr);
        return ExpressionParser().Eval();
    } catch (const mu::ParserError& error) {
        Log::Error("{}", expressionStr);
        Log::Error("{}", error.GetMsg());
        return std::nullopt;
    }
}

}  // namespace gf::ExpressionHelper
