#pragma once

#include <string>
#include <vector>

namespace gf {

// What can stand where a file should be, and is none: reading a pipe waits for a writer, reading the device of zeros
// never ends, and a socket cannot be opened at all.
enum class NoFile { Pipe, Device, Socket };

// The kinds that can be made here: only the system's administrator can make a device.
std::vector<NoFile> MakeableNoFiles();
const char* NameOf(NoFile kind);
// Puts one of `kind` at `path`.
void MakeNoFile(NoFile kind, const std::string& path);

// Ends the test process once `seconds` have passed, so that a test which would wait for ever fails instead.
class Deadline {
public:
    explicit Deadline(unsigned seconds);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

}  // namespace gf
