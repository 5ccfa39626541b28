/*
 * Sends each log line either to a sink that replaces the console or to a coloured console on
 * stderr. Write holds one mutex throughout, and the setters take the same one, so neither the sink
 * nor the switch changes in the middle of a line.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace gf::Log {
namespace {

struct State {
    // Recursive, so that a sink may itself log without deadlock.
    std::recursive_mutex mutex;
    spdlog::logger console{"goldfeather", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Sink sink;
    bool enabled = true;

    State() {
        console.set_level(spdlog::level::debug);
        console.set_pattern("%T.%e %^%l%$ %v");
    }
};

// Never destroyed: a detached thread may still log while the process exits.
State& TheState() {
    static State& state = *new State;
    return state;
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Indexed by the value of Level, so the order here must follow that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    if (state.sink) {
        state.sink(level, text);
    } else if (state.enabled || level == Level::Fault) {
        state.console.log(kLevels[static_cast<int>(level)], text);
    }
}

void Exception(std::string_view context, const std::exception& error) {
    Write(Level::Fault, fmt::format("{}{}", context, error.what()));
}

void SetEnabled(bool enabled) {
    const std::scoped_lock lock(TheState().mutex);
    TheState().enabled = enabled;
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(TheState().mutex);
    TheState().sink = std::move(sink);
}

}  // namespace gf::Log
