// The test listing (what ctest shows and logs): every parameter of a parameterised test
// prints readably, by its name, never as a dump of its bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(TestNames, ParametersPrintReadably) {
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    ASSERT_FALSE(ec);
    FILE* p = popen(("'" + self + "' --gtest_list_tests 2>/dev/null").c_str(), "r");
    ASSERT_TRUE(p);
    std::string listing;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) listing.append(buf, n);
    pclose(p);
    ASSERT_NE(listing.find("GetParam() = "), std::string::npos) << "no parameterised test listed";
    for (std::size_t at = 0; (at = listing.find("-byte object <", at)) != std::string::npos; ++at) {
        const std::size_t line = listing.rfind('\n', at);
        ADD_FAILURE() << "printed as bytes: " << listing.substr(line + 1, listing.find('\n', at) - line - 1);
    }
}

}  // namespace
