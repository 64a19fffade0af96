// The resource root of the play tests and benchmarks: a folder made once per run whose
// "levels" holds the fixture maps of tests/fixtures/levels and whose other folders are the
// shipped assets' (as symbolic links), so the play scenes load the fixtures by their game
// paths ("levels/M1.json").
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace play_testing {

inline std::filesystem::path playResourceRoot() {
    static std::filesystem::path dir;
    static const std::filesystem::path root = [] {
        const std::filesystem::path source = ZUB_SOURCE_DIR;
        dir = std::filesystem::temp_directory_path() / ("zub-play-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& entry : std::filesystem::directory_iterator(source / "assets"))
            if (entry.path().filename() != "levels")
                std::filesystem::create_symlink(entry.path(), dir / entry.path().filename());
        std::filesystem::create_directory_symlink(source / "tests" / "fixtures" / "levels", dir / "levels");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);  // removes the links, not what they point to
        });
        return dir;
    }();
    return root;
}

}  // namespace play_testing
