// References inside level documents: resolved against the document, normalized, and
// refused when they lead outside the resource root.
#include <gtest/gtest.h>

#include "level/document_paths.h"

// Runs one table of document and reference pairs through resolveReference and checks each result,
// either an exact path or a refusal. The document's own file name is dropped first, so the
// reference continues from its folder.
TEST(DocumentPaths, ReferencesResolveAgainstTheDocumentAndStayBelowTheRoot) {
    struct Case {
        const char* document;
        const char* reference;
        const char* resolved;  ///< null: refused
    };
    // From levels/deep, "../../x/../y.png" climbs to the root, enters x, leaves it again and gives
    // "y.png". Landing exactly on the root is refused too: ".." from levels leaves no path, while
    // "a/.." still leaves "levels".
    const Case cases[] = {
        {"levels/M1.json", "../Published/MysticForest.tsj", "Published/MysticForest.tsj"},
        {"Published/MysticForest.tsj", "MysticForest/MFblueRing.png", "Published/MysticForest/MFblueRing.png"},
        {"levels/M1.json", "./a//b/./c.png", "levels/a/b/c.png"},
        {"levels/deep/M1.json", "../../x/../y.png", "y.png"},
        {"M1.json", "pic.png", "pic.png"},
        {"", "a/b.png", "a/b.png"},
        {"levels/M1.json", "a/..", "levels"},
        {"levels/M1.json", "../..", nullptr},
        {"levels/M1.json", "../../etc/passwd", nullptr},
        {"levels/M1.json", "..", nullptr},
        {"levels/M1.json", "/etc/passwd", nullptr},
        {"levels/M1.json", "\\\\server\\x.png", nullptr},
        {"levels/M1.json", "C:/x.png", nullptr},
        {"levels/M1.json", "http://x/y.png", nullptr},
        {"levels/M1.json", "a\\b.png", nullptr},
        {"levels/M1.json", "", nullptr},
        {"M1.json", ".", nullptr},
        {"../M1.json", "a.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.document) + " + " + c.reference);
        const auto r = eng::level::resolveReference(c.document, c.reference);
        if (c.resolved) {
            // Ends the test here on a refusal, because the next line dereferences r.
            ASSERT_TRUE(r);
            EXPECT_EQ(*r, c.resolved);
        } else {
            // The message is evaluated only on failure, when r does hold a path to print.
            EXPECT_FALSE(r) << *r;
        }
    }
}
