/*
 * Lists, empties, copies and deletes folder trees, and reads and writes whole files, with errors
 * leaving as exceptions. Each folder is listed in full before its entries are handled, and
 * DeleteFile gathers the whole tree through GetAllFiles before it removes anything.
 */
#include "framework/util/FileHelper.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace gf::FileHelper {
namespace {

namespace fs = std::filesystem;

// A snapshot, so that callers may delete as they go.
std::vector<fs::directory_entry> List(const std::string& dir) {
    if (!fs::exists(dir)) return {};
    return {fs::directory_iterator(dir), fs::directory_iterator()};
}

// With a closing separator, so that a prefix of it is always a run of whole segments.
std::string FolderPath(const std::string& dir) {
    // The weak form also accepts a path whose last part does not exist yet, as a copy target may
    // not.
    return (fs::weakly_canonical(fs::absolute(dir)) / "").string();
}

}  // namespace

void GetAllFiles(std::vector<std::string>& files, const std::string& dir) {
    const std::vector<fs::directory_entry> entries = List(dir);
    for (const fs::directory_entry& entry : entries) {
        if (!entry.is_directory()) files.push_back(entry.path().string());
    }
    for (const fs::directory_entry& entry : entries) {
        // is_directory follows links, so a link to a folder is neither listed above nor entered
        // here. This also keeps a link to a parent folder from recursing without end.
        if (entry.is_directory() && !entry.is_symlink()) GetAllFiles(files, entry.path().string());
    }
}

void CleanDirectory(const std::string& dir) {
    for (const fs::directory_entry& entry : List(dir)) fs::remove_all(entry);
}

int DeleteFile(const std::string& dir, std::string_view ext) {
    std::vector<std::string> files;
    GetAllFiles(files, dir);
    int deleted = 0;
    for (const std::string& file : files) {
        if (!file.ends_with(ext)) continue;
        Log::Debug("删除文件：{}", file);
        // remove gives false for a file that has already gone, so only real deletions are counted.
        if (fs::remove(file)) ++deleted;
    }
    return deleted;
}

void CopyDirectory(const std::string& srcDir, const std::string& tgtDir) {
    const std::string source = FolderPath(srcDir);
    // A source of /a/b/ refuses the target /a/b/c/ but accepts /a/bc/. Letter case is ignored, so
    // /A/B/ counts as the source itself. This runs before the test for a missing source and throws
    // even then.
    if (strncasecmp(FolderPath(tgtDir).c_str(), source.c_str(), source.size()) == 0) {
        throw std::invalid_argument("父目录不能拷贝到子目录！");
    }
    if (!fs::exists(srcDir)) return;
    fs::create_directories(tgtDir);
    fs::copy(srcDir, tgtDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string ReadAll(const std::string& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    // Fewer bytes than file_size promised, as when the file shrinks in between, fails the read and
    // throws.
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteAll(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, an error in writing the buffered bytes would surface only in the
    // destructor, which cannot report it.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace gf::FileHelper
