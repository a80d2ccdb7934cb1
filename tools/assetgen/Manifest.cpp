/*
 * Parses a line-based table into sheets of frames and loose files. load() reads the whole file and
 * hands the text to parse(), where a "sheet" or "files" line opens a section and the lines after
 * it add entries to that section. expand() turns one brace pattern into many names, and
 * substitute() copies the values picked for those braces into the painter arguments. Parsing stops
 * at the first bad line and puts its number in the message.
 */
#include "Manifest.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace assets {

namespace {

// Any run of whitespace separates words, so a word cannot hold a space, and a trailing carriage
// return is dropped.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// "1-12" -> 1..12; "a,b,c" -> a, b, c.
bool braceValues(const std::string& inner, std::vector<std::string>& values, std::string& error) {
    const auto dash = inner.find('-');
    // A comma makes the text a list even if it holds a dash, and a leading dash starts no range:
    // "-3" is a single choice.
    if (inner.find(',') == std::string::npos && dash != std::string::npos && dash > 0) {
        char* end = nullptr;
        const long from = std::strtol(inner.c_str(), &end, 10);
        // strtol must stop exactly at the dash, so "1x-3" is refused.
        if (end != inner.c_str() + dash) {
            error = "bad range {" + inner + "}";
            return false;
        }
        const long to = std::strtol(inner.c_str() + dash + 1, &end, 10);
        if (*end != '\0' || to < from) {
            error = "bad range {" + inner + "}";
            return false;
        }
        for (long v = from; v <= to; ++v) {
            // The numbers are printed afresh, so "01-03" gives 1, 2, 3 without the zeros.
            values.push_back(std::to_string(v));
        }
        return true;
    }
    std::string item;
    std::istringstream in(inner);
    while (std::getline(in, item, ',')) {
        if (item.empty()) {
            error = "empty choice in {" + inner + "}";
            return false;
        }
        values.push_back(item);
    }
    if (values.empty()) {
        error = "empty braces";
        return false;
    }
    return true;
}

// Fills %1 to %9 with the values of the entry name's braces, in order, and %s with the sheet's
// value. With the values 3 and x, "a%2" becomes "ax", while "%5" has no value and stays as
// written.
std::string substitute(const std::string& arg, const std::vector<std::string>& frameValues,
                       const std::string& sheetValue) {
    std::string out;
    for (std::size_t i = 0; i < arg.size(); ++i) {
        if (arg[i] == '%' && i + 1 < arg.size()) {
            const char c = arg[i + 1];
            if (c == 's') {
                out += sheetValue;
                ++i;
                continue;
            }
            if (c >= '1' && c <= '9' && static_cast<std::size_t>(c - '1') < frameValues.size()) {
                out += frameValues[static_cast<std::size_t>(c - '1')];
                ++i;
                continue;
            }
        }
        out += arg[i];
    }
    return out;
}

}  // namespace

bool Manifest::expand(const std::string& pattern, std::vector<Expansion>& out, std::string& error) {
    out.clear();
    // One empty result to grow from: a pattern without braces comes out as itself, with no values.
    out.push_back({"", {}});
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const auto open = pattern.find('{', pos);
        const std::string literal = pattern.substr(pos, open == std::string::npos ? std::string::npos : open - pos);
        for (auto& e : out) {
            e.text += literal;
        }
        if (open == std::string::npos) {
            break;
        }
        const auto close = pattern.find('}', open);
        if (close == std::string::npos) {
            error = "unclosed brace in " + pattern;
            return false;
        }
        std::vector<std::string> values;
        if (!braceValues(pattern.substr(open + 1, close - open - 1), values, error)) {
            return false;
        }
        // Each result so far is paired with each value, so the first brace varies slowest and the
        // counts multiply: {1-3} followed by {x,y} gives 6. parse() relies on the order being the
        // same for the same pattern.
        std::vector<Expansion> next;
        for (const auto& e : out) {
            for (const auto& v : values) {
                Expansion n = e;
                n.text += v;
                n.values.push_back(v);
                next.push_back(std::move(n));
            }
        }
        out = std::move(next);
        pos = close + 1;
    }
    return true;
}

bool Manifest::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, error);
}

