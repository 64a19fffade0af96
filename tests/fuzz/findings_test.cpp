// Replays every fuzz target over its committed seed corpus (tests/fuzz/corpus/NAME/) and
// over every input a fuzzing run has found to break it (tests/fuzz/findings/NAME/), so a
// fault once found stays fixed. A target that breaks its promise aborts this test binary
// with the target's message and the input's name on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/targets.h"

namespace zub_fuzz {

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"save", save}, {"level", level}, {"pex", pex}, {"mp3", mp3}, {"script", script},
    };
    return all;
}

/// Test names and logs show a target by its name.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(const std::string& kind, const std::string& target) {
    std::vector<fs::path> out;
    const fs::path dir = fs::path(ZUB_TEST_DIR) / "fuzz" / kind / target;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().filename() != "README.md") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EverySeedAndEveryFindingPasses) {
    const Target& target = GetParam();
    const std::vector<fs::path> seeds = inputsOf("corpus", target.name);
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for the target " << target.name;
    for (const std::string kind : {"corpus", "findings"}) {
        for (const fs::path& input : inputsOf(kind, target.name)) {
            SCOPED_TRACE(input.string());
            std::fprintf(stderr, "replaying %s\n", input.string().c_str());
            const std::vector<std::uint8_t> bytes = bytesOf(input);
            EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(targets()),
                         [](const ::testing::TestParamInfo<Target>& info) { return info.param.name; });

}  // namespace
}  // namespace zub_fuzz
