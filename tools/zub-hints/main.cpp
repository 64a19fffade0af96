// zub-hints: records the hints that the failure layout offers (libs/hints.h) by replaying
// every chapter's stored level solutions on the real game, and writes them beside the
// solutions as solutions/<chapter>/hints.json. Run it after the stored solutions change:
//
//   zub-hints [--assets DIR] [--check] [CHAPTER]...
//
// The chapters default to every folder of solutions. --check writes nothing: it says which
// chapters' shipped hints differ from a fresh replay and exits with 1 when any does.
#include <unistd.h>

#include <SDL_hints.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "recording.h"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: zub-hints [--assets DIR] [--check] [CHAPTER]...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Each replay starts SDL afresh, and SDL's own SIGINT/SIGTERM handlers would turn a kill
    // into the end of that one replay while the search went on with the next: the tool
    // keeps the usual signal behaviour instead, so Ctrl+C or a kill stops it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    fs::path assets = fs::path(ZUB_SOURCE_DIR) / "assets";
    bool check = false;
    std::vector<std::string> chapters;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") {
            check = true;
        } else if (a == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (a.empty() || a[0] == '-') {
            return usage();
        } else {
            chapters.push_back(a);
        }
    }
    if (chapters.empty()) {
        std::error_code ec;
        for (const auto& d : fs::directory_iterator(assets / "solutions", ec))
            if (d.is_directory() && !hints_tool::levelSolutions(d.path()).empty())
                chapters.push_back(d.path().filename().string());
        std::sort(chapters.begin(), chapters.end());
    }
    const fs::path scratch = fs::temp_directory_path() / ("zub-hints-" + std::to_string(::getpid()));
    int status = 0;
    for (const std::string& chapter : chapters) {
        std::vector<std::string> problems;
        const zub::ChapterHints hints = hints_tool::recordChapter(assets, chapter, scratch, problems);
        for (const std::string& p : problems) std::cerr << "zub-hints: " << p << "\n";
        if (!problems.empty()) status = 1;
        const fs::path file = hints_tool::hintsFile(assets, chapter);
        const std::string text = hints_tool::hintsText(hints);
        if (check) {
            const auto shipped = eng::Files::readFile(file);
            if (!shipped || *shipped != text) {
                std::cerr << "zub-hints: " << file.string() << " differs from a fresh replay (run zub-hints " << chapter
                          << ")\n";
                status = 1;
            }
        } else if (!eng::Files::writeFileAtomic(file, text)) {
            std::cerr << "zub-hints: cannot write " << file.string() << "\n";
            status = 1;
        } else {
            std::cerr << "zub-hints: " << file.string() << ": " << hints.size() << " levels\n";
        }
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return status;
}
