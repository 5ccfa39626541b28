#pragma once

#include <sys/resource.h>

#include <csignal>

namespace gf {

// Writes fail as on a full disk while it lives, or one with `room` bytes left for each file.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        const rlimit full{room, mUsual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mUsual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit mUsual{};
};

}  // namespace gf
