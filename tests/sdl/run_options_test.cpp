// Backend command-line options: what each sets, how far it reads, and bad values.
#include <gtest/gtest.h>

#include "sdl/run_options.h"

using eng::sdl::consumeOption;
using eng::sdl::RunOptions;

namespace {

TEST(RunOptionsTest, OptionsAndTheirValues) {
    const std::vector<std::string> args = {"zub",          "--headless",       "--script",   "in.txt",
                                           "--screenshot", "1500:a.png",       "--screenshot=0:b.png",
                                           "--quit-after", "2500",             "--report=r.json",
                                           "--platform",   "tvOS",             "--window",   "960x640",
                                           "--fullscreen", "--no-vsync",       "--level",    "3"};
    RunOptions o;
    // Starts at 1 because args[0] is the program's own name, not an option.
    std::size_t i = 1;
    std::string error;
    std::vector<std::string> rest;
    while (i < args.size()) {
        // A true result has moved i past the option and any value it took, so args[i - 1] names
        // the last argument consumed.
        if (consumeOption(args, i, o, error)) {
            EXPECT_EQ(error, "") << args[i - 1];
        } else {
            // A false result must leave i where it was, so the loop steps over the argument
            // itself; without that step it would never end. "--level" and "3" are each refused in
            // turn and land in rest.
            rest.push_back(args[i++]);
        }
    }
    EXPECT_EQ(rest, (std::vector<std::string>{"--level", "3"}));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "in.txt");
    ASSERT_EQ(o.screenshots.size(), 2u);
    // The value splits at the colon into a time and a file name, and the "--screenshot=" spelling
    // adds a second entry instead of replacing the first.
    EXPECT_EQ(o.screenshots[0], (std::pair<double, std::string>{1500, "a.png"}));
    EXPECT_EQ(o.screenshots[1], (std::pair<double, std::string>{0, "b.png"}));
    EXPECT_DOUBLE_EQ(o.quitAfterMs, 2500);
    EXPECT_EQ(o.report, "r.json");
    EXPECT_EQ(o.platform, "tvOS");
    EXPECT_EQ(o.windowWidth, 960);
    EXPECT_EQ(o.windowHeight, 640);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(o.vsync);
}

TEST(RunOptionsTest, BadValuesAreReported) {
    const std::vector<std::vector<std::string>> cases = {
        {"--quit-after", "soon"}, {"--quit-after", "-1"},  {"--screenshot", "500"},  {"--screenshot", "x:a.png"},
        {"--screenshot", "5:"},   {"--window", "100"},     {"--window", "0x10"},     {"--window", "1.5x9"},
        {"--script"},             {"--headless=yes"},      {"--platform", ""},
    };
    for (const auto& args : cases) {
        // Fresh objects for each case, so that an error left by one cannot pass the check for the
        // next.
        RunOptions o;
        std::size_t i = 0;
        std::string error;
        // True means that the option was recognised, even with a bad or missing value; only the
        // error text tells the two apart.
        EXPECT_TRUE(consumeOption(args, i, o, error)) << args[0];
        EXPECT_NE(error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
        // The bad value is consumed too: i ends at 2 for "--window 100", and at 1 for a lone
        // "--script", not beyond the end.
        EXPECT_EQ(i, args.size());
    }
}

}  // namespace
