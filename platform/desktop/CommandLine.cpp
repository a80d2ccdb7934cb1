/*
 * Walks the arguments from left to right, setting a field for each option it knows. The first
 * argument it cannot accept ends the walk with the reason in error_. Fields set before that point
 * keep their new values, so they are worth reading only when parse() returned true.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>

bool CommandLine::parse(const std::vector<std::string>& args) {
    // Index 0 is already read as an option, so the program's name must not be in args.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. Leading dashes are not checked: "--lang --help" sets the language
        // to "--help".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error_ = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "--headless") {
            headless_ = true;
        } else if (arg == "--help" || arg == "-h") {
            help_ = true;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return false;
            // strtol reports overflow through errno but does not clear it on success, so an older
            // error would be taken for its own.
            errno = 0;
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            // The whole text must be used up, so "12x" is refused; the upper bound makes the cast
            // to int lossless. Zero is accepted.
            if (errno != 0 || *end != '\0' || n < 0 || n > 100000000) {
                error_ = "--frames needs a whole number of frames, got '" + text + "'";
                return false;
            }
            frames_ = static_cast<int>(n);
        } else if (arg == "--data-dir") {
            if (!value(dataDir_)) return false;
        } else if (arg == "--lang") {
            if (!value(language_)) return false;
        } else {
            error_ = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

std::string CommandLine::usage() {
    return "usage: hearts [--headless] [--frames N] [--data-dir DIR] [--lang CODE] [--help]\n"
           "  --headless      run without a window (no drawing)\n"
           "  --frames N      stop after N frames\n"
           "  --data-dir DIR  keep the profile and the saved game in DIR\n"
           "  --lang CODE     use the language CODE (en, tr, ...) instead of the system's\n"
           "  --help          show this text\n";
}
