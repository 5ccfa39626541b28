/*
 * Makes a uniquely named folder under GoogleTest's temporary directory, throwing when mkdtemp
 * cannot, and deletes it at destruction with errors ignored.
 */
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace gf {

TemporaryFolder::TemporaryFolder() : mPath(testing::TempDir() + "goldfeather-XXXXXX") {
    if (!mkdtemp(mPath.data())) throw std::runtime_error("cannot make " + mPath);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace gf
