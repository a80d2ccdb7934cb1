/*
 * Accumulates self-play results as sums, counts and a histogram of decision times, and works out
 * averages and quantiles when a report is asked for. A worker process fills one record and
 * flattens it with toLine; the parent rebuilds it with fromLine and adds it to its total with
 * merge. The text and JSON reports share the same derived figures, which come out as 0 when there
 * is nothing to average.
 */
#include "selfplay/SelfPlayStats.h"

#include <cmath>
#include <cstdio>
#include <sstream>

void SelfPlayStats::addDeal(const std::array<int, 4>& points) {
    ++deals;
    for (int s = 0; s < 4; ++s) {
        pointSum[s] += points[s];
        // Sums of squares are kept beside the plain sums because the variance follows from the
        // two, so merged runs need no list of single deals.
        pointSquares[s] += static_cast<double>(points[s]) * points[s];
    }
}

// The key is whole microseconds: 0.00125 s counts under 1250, and equal times share one entry.
void SelfPlayStats::addDecision(double seconds) { ++decisionMicros[std::llround(seconds * 1e6)]; }

void SelfPlayStats::merge(const SelfPlayStats& o) {
    matches += o.matches;
    deals += o.deals;
    seat3MatchWins += o.seat3MatchWins;
    invariantViolations += o.invariantViolations;
    restores += o.restores;
    for (int s = 0; s < 4; ++s) {
        pointSum[s] += o.pointSum[s];
        pointSquares[s] += o.pointSquares[s];
    }
    for (const auto& [micros, count] : o.decisionMicros) decisionMicros[micros] += count;
    // Unlike the sums above, the merged peak is that of the largest single process, not of all of
    // them together.
    peakRssMb = std::max(peakRssMb, o.peakRssMb);
}

double SelfPlayStats::pointsPerDeal(int seat) const { return deals ? pointSum[seat] / deals : 0.0; }

double SelfPlayStats::pointsPerDealCi95(int seat) const {
    if (deals < 2) return 0.0;
    const double mean = pointsPerDeal(seat);
    // Sample variance from the running sums. Two deals of 0 and 26 points give a mean of 13 and
    // (676 - 2 * 169) / 1 = 338, so the half-width is 1.96 * sqrt(338 / 2) = 25.48.
    const double variance = (pointSquares[seat] - deals * mean * mean) / (deals - 1);
    // Rounding can push the variance of nearly equal deals just below zero, and its root would
    // then be NaN.
    return 1.96 * std::sqrt(std::max(variance, 0.0) / deals);
}

double SelfPlayStats::decisionMs(double q) const {
    std::int64_t total = 0;
    for (const auto& entry : decisionMicros) total += entry.second;
    if (total == 0) return 0.0;
    // Nearest rank: with 5 decisions, q = 0.5 gives ceil(2.5) = 3, the third shortest time. The
    // walk below relies on the map being ordered by time.
    const auto rank = static_cast<std::int64_t>(std::ceil(q * total));
    std::int64_t seen = 0;
    for (const auto& [micros, count] : decisionMicros) {
        seen += count;
        if (seen >= rank) return micros / 1000.0;
    }
    return decisionMicros.rbegin()->first / 1000.0;
}

std::string SelfPlayStats::toLine() const {
    std::ostringstream out;
    // With 17 significant digits a double survives the trip through text unchanged.
    out.precision(17);
    out << matches << ' ' << deals << ' ' << seat3MatchWins << ' ' << invariantViolations << ' ' << restores << ' ' << peakRssMb;
    for (int s = 0; s < 4; ++s) out << ' ' << pointSum[s] << ' ' << pointSquares[s];
    // The number of pairs goes first so that the reader knows where the list ends; fromLine must
    // read the fields in exactly this order.
    out << ' ' << decisionMicros.size();
    for (const auto& [micros, count] : decisionMicros) out << ' ' << micros << ' ' << count;
    return out.str();
}

bool SelfPlayStats::fromLine(const std::string& line, SelfPlayStats& s) {
    std::istringstream in(line);
    s = SelfPlayStats{};
    in >> s.matches >> s.deals >> s.seat3MatchWins >> s.invariantViolations >> s.restores >> s.peakRssMb;
    for (int i = 0; i < 4; ++i) in >> s.pointSum[i] >> s.pointSquares[i];
    std::size_t buckets = 0;
    in >> buckets;
    for (std::size_t i = 0; i < buckets && in; ++i) {
        std::int64_t micros = 0;
        std::int64_t count = 0;
        in >> micros >> count;
        s.decisionMicros[micros] += count;
    }
    // Reaching the end of the line is no failure, but a missing or malformed field is: an empty
    // line returns false, with s only partly filled.
    return static_cast<bool>(in);
}

std::string SelfPlayStats::summary(double seconds, const std::string& policy) const {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer,
                  "%lld matches, %lld deals in %.1f s (%.1f matches/s); seat 3 plays %s\n"
                  "points per deal: seat 0 %.2f±%.2f  seat 1 %.2f±%.2f  seat 2 %.2f±%.2f  seat 3 %.2f±%.2f\n"
                  "seat 3 won %.1f%% of the matches\n"
                  "search decision: p50 %.3f ms  p90 %.3f ms  p99 %.3f ms\n"
                  "peak resident memory %.1f MB; invariant violations: %lld; restores: %lld\n",
                  static_cast<long long>(matches), static_cast<long long>(deals), seconds,
                  seconds > 0 ? matches / seconds : 0.0, policy.c_str(), pointsPerDeal(0), pointsPerDealCi95(0),
                  pointsPerDeal(1), pointsPerDealCi95(1), pointsPerDeal(2), pointsPerDealCi95(2), pointsPerDeal(3),
                  pointsPerDealCi95(3), matches ? 100.0 * seat3MatchWins / matches : 0.0, decisionMs(0.5),
                  decisionMs(0.9), decisionMs(0.99), peakRssMb, static_cast<long long>(invariantViolations),
                  static_cast<long long>(restores));
    return buffer;
}

std::string SelfPlayStats::json(double seconds) const {
    std::ostringstream out;
    out.precision(6);
    out << "{\"matches\": " << matches << ", \"deals\": " << deals << ", \"points_per_deal\": [";
    for (int s = 0; s < 4; ++s) out << (s ? ", " : "") << pointsPerDeal(s);
    out << "], \"points_per_deal_ci95\": [";
    for (int s = 0; s < 4; ++s) out << (s ? ", " : "") << pointsPerDealCi95(s);
    // The cast keeps this from being an integer division, which would give 0 for any rate below 1.
    out << "], \"seat3_match_win_rate\": " << (matches ? static_cast<double>(seat3MatchWins) / matches : 0.0)
        << ", \"matches_per_second\": " << (seconds > 0 ? matches / seconds : 0.0)
        << ", \"decision_p50_ms\": " << decisionMs(0.5) << ", \"decision_p90_ms\": " << decisionMs(0.9)
        << ", \"decision_p99_ms\": " << decisionMs(0.99) << ", \"peak_rss_mb\": " << peakRssMb
        << ", \"invariant_violations\": " << invariantViolations << ", \"restores\": " << restores << "}";
    return out.str();
}
