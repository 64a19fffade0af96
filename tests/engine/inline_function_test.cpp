// InlineFunction: small callables kept in place and large ones on the heap both run, move
// with their owner, and release what they captured exactly once.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/inline_function.h"

namespace {

TEST(InlineFunction, SmallAndLargeCallablesRunMoveAndReleaseTheirCapturesOnce) {
    auto token = std::make_shared<int>(0);
    {
        std::vector<eng::InlineFunction> queue;
        queue.emplace_back([token] { ++*token; });  // a pointer pair: kept in place
        std::array<double, 32> big{};
        big[31] = 5;
        queue.emplace_back([token, big] { *token += static_cast<int>(big[31]); });  // 264 bytes: on the heap
        for (int i = 0; i < 20; ++i) queue.emplace_back([token] { ++*token; });  // the vector moves them
        EXPECT_EQ(token.use_count(), 23);
        for (auto& fn : queue) fn();
        EXPECT_EQ(*token, 26);

        eng::InlineFunction moved = std::move(queue[1]);
        EXPECT_FALSE(queue[1]);
        ASSERT_TRUE(moved);
        moved();
        EXPECT_EQ(*token, 31);
        EXPECT_EQ(token.use_count(), 23);
    }
    EXPECT_EQ(token.use_count(), 1) << "every capture is released when its function goes";
}

}  // namespace
