#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

// What a run of self-play measured. Runs of several worker processes are merged by adding their
// sums, so every figure is kept as sums and counts until it is reported.
struct SelfPlayStats {
    std::int64_t matches = 0;
    std::int64_t deals = 0;
    std::int64_t seat3MatchWins = 0;
    std::array<double, 4> pointSum{};
    std::array<double, 4> pointSquares{};
    std::int64_t invariantViolations = 0;
    // Matches saved to the file and restored from it mid-deal (--save-restore).
    std::int64_t restores = 0;
    // Search decisions of the computer seats, in whole microseconds -> count.
    std::map<std::int64_t, std::int64_t> decisionMicros;
    double peakRssMb = 0;

    void addDeal(const std::array<int, 4>& points);
    void addDecision(double seconds);
    void merge(const SelfPlayStats& other);

    double pointsPerDeal(int seat) const;
    // Half-width of the 95% confidence interval of pointsPerDeal.
    double pointsPerDealCi95(int seat) const;
    // Decision time at quantile q (0..1), in milliseconds.
    double decisionMs(double q) const;

    // One line that fromLine reads back (the workers' report to the parent process).
    std::string toLine() const;
    static bool fromLine(const std::string& line, SelfPlayStats& out);

    std::string summary(double seconds, const std::string& policy) const;
    std::string json(double seconds) const;
};
