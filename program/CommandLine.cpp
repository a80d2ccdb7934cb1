/*
 * Turns the program's arguments into one settings object, or into a single message saying why they
 * were refused. A loop walks the arguments from left to right; small local helpers fetch an
 * option's value and write the error text, and each branch checks its own range before going on.
 * Rules that involve two options wait until the loop has ended, so the order in which options are
 * typed does not matter to them. The help text is kept by hand beside the parser and has to be
 * changed along with it.
 */
#include "CommandLine.h"

#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace desktop {

namespace {

// Accepts the text only if all of it is one number that fits an int: "12" passes, while "", "12x",
// " 12" and "+12" fail. On failure `out` may already have changed ("12x" leaves 12 in it), so
// callers must go by the result.
bool parseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

// Returns nothing at the first bad argument, with `error` filled in; on success `error` is left
// untouched. When an option with a value is repeated, the last one wins.
std::optional<CommandLine> CommandLine::parse(int argc, const char* const* argv, std::string& error) {
    CommandLine cl;
    bool sizeGiven = false, portrait = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves `i` on, so the loop does not read the value as an option. The next argument is
        // taken whatever it looks like, even with leading dashes. `arg` still views the option
        // itself, which keeps the messages naming the right one.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A value that may not be empty: "" would quietly mean the usual.
        auto nonEmpty = [&](std::string& out, const char* what) {
            if (!value(out)) return false;
            if (out.empty()) error = std::string(arg) + " takes " + what;
            return !out.empty();
        };
        // A value from a short list, refused with the list spelled out.
        auto oneOf = [&](std::string& out, std::initializer_list<std::string_view> allowed) {
            if (!value(out)) return false;
            for (std::string_view a : allowed)
                if (out == a) return true;
            std::string list;
            std::size_t n = 0;
            for (std::string_view a : allowed) {
                // `n` has already been raised when it is compared, so only the last entry gets "
                // or ": three entries read "tap, double or drag".
                if (n++ > 0) list += n == allowed.size() ? " or " : ", ";
                list += a;
            }
            error = std::string(arg) + " takes " + list + " (got \"" + out + "\")";
            return false;
        };
        std::string v;
        // Help only sets a flag and parsing goes on, so a bad argument after it still makes the
        // whole call fail.
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--portrait") {
            portrait = true;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            int w = 0, h = 0;
            // The test for a missing x must come first, as the later substr calls rely on a real
            // position. "800x" leaves an empty height and "800x600x2" leaves "600x2"; parseInt
            // refuses both.
            if (x == std::string::npos || !parseInt(std::string_view(v).substr(0, x), w) ||
                !parseInt(std::string_view(v).substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--size takes WIDTHxHEIGHT in pixels, each from 64 to 16384 (got \"" + v + "\")";
                return std::nullopt;
            }
            cl.width = w;
            cl.height = h;
            sizeGiven = true;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parseInt(v, cl.frames) || cl.frames < 1) {
                error = "--frames takes a whole number of frames, at least 1 (got \"" + v + "\")";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!nonEmpty(cl.screenshot, "a file, not an empty path")) return std::nullopt;
        } else if (arg == "--dump-scene") {
            if (!nonEmpty(cl.dumpScene, "a file, not an empty path")) return std::nullopt;
            // Found out now rather than when the run ends, its scene gone.
            const std::filesystem::path folder = std::filesystem::path(cl.dumpScene).parent_path();
            std::error_code ec;
            // A bare file name such as "scene.json" has no parent path and means the current
            // directory, so it skips the check. The error_code form keeps a failed lookup from
            // throwing; it counts as no folder.
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
                error = "--dump-scene: there is no folder " + folder.string() + " to write " + cl.dumpScene + " in";
                return std::nullopt;
            }
        } else if (arg == "--open") {
            if (!nonEmpty(cl.open, "a screen's name, not an empty text")) return std::nullopt;
        } else if (arg == "--data-dir") {
            // An empty path would quietly mean the player's own profile.
            if (!nonEmpty(cl.dataDir, "a directory, not an empty path")) return std::nullopt;
        } else if (arg == "--lang") {
            if (!oneOf(cl.language, {"en", "tr", "de", "fr", "pt"})) return std::nullopt;
        } else if (arg == "--autoplay") {
            if (!value(v)) return std::nullopt;
            if (!parseInt(v, cl.autoplay) || cl.autoplay < 1) {
                error = "--autoplay takes a number of matches, at least 1 (got \"" + v + "\")";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            int seed = 0;
            // Parsed as a signed int, so the largest seed is the int maximum and the cast below
            // never changes the value.
            if (!parseInt(v, seed) || seed < 0) {
                error = "--seed takes a whole number, 0 or more (got \"" + v + "\")";
                return std::nullopt;
            }
            cl.seed = static_cast<std::uint32_t>(seed);
            // Tells a typed seed from the default even when the two numbers are equal.
            cl.seedGiven = true;
        } else if (arg == "--play-mode") {
            if (!oneOf(cl.playMode, {"tap", "double", "drag"})) return std::nullopt;
        } else if (arg == "--flip-size-every") {
            if (!value(v)) return std::nullopt;
            const char* end = v.data() + v.size();
            auto [p, ec] = std::from_chars(v.data(), end, cl.flipSizeEvery);
            // Written as a negated comparison so that "nan", which from_chars accepts, is refused
            // too: every comparison with it is false.
            if (ec != std::errc() || p != end || !(cl.flipSizeEvery > 0.f)) {
                error = "--flip-size-every takes a number of seconds above 0 (got \"" + v + "\")";
                return std::nullopt;
            }
        } else if (arg == "--suspend-every") {
            if (!value(v)) return std::nullopt;
            if (!parseInt(v, cl.suspendEvery) || cl.suspendEvery < 1) {
                error = "--suspend-every takes a number of seconds, at least 1 (got \"" + v + "\")";
                return std::nullopt;
            }
        } else if (arg == "--demo") {
            cl.demo = true;
        } else if (arg == "--verbose") {
            cl.verbose = true;
        } else if (arg == "--ads") {
            if (!oneOf(cl.ads, {"on", "off", "fail", "slow"})) return std::nullopt;
        } else if (arg == "--launch-source") {
            // Unlike the path options, this one accepts an empty value.
            if (!value(cl.launchSource)) return std::nullopt;
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    // With --size 960x540 this gives 540x960, while a size that is already upright or square stays
    // as typed.
    if (portrait) {
        if (sizeGiven && cl.width > cl.height) std::swap(cl.width, cl.height);
        if (!sizeGiven) {
            cl.width = 540;
            cl.height = 960;
        }
    }
    // A parsed --autoplay is at least 1, so 0 here means it was not given.
    if (cl.flipSizeEvery > 0.f && cl.autoplay == 0) {
        error = "--flip-size-every goes with --autoplay";
        return std::nullopt;
    }
    // A typed frame count is at least 1, so a negative one means none was given. Headless then
    // stops after one frame, while --headless --frames 5 keeps its 5.
    if (cl.headless && cl.frames < 0) cl.frames = 1;
    return cl;
}

// The defaults and allowed words here are plain text, not taken from the parser: a new language or
// play mode must be added both here and in its oneOf list.
std::string CommandLine::usage() {
    return "Usage: hearts [options]\n"
           "  --size WxH         window size in pixels (default 960x540)\n"
           "  --portrait         portrait window (540x960, or the --size turned upright)\n"
           "  --headless         draw offscreen without a window (for screenshots and CI)\n"
           "  --frames N         stop after N frames (headless default 1)\n"
           "  --screenshot PATH  write the last frame as PNG when stopping\n"
           "  --dump-scene PATH  write the running scene's node tree as JSON when stopping\n"
           "  --open SCREEN      start on this screen after the start-up (menu, table, ...)\n"
           "  --data-dir DIR     keep the profile and the saved game in DIR\n"
           "  --lang CODE        play in this language (en, tr, de, fr, pt)\n"
           "  --verbose          print every analytics event and reminder\n"
           "  --ads MODE         simulated ads: on (default), off, fail or slow\n"
           "  --launch-source S  start as if opened this way (e.g. notification)\n"
           "  --demo             show the engine's demo scene instead of the game\n"
           "  --autoplay N       test tool: play N whole matches by synthetic touches, print a JSON summary\n"
           "  --seed S           replay a run: the deals, the computer players and the scripted player's\n"
           "                     choices follow S (the scripted player's default is 1)\n"
           "  --suspend-every S  the scripted player sends the game to the background about every S s\n"
           "  --play-mode M      how it plays a card: tap (default), double or drag\n"
           "  --flip-size-every T  with --autoplay: turn the window about every T seconds (seeded jitter)\n"
           "  --help             show this text\n";
}

}  // namespace desktop