bool Manifest::parse(const std::string& text, const std::string& origin, std::string& error) {
    // After a failure the lists hold what was read before the bad line, so they are complete only
    // when this returns true.
    sheets_.clear();
    files_.clear();
    // A sheet line may stand for several alternative sheets (the card faces); they hold the
    // same names, while names must not repeat across unrelated sheets: unloading one sheet
    // would take a frame away from another.
    std::vector<std::size_t> current;  // indexes into sheets_ that the entries below go to
    bool inFiles = false;
    bool inSection = false;
    std::map<std::string, std::string> ownerOfName;  // frame name -> sheet pattern
    std::set<std::string> fileNames;
    std::string currentPattern;

    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        // why may refer to error itself; the message is built as a new string before it is
        // assigned.
        error = origin + ":" + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // A # cuts the line even inside a word, so names and arguments cannot contain one.
        const auto hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        const auto words = splitWords(line);
        if (words.empty()) {
            continue;
        }
        if (words[0] == "sheet") {
            if (words.size() != 2) {
                return fail("expected: sheet <name>");
            }
            std::vector<Expansion> names;
            if (!expand(words[1], names, error)) {
                return fail(error);
            }
            current.clear();
            for (const auto& n : names) {
                // Earlier names of this same line are already in sheets_, so "{a,a}" is caught
                // too.
                if (findSheet(n.text) != nullptr) {
                    return fail("sheet " + n.text + " listed twice");
                }
                sheets_.push_back({n.text, {}});
                // Indexes rather than pointers, because a later push_back may move the sheets in
                // memory.
                current.push_back(sheets_.size() - 1);
            }
            currentPattern = words[1];
            inFiles = false;
            inSection = true;
            continue;
        }
        if (words[0] == "files") {
            current.clear();
            inFiles = true;
            inSection = true;
            continue;
        }
        if (!inSection) {
            return fail("entry before any 'sheet' or 'files' line");
        }
        if (words.size() < 4) {
            return fail("expected: <name> <width> <height> <painter> [arguments]");
        }
        char* end = nullptr;
        const double w = std::strtod(words[1].c_str(), &end);
        if (*end != '\0' || w <= 0) {
            return fail("bad width " + words[1]);
        }
        const double h = std::strtod(words[2].c_str(), &end);
        if (*end != '\0' || h <= 0) {
            return fail("bad height " + words[2]);
        }
        std::vector<Expansion> names;
        if (!expand(words[0], names, error)) {
            return fail(error);
        }
        auto makeEntry = [&](const Expansion& n, const std::string& sheetValue) {
            ManifestEntry e;
            e.name = n.text;
            e.width = w;
            e.height = h;
            // The painter name is taken literally; only the arguments go through substitute().
            e.painter = words[3];
            for (std::size_t i = 4; i < words.size(); ++i) {
                e.args.push_back(substitute(words[i], n.values, sheetValue));
            }
            return e;
        };
        if (inFiles) {
            for (const auto& n : names) {
                if (!fileNames.insert(n.text).second) {
                    return fail("file " + n.text + " listed twice");
                }
                files_.push_back(makeEntry(n, ""));
            }
            continue;
        }
        std::vector<Expansion> sheetValues;
        // This is the pattern of the sheet line again, so sheetValues[s] belongs to
        // sheets_[current[s]].
        if (!expand(currentPattern, sheetValues, error)) {
            return fail(error);
        }
        // Names are claimed once per line, before the loop over the alternative sheets; inside
        // that loop the second sheet would clash with the first.
        for (const auto& n : names) {
            const auto owner = ownerOfName.find(n.text);
            if (owner != ownerOfName.end()) {
                return fail("frame " + n.text + " is already in sheet " + owner->second);
            }
            ownerOfName[n.text] = currentPattern;
        }
        for (std::size_t s = 0; s < current.size(); ++s) {
            // Only the first brace of the sheet pattern feeds %s.
            const std::string sheetValue = sheetValues[s].values.empty() ? "" : sheetValues[s].values[0];
            for (const auto& n : names) {
                sheets_[current[s]].frames.push_back(makeEntry(n, sheetValue));
            }
        }
    }
    return true;
}

// The pointer leads into sheets_, so it must not be kept across another load() or parse().
const ManifestSheet* Manifest::findSheet(const std::string& name) const {
    for (const auto& s : sheets_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace assets
