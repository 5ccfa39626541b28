#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace gf::Log {

// A fault is an error that no input should be able to cause: an exception that reached the engine, a broken asset.
// Play goes on after one, but it is printed even while the log is off, and it fails any test.
enum class Level { Debug, Warn, Error, Fault };

// Safe to call from any thread.
void Write(Level level, std::string_view text);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Reports a caught exception as a fault: `context` followed by its text.
void Exception(std::string_view context, const std::exception& error);

void SetEnabled(bool enabled);

// Receives every line in place of the console, whether or not the log is on. An empty sink restores the console.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace gf::Log

namespace gf {

// Runs `action`; an exception is reported as a fault and goes no further. Answers whether it ran to its end.
template <typename Action>
bool Guarded(std::string_view context, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(context, error);
        return false;
    }
}

}  // namespace gf
