// SHA-256 against the standard test vectors, including inputs whose padding
// spills into a second block.
#include "content/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Vector {
    std::string input;
    const char* digest;
};

TEST(Sha256, MatchesStandardVectors) {
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& v : vectors) {
        EXPECT_EQ(content::sha256Hex(v.input), v.digest) << "input of " << v.input.size() << " bytes";
    }
}

TEST(Sha256, FileThatCannotBeReadGivesNothing) {
    EXPECT_FALSE(content::sha256File("/nonexistent/zub/file").has_value());
}

}  // namespace
