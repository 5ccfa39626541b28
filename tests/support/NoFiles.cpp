/*
 * Makes pipes, sockets and devices at paths where the code under test expects files, and limits
 * how long a test may hang.
 */
#include "support/NoFiles.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace gf {

std::vector<NoFile> MakeableNoFiles() {
    std::vector<NoFile> kinds{NoFile::Pipe, NoFile::Socket};
    if (geteuid() == 0) kinds.push_back(NoFile::Device);
    return kinds;
}

const char* NameOf(NoFile kind) {
    switch (kind) {
        case NoFile::Pipe: return "a pipe";
        case NoFile::Device: return "a device";
        case NoFile::Socket: return "a socket";
    }
    return "";
}

void MakeNoFile(NoFile kind, const std::string& path) {
    // Stays -1 for a kind that no case handles, which then throws below.
    int made = -1;
    switch (kind) {
        case NoFile::Pipe: made = mkfifo(path.c_str(), 0600); break;
        // The system's /dev/zero.
        case NoFile::Device: made = mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)); break;
        case NoFile::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The length must leave room for the terminating zero that strcpy writes.
            if (path.size() >= sizeof address.sun_path) throw std::runtime_error("too long for a socket: " + path);
            std::strcpy(address.sun_path, path.c_str());
            const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
            // Binding creates the entry in the file system, and it stays after the close with
            // nobody listening.
            made = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            close(listener);
            break;
        }
    }
    if (made != 0) throw std::runtime_error(std::string("cannot make ") + NameOf(kind) + " at " + path);
}

Deadline::Deadline(unsigned seconds) {
    // SIGALRM ends the process by default. A process has one alarm, so a second deadline replaces
    // the first.
    alarm(seconds);
}

Deadline::~Deadline() {
    alarm(0);
}

}  // namespace gf
