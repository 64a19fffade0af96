// printableBytes: text quoted from files goes to a terminal safely. Printable ASCII and
// well-formed UTF-8 stay; control characters and stray bytes become \xNN.
#include <gtest/gtest.h>

#include "core/console.h"

namespace {

TEST(PrintableBytes, EscapesWhatATerminalWouldTakeAsControl) {
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"plain text: 1 < 2", "plain text: 1 < 2"},
        {"Forêt enchantée, 森", "Forêt enchantée, 森"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"a\nb\tc", "a\\x0Ab\\x09c"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"\xc3", "\\xC3"},                  // a sequence cut short
        {"\xc0\xaf", "\\xC0\\xAF"},         // an overlong form
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::printableBytes(c.text), c.shown) << c.shown;
}

}  // namespace
