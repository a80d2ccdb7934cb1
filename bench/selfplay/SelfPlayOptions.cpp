/*
 * Turns the command line into a SelfPlayOptions value. parse starts from the defaults and walks
 * the arguments from left to right, so a later option overrides an earlier one, and it stops at
 * the first bad argument with the reason in `error`. A request for help also yields no options but
 * leaves `error` empty, which is how a caller tells the two apart. policyName goes the other way
 * and names the seat-3 policy in the form --seat3 accepts.
 */
#include "selfplay/SelfPlayOptions.h"

#include <charconv>
#include <cstring>
#include <sstream>

namespace {

// Succeeds only when the whole text is a number: "12x" stops before the end and empty text has no
// digits, so both fail. `out` may already have been written when it fails, as with the 12 of
// "12x".
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* SelfPlayOptions::usage() {
    return "usage: hearts-selfplay [--matches N] [--seed S] [--seat3 random|lowest|mcts|mcts:N|ai|mix]\n"
           "                       [--losing-score 1|50|100|150] [--rules pass,jd,qs,frh,moon-add|moon-sub]\n"
           "                       [--jobs N] [--json] [--save-restore]\n";
}

std::string SelfPlayOptions::policyName() const {
    switch (seat3) {
        case Policy::Random: return "random";
        case Policy::Lowest: return "lowest";
        // The count is part of the name even when plain "mcts" was given, so a report shows how
        // much search was used.
        case Policy::Mcts: return "mcts:" + std::to_string(seat3Iterations);
        case Policy::Ai: return "ai";
        case Policy::Mix: return "mix";
    }
    // Reached only if seat3 holds a value outside the cases above.
    return "?";
}

std::optional<SelfPlayOptions> SelfPlayOptions::parse(int argc, char** argv, std::string& error) {
    SelfPlayOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument as the value and moves `i` past it, so the loop does not
        // read it as an option. It takes whatever comes next: "--seed --json" yields "--json",
        // which then fails as a number.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--json") {
            o.json = true;
        } else if (arg == "--save-restore") {
            o.saveRestore = true;
        } else if (arg == "--matches" || arg == "--seed" || arg == "--jobs" || arg == "--losing-score") {
            if (!value(v)) return std::nullopt;
            // The conditional picks the field to write into, which works only while matches, jobs
            // and losingScore share one type; seed is parsed in a call of its own.
            bool ok = arg == "--seed" ? parseNumber(v, o.seed)
                                      : parseNumber(v, arg == "--matches" ? o.matches
                                                                          : arg == "--jobs" ? o.jobs : o.losingScore);
            // Zero and negative counts are refused here for matches and jobs; the seed may be any
            // number its type holds.
            if (!ok || (arg == "--matches" && o.matches < 1) || (arg == "--jobs" && o.jobs < 1)) {
                error = "bad number for " + arg + ": " + v;
                return std::nullopt;
            }
            if (arg == "--losing-score" && o.losingScore != 1 && o.losingScore != 50 && o.losingScore != 100 &&
                o.losingScore != 150) {
                error = "--losing-score takes 1, 50, 100 or 150";
                return std::nullopt;
            }
        } else if (arg == "--seat3") {
            if (!value(v)) return std::nullopt;
            // Plain "mcts" keeps the iteration count already in `o`. With a suffix, the text after
            // the five characters of "mcts:" must be a positive number: "mcts:200" sets 200, while
            // "mcts:0" and "mcts:5x" end in the error below.
            if (v == "random") o.seat3 = Policy::Random;
            else if (v == "lowest") o.seat3 = Policy::Lowest;
            else if (v == "mcts") o.seat3 = Policy::Mcts;
            else if (v == "ai") o.seat3 = Policy::Ai;
            else if (v == "mix") o.seat3 = Policy::Mix;
            else if (v.rfind("mcts:", 0) == 0 && parseNumber(v.substr(5), o.seat3Iterations) && o.seat3Iterations > 0)
                o.seat3 = Policy::Mcts;
            else {
                error = "unknown seat-3 policy: " + v;
                return std::nullopt;
            }
        } else if (arg == "--rules") {
            if (!value(v)) return std::nullopt;
            std::stringstream list(v);
            // The names add up, and rules not listed keep their setting. With both moon rules in
            // the list the last one wins; an empty name, as in "pass,,jd", is an unknown rule.
            for (std::string rule; std::getline(list, rule, ',');) {
                if (rule == "pass") o.passing = true;
                else if (rule == "jd") o.jackOfDiamonds = true;
                else if (rule == "qs") o.queenOfSpades = true;
                else if (rule == "frh") o.firstRoundHearts = true;
                else if (rule == "moon-add") o.moonAddsToOpponents = true;
                else if (rule == "moon-sub") o.moonAddsToOpponents = false;
                else {
                    error = "unknown rule: " + rule;
                    return std::nullopt;
                }
            }
        } else if (arg == "--help" || arg == "-h") {
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    return o;
}
