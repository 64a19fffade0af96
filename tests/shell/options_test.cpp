// The command line: game options, back-end options passed through, and refusals.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(OptionsTest, GameAndBackEndOptions) {
    zub::GameOptions o;
    std::string error;
    // Mixes both spellings, a value after a space and one after "=", with a flag that takes none.
    // Game settings land in documents and startup, back-end settings in run.
    ASSERT_TRUE(zub::parseOptions({"--documents", "/tmp/d", "--overscan=2", "--headless", "--platform", "tvOS",
                                   "--level", "S3", "--quit-after", "500"},
                                  o, error))
        << error;
    EXPECT_EQ(o.documents, "/tmp/d");
    EXPECT_EQ(o.startup.overscan, 2);
    // The level is optional, so this has to hold before the lines below dereference it. "S3"
    // splits into chapter "S" and number 3.
    ASSERT_TRUE(o.startup.level);
    EXPECT_EQ(o.startup.level->chapter, "S");
    EXPECT_EQ(o.startup.level->level, 3);
    EXPECT_TRUE(o.run.headless);
    EXPECT_EQ(o.run.platform, "tvOS");
    EXPECT_EQ(o.run.quitAfterMs, 500);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(zub::documentsFolder(o), "/tmp/d");

    zub::GameOptions h;
    ASSERT_TRUE(zub::parseOptions({"--help"}, h, error));
    EXPECT_TRUE(h.help);
    // The help has to name the game's own options and the back-end ones alike.
    EXPECT_NE(zub::helpText().find("--overscan"), std::string::npos);
    EXPECT_NE(zub::helpText().find("--headless"), std::string::npos);
}

TEST(OptionsTest, BadOptionsAreRefused) {
    // Covers missing and empty values, malformed numbers, unknown options, stray words and
    // combinations that exclude each other, such as --autoplay with --level or --documents. For
    // overscan, each step takes 0.05 off the scene's scale, so 20 steps give 1 - 20 * 0.05 = 0.
    const std::vector<std::vector<std::string>> cases = {
        {"--overscan", "two"}, {"--overscan"},      {"--overscan", "nan"}, {"--level", "M25"},
        {"--documents"},       {"--documents="},    {"--quit-after", "x"}, {"--bogus"},
        {"level"},             {"--autoplay", "--level", "M3"}, {"--documents", "/tmp/d", "--autoplay"},
        // An option is no value, and numbers are plain decimals.
        {"--documents", "--headless"}, {"--level", "--headless"}, {"--script", "--headless"},
        {"--screenshot", "--report", "r.json"}, {"--overscan", "0x10"}, {"--quit-after", "0x10"},
        {"--overscan", "inf"}, {"--overscan", " 2"}, {"--overscan", "2.5e"}, {"--window", "0x10x20"},
        // Overscan that leaves no scene to see.
        {"--overscan", "20"}, {"--overscan", "1000"}, {"--overscan", "1e308"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        zub::GameOptions o;
        // Fresh for each case, so a message found below comes from this refusal and not from an
        // earlier one.
        std::string error;
        EXPECT_FALSE(zub::parseOptions(args, o, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(OptionsTest, ValuesThatLookOddButAreValid) {
    struct Case {
        std::vector<std::string> args;
        double overscan;
    };
    // A leading minus does not turn a number into an option, and a complete exponent is accepted:
    // "+1.5e1" is 15, while "2.5e" is refused above. 19.5 steps still leave a scale of 1 - 19.5 *
    // 0.05 = 0.025.
    const Case cases[] = {
        {{"--overscan", "-2"}, -2}, {{"--overscan", "19.5"}, 19.5}, {{"--overscan=+1.5e1"}, 15}, {{"--overscan", ".5"}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        zub::GameOptions o;
        std::string error;
        ASSERT_TRUE(zub::parseOptions(c.args, o, error)) << error;
        EXPECT_EQ(o.startup.overscan, c.overscan);
    }
    zub::GameOptions o;
    std::string error;
    // After "=" the text is taken as the value even if it starts with dashes. In the spaced form a
    // following option is refused as a value, as with "--documents --headless" above.
    ASSERT_TRUE(zub::parseOptions({"--documents=--odd-name"}, o, error)) << error;
    EXPECT_EQ(o.documents, "--odd-name");
}

// --autoplay plays chapter M when it names none; a chapter after the first starts in its
// level 1, the whole game ("all") at the splash screen like chapter M.
TEST(OptionsTest, AutoplayTakesAChapterOrAll) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> chapters;
        std::string startLevel;  ///< "" for the splash screen
    };
    // The chapter is optional, so "--headless" right after --autoplay is read as the next option
    // and chapter M stays the default. "all" expands to the four chapters in playing order.
    const std::vector<Case> cases = {
        {{"--autoplay"}, {"M"}, ""},
        {{"--autoplay", "--headless"}, {"M"}, ""},
        {{"--autoplay", "C"}, {"C"}, "C1"},
        {{"--autoplay=F", "--headless"}, {"F"}, "F1"},
        {{"--autoplay", "all"}, {"M", "C", "S", "F"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        zub::GameOptions o;
        std::string error;
        ASSERT_TRUE(zub::parseOptions(c.args, o, error)) << error;
        EXPECT_TRUE(o.autoplay);
        EXPECT_EQ(o.autoplayChapters, c.chapters);
        // Joins the parsed level back into text, so "C" and 1 compare as "C1"; with no level set
        // it yields the empty string that stands for the splash screen.
        EXPECT_EQ(o.startup.level ? o.startup.level->chapter + std::to_string(o.startup.level->level) : "", c.startLevel);
    }
    // Refused are an unknown chapter, a level where a chapter belongs, and an explicit --level
    // beside --autoplay, even when it lies in the chapter being played.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--autoplay", "X"},
                                                 std::vector<std::string>{"--autoplay=M1"},
                                                 std::vector<std::string>{"--autoplay", "C", "--level", "C2"}}) {
        zub::GameOptions o;
        std::string error;
        EXPECT_FALSE(zub::parseOptions(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
