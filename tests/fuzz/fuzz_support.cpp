#include "fuzz/fuzz_support.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace zub_fuzz {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>& scratchDirs() {
    static std::vector<fs::path> dirs;
    return dirs;
}

/// Removes the scratch folders of earlier runs whose process is gone (a run that found a
/// crash ends by abort, before its own clean-up).
void removeOrphans(const fs::path& base, const std::string& stem) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(stem, 0) != 0) continue;
        const std::string pid = name.substr(stem.size());
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
}

void removeScratchDirs() {
    std::error_code ec;
    for (const fs::path& dir : scratchDirs()) fs::remove_all(dir, ec);
}

}  // namespace

fs::path scratchDir(const std::string& name) {
    // In memory where the system has it: the save target syncs every write it makes.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const std::string stem = "zub-fuzz-" + name + "-";
    removeOrphans(base, stem);
    const fs::path dir = base / (stem + std::to_string(::getpid()));
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    if (scratchDirs().empty()) std::atexit(removeScratchDirs);
    scratchDirs().push_back(dir);
    return dir;
}

void emptyDir(const fs::path& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
}

void writeBytes(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

fs::path assetsDir() { return fs::path(ZUB_SOURCE_DIR) / "assets"; }

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace zub_fuzz
