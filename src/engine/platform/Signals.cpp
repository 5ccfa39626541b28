/*
 * Routes SIGINT, SIGTERM and SIGHUP to Engine::RequestQuit instead of their default, immediate
 * termination.
 */
#include "engine/platform/Signals.h"

#include <csignal>

#include "engine/Engine.h"

namespace gf::Signals {

void QuitOnTermination() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { Engine::RequestQuit(); });
}

}  // namespace gf::Signals
