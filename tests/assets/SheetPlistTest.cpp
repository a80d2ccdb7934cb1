// The sheets' frame lists are property lists that any sprite-sheet reader must parse: every
// rectangle in the {{x,y},{w,h}} form, every size in the {w,h} form.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "Manifest.h"

namespace {

// The pattern is counted, not merely searched for: a malformed entry fails to match, so the total
// falls short of the sheet's frames in the manifest. The comparison needs the resources to have
// been built already.
TEST(SheetPlist, EveryFrameEntryIsWellFormedAtEverySet) {
    assets::Manifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load(std::string(HEARTS_SOURCE_DIR) + "/assets/manifest.txt", error)) << error;
    // Only the offset may be negative; positions and sizes must be plain whole numbers. The keys
    // must follow one another in this order, with any whitespace between them.
    static const std::regex entry(
        R"(<key>frame</key>\s*<string>\{\{\d+,\d+\},\{\d+,\d+\}\}</string>\s*<key>offset</key>\s*<string>\{-?\d+,-?\d+\}</string>\s*)"
        R"(<key>rotated</key>\s*<(true|false)/>\s*<key>sourceColorRect</key>\s*<string>\{\{\d+,\d+\},\{\d+,\d+\}\}</string>\s*)"
        R"(<key>sourceSize</key>\s*<string>\{\d+,\d+\}</string>)");
    for (const char* set : {"1x", "2x", "3x"}) {
        for (const auto& sheet : manifest.sheets()) {
            const std::string path = std::string(HEARTS_BINARY_DIR) + "/res/" + set + "/" + sheet.name + ".plist";
            // A list that cannot be opened gives empty text and so no matches, which fails for any
            // sheet with frames and prints the path.
            std::ifstream in(path);
            std::ostringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            const auto entries = std::distance(std::sregex_iterator(s.begin(), s.end(), entry), std::sregex_iterator());
            EXPECT_EQ(static_cast<std::size_t>(entries), sheet.frames.size()) << path;
        }
    }
}

}  // namespace
