#pragma once

#include <string>

namespace gf {

// A new, empty folder that is removed, with all that it holds, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace gf
