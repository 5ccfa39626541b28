#pragma once

#include <functional>

namespace gf {

// What an operation of the rule book answers.
namespace ResultCode {
inline constexpr int Done = 0;
// Nothing changed. As a rule the reason is already on screen, as a tip or the get-more-resources dialog.
inline constexpr int Refused = 10;
inline constexpr int NoPvpTicket = 11;
}  // namespace ResultCode

// Receives a ResultCode and whatever else the operation reports. May be empty.
template <class... Values>
using ResultCallback = std::function<void(int code, Values...)>;

}  // namespace gf
