/*
 * Tests the random source of the play-outs in its two modes: seeded, where draws repeat exactly,
 * and its own source, which seed(std::nullopt) brings back. The mode is shared by the whole
 * process, so the tests set it before they draw.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <vector>

#include "cards/PlayoutRandom.h"

namespace {

std::vector<std::uint32_t> draws(int count, std::uint32_t below) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(PlayoutRandom::below(below));
    return out;
}

TEST(PlayoutRandomTest, SeededDrawsReplayAndTheOwnSourceTakesOverAgain) {
    PlayoutRandom::seed(77);
    const auto first = draws(64, 1000);
    PlayoutRandom::seed(77);
    EXPECT_EQ(draws(64, 1000), first);
    PlayoutRandom::seed(std::nullopt);
    EXPECT_NE(draws(64, 1000), first);
    // An empty range gives 0 instead of failing.
    EXPECT_EQ(PlayoutRandom::below(0), 0u);
}

TEST(PlayoutRandomTest, OwnSourceCoversTheRangeEvenly) {
    PlayoutRandom::seed(std::nullopt);
    std::array<int, 7> counts{};
    // The count for one value has a standard deviation of sqrt(70000 * 1/7 * 6/7), about 93, so
    // five of them are about 463.
    constexpr int kDraws = 70000;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint32_t r = PlayoutRandom::below(7);
        ASSERT_LT(r, 7u);
        ++counts[r];
    }
    // 10,000 expected per value; 5 standard deviations is about 480.
    for (int c : counts) EXPECT_NEAR(c, kDraws / 7, 480);
}

TEST(PlayoutRandomTest, AForkedChildDoesNotRepeatItsParentsDraws) {
    PlayoutRandom::seed(std::nullopt);
    PlayoutRandom::next();  // the parent's source is seeded before the fork
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Two 32-bit draws are joined, so that unrelated sources match by chance once in 2^64
        // runs.
        const std::uint64_t mine = (std::uint64_t{PlayoutRandom::next()} << 32) | PlayoutRandom::next();
        const bool written = write(fds[1], &mine, sizeof mine) == static_cast<ssize_t>(sizeof mine);
        // _exit ends the child without running the parent's exit handlers or the remaining tests a
        // second time.
        _exit(written ? 0 : 1);
    }
    const std::uint64_t parent = (std::uint64_t{PlayoutRandom::next()} << 32) | PlayoutRandom::next();
    std::uint64_t fromChild = 0;
    ASSERT_EQ(read(fds[0], &fromChild, sizeof fromChild), static_cast<ssize_t>(sizeof fromChild));
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    close(fds[1]);
    EXPECT_NE(fromChild, parent);
}

}  // namespace
