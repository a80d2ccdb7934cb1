// What the build wrote to res/: every name the game asks for, at all three resource sets, in
// the sheet or at the path it is loaded from, with the size the manifest gives it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <rapidjson/document.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Manifest.h"

namespace {

using assets::Manifest;

// Ends in a slash, so a set name or file name can be appended directly.
const std::string kRes = std::string(HEARTS_BINARY_DIR) + "/res/";

// One resource set: its directory under res/ and the number of pixels per manifest point.
struct Set {
    const char* name;
    double scale;
};
// The directory name is not the factor: a picture 100 points wide is 100 pixels in 1x, 150 in 2x
// and 200 in 3x.
constexpr Set kSets[] = {{"1x", 1.0}, {"2x", 1.5}, {"3x", 2.0}};

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, which
// the callers detect by size, by header or by a parse error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pixels, in the order the plist writes them: {{x,y},{w,h}}.
struct Rect {
    int x, y, w, h;
};

// What a plist says about its sheet. Width and height are the size the plist claims, compared
// later with the real picture; ok stays false for a missing or unusable plist.
struct Sheet {
    bool ok = false;
    std::map<std::string, Rect> frames;
    std::string texture;
    int width = 0, height = 0;
};

// Picks the needed values out of the plist text with regular expressions instead of an XML parser,
// so it depends on the layout of the text. Nothing is reported here: the caller sees a problem
// through ok or through a missing frame.
Sheet readSheet(const std::string& plistPath) {
    Sheet sheet;
    const std::string text = readFile(plistPath);
    if (text.empty()) return sheet;
    // The "frame" key must come first in the picture's dict, and the numbers must be unsigned with
    // no spaces between them. An entry "a.png" with {{4,8},{20,30}} becomes x 4, y 8, w 20, h 30;
    // an entry written otherwise is skipped and later shows up as a missing frame.
    static const std::regex frame(
        R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), frame); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        // A repeated name overwrites the earlier entry, so the frame count then falls short of the
        // entries in the text.
        sheet.frames[m[1]] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    }
    std::smatch m;
    static const std::regex texture(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)");
    static const std::regex size(R"(<key>size</key>\s*<string>\{(\d+),(\d+)\}</string>)");
    if (std::regex_search(text, m, texture)) sheet.texture = m[1];
    // Without a size entry both stay 0, which no real texture matches.
    if (std::regex_search(text, m, size)) {
        sheet.width = std::stoi(m[1]);
        sheet.height = std::stoi(m[2]);
    }
    sheet.ok = !sheet.frames.empty() && !sheet.texture.empty();
    return sheet;
}

// Width and height from a PNG's header; false when the bytes are not a PNG.
bool pngSize(const std::string& path, int& w, int& h) {
    const std::string d = readFile(path);
    // 24 bytes cover the 8-byte signature, the first chunk's length and type (4 bytes each), and
    // the width and height.
    if (d.size() < 24 || d.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
    // Reads four bytes with the highest first: 00 00 01 2C gives 300. The cast to unsigned char
    // stops bytes from 0x80 up being sign-extended and spoiling the result.
    auto be32 = [&](std::size_t at) {
        uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
        return static_cast<int>(v);
    };
    w = be32(16);
    h = be32(20);
    return true;
}

// Width and height from a JPEG's frame header; false when the bytes are not a JPEG.
bool jpegSize(const std::string& path, int& w, int& h) {
    const std::string d = readFile(path);
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(d[at]); };
    if (d.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
    std::size_t at = 2;
    // Walks the segments after the two-byte start marker until a frame header turns up. The bound
    // keeps the furthest read, at + 8, inside the data, and a byte other than 0xFF where a marker
    // belongs ends the walk.
    while (at + 9 < d.size() && byte(at) == 0xFF) {
        const unsigned marker = byte(at + 1);
        const std::size_t len = (byte(at + 2) << 8) | byte(at + 3);
        // The frame headers of baseline, extended sequential and progressive pictures; a file with
        // another kind of frame ends in false.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            // Two marker bytes, two length bytes and one precision byte come first, so the height
            // is at offset 5 and the width, stored after it, at 7.
            h = static_cast<int>((byte(at + 5) << 8) | byte(at + 6));
            w = static_cast<int>((byte(at + 7) << 8) | byte(at + 8));
            return true;
        }
        // The stored length counts its own two bytes but not the marker's two. A segment at 2 with
        // length 16 therefore puts the next marker at 20.
        at += 2 + len;
    }
    return false;
}

int pixels(double points, double scale) { return std::max(1, static_cast<int>(std::lround(points * scale))); }

// Holds the manifest and the parsed plists of all sets for the whole suite. They are static
// because SetUpTestSuite runs once, before the first test, and the tests share the result.
class BuiltResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        loaded_ = manifest_.load(std::string(HEARTS_SOURCE_DIR) + "/assets/manifest.txt", error);
        loadError_ = error;
        for (const auto& set : kSets) {
            for (const auto& s : manifest_.sheets()) {
                // Keys look like "2x/main". An unreadable plist is stored too, with ok false.
                sheets_[std::string(set.name) + "/" + s.name] = readSheet(kRes + set.name + "/" + s.name + ".plist");
            }
        }
    }
    // A failed manifest load is reported here, before each test, so no test passes by looping over
    // an empty manifest.
    void SetUp() override { ASSERT_TRUE(loaded_) << loadError_; }

    // An unknown key inserts an empty Sheet instead of failing, so a mistyped sheet name shows up
    // as all its frames missing.
    static const Sheet& sheet(const std::string& set, const std::string& name) { return sheets_[set + "/" + name]; }

    // Names from the list missing in the sheet at any set, as one readable line.
    static std::string missingIn(const std::string& sheetName, const std::vector<std::string>& names) {
        std::string missing;
        for (const auto& set : kSets) {
            const Sheet& s = sheet(set.name, sheetName);
            for (const auto& n : names) {
                // Each miss adds an entry such as " 2x/7.png"; an empty result means that nothing
                // is missing, which is what the callers compare with.
                if (!s.frames.count(n)) missing += std::string(" ") + set.name + "/" + n;
            }
        }
        return missing;
    }

    static Manifest manifest_;
    static bool loaded_;
    static std::string loadError_;
    static std::map<std::string, Sheet> sheets_;
};

Manifest BuiltResources::manifest_;
// Stays false until SetUpTestSuite has loaded the manifest.
bool BuiltResources::loaded_ = false;
std::string BuiltResources::loadError_;
std::map<std::string, Sheet> BuiltResources::sheets_;

TEST_F(BuiltResources, EverySheetHoldsItsFramesInsideItsTexture) {
    for (const auto& set : kSets) {
        for (const auto& ms : manifest_.sheets()) {
            const Sheet& s = sheet(set.name, ms.name);
            // A fatal check, because the comparisons below mean nothing without a parsed sheet.
            ASSERT_TRUE(s.ok) << set.name << "/" << ms.name << ".plist missing or unreadable";
            int tw = 0, th = 0;
            ASSERT_TRUE(pngSize(kRes + set.name + "/" + s.texture, tw, th)) << set.name << "/" << s.texture;
            EXPECT_EQ(tw, s.width) << ms.name;
            EXPECT_EQ(th, s.height) << ms.name;
            EXPECT_LE(std::max(tw, th), 4096) << ms.name << " exceeds what every GPU takes";
            // Together with the lookup of each listed name below, equal counts leave no room for
            // extra frames.
            EXPECT_EQ(s.frames.size(), ms.frames.size()) << set.name << "/" << ms.name << " holds unlisted frames";
            std::vector<Rect> placed;
            for (const auto& f : ms.frames) {
                const auto it = s.frames.find(f.name);
                if (it == s.frames.end()) {
                    ADD_FAILURE() << set.name << "/" << ms.name << " lacks " << f.name;
                    // Goes on with the next frame, so one run names all the frames a sheet lacks.
                    continue;
                }
                const Rect r = it->second;
                EXPECT_EQ(r.w, pixels(f.width, set.scale)) << set.name << "/" << f.name;
                EXPECT_EQ(r.h, pixels(f.height, set.scale)) << set.name << "/" << f.name;
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= tw && r.y + r.h <= th)
                    << set.name << "/" << f.name << " lies outside the texture";
                for (const Rect& o : placed) {
                    // Two rectangles are apart when one ends at or before the start of the other
                    // on either axis. Touching is allowed: a frame at x 0 with width 10 and one at
                    // x 10 pass, since 10 <= 10.
                    const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                    EXPECT_TRUE(apart) << set.name << "/" << f.name << " overlaps another frame";
                }
                // Added after the comparison, so a frame is never compared with itself and each
                // pair is checked once.
                placed.push_back(r);
            }
        }
    }
}

TEST_F(BuiltResources, PictureFilesAreWrittenInTheFormatTheirNameSays) {
    for (const auto& set : kSets) {
        for (const auto& f : manifest_.files()) {
            const std::string path = kRes + set.name + "/" + f.name;
            // The length test keeps size() - 4 from wrapping around on a short name. Whatever does
            // not end in ".jpg" is expected to be a PNG.
            const bool jpeg = f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".jpg") == 0;
            int w = 0, h = 0;
            // The reader looks at the bytes, so a PNG saved under a .jpg name fails here.
            ASSERT_TRUE(jpeg ? jpegSize(path, w, h) : pngSize(path, w, h)) << path;
            EXPECT_EQ(w, pixels(f.width, set.scale)) << path;
            EXPECT_EQ(h, pixels(f.height, set.scale)) << path;
        }
    }
}

TEST_F(BuiltResources, NamesBuiltAtRunTimeAreAllThere) {
    // The avatar table: "1.png".."12.png", "13.jpg".."21.jpg", "1.jpg".."12.jpg".
    std::vector<std::string> avatars;
    // The index runs through three ranges: 0 gives 1.png, 11 gives 12.png, 12 gives 13.jpg, 20
    // gives 21.jpg, 21 gives 1.jpg and 32 gives 12.jpg. The extension matters, as 1.png and 1.jpg
    // are separate frames.
    for (int i = 0; i < 33; ++i) {
        avatars.push_back(i < 12 ? std::to_string(i + 1) + ".png"
                                 : i < 21 ? std::to_string(i + 1) + ".jpg" : std::to_string(i - 20) + ".jpg");
    }
    std::vector<std::string> frames;
    // Frames count from 0, unlike the avatars.
    for (int i = 0; i < 32; ++i) frames.push_back("frame_" + std::to_string(i) + ".png");
    EXPECT_EQ(missingIn("common-1", avatars), "");
    EXPECT_EQ(missingIn("common-1", frames), "");

    // Card pictures and the pieces the table builds a card from, in every face's sheet.
    const char* values[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "ace"};
    const char* suits[] = {"clubs", "diamonds", "spades", "hearts"};
    std::vector<std::string> cards = {"Front_card_default.png", "card_light_1.png", "card_line.png"};
    // 13 values in 4 suits give 52 names, such as "10_of_clubs.png".
    for (const char* v : values)
        for (const char* s : suits) cards.push_back(std::string(v) + "_of_" + s + ".png");
    // These stems differ from the suit names above: three are singular, but "spades" keeps its s.
    for (const char* suit : {"club", "diamond", "spades", "heart"}) {
        cards.push_back(std::string(suit) + ".png");
        // The court strings carry the dot, so "club" + "_j." + "png" makes "club_j.png".
        for (const char* court : {"_j.", "_q.", "_k."}) cards.push_back(std::string(suit) + court + "png");
    }
    for (int face = 1; face <= 4; ++face) {
        EXPECT_EQ(missingIn("cards_" + std::to_string(face), cards), "") << "face " << face;
    }

    std::vector<std::string> previews, captions;
    for (int i = 1; i <= 4; ++i) previews.push_back("v" + std::to_string(i) + ".png");
    // The ids are not consecutive: 3 and 4 have no captions, so a plain loop from 1 to 7 would
    // report false misses.
    for (int id : {1, 2, 5, 6, 7}) {
        for (const char* stem : {"select_tables_text_", "free_gold_text_", "play_now_text_", "free_bet_text_"})
            captions.push_back(stem + std::to_string(id) + ".png");
    }
    EXPECT_EQ(missingIn("market", previews), "");
    EXPECT_EQ(missingIn("main", captions), "");

    // These pictures are separate files in each set's directory, not frames of a sheet, so they
    // are looked up on disk.
    std::vector<std::string> files;
    for (int id : {1, 2, 5, 6, 7}) files.push_back("missions_text_" + std::to_string(id) + ".png");
    for (int room = 1; room <= 24; ++room) {
        // The large backgrounds are .jpg and the small ones .png, with an extra s in the small
        // ones' stem.
        files.push_back("backgrounds/roombg" + std::to_string(room) + ".jpg");
        files.push_back("backgrounds/smallbg/roombgs" + std::to_string(room) + ".png");
    }
    for (const auto& set : kSets) {
        for (const auto& f : files) {
            // Shows only that the file opens; format and size are checked for the manifest's files
            // in another test.
            EXPECT_TRUE(std::ifstream(kRes + set.name + "/" + f).good()) << set.name << "/" << f;
        }
    }
}

TEST_F(BuiltResources, ScreensWithoutASheetOfTheirOwnFindTheirFramesInTheCommonSheets) {
    // The options and rules screens load no sheet, and the common sheets are never unloaded.
    const std::vector<std::string> needed = {"back.png", "name_panel.png", "settings_button_on.png",
                                             "settings_button_off.png", "settings_button_x.png",
                                             "settings_button_x_.png", "close_button.png",
                                             "avatar_circle_mask.png", "frame_0.png", "1.png"};
    for (const auto& set : kSets) {
        for (const auto& n : needed) {
            // Either common sheet will do, but the frame must be there in each of the three sets.
            EXPECT_TRUE(sheet(set.name, "common-1").frames.count(n) || sheet(set.name, "common-2").frames.count(n))
                << set.name << "/" << n;
        }
    }
}

TEST_F(BuiltResources, FontsAreFontDataUnderTheNamesTheGameLoads) {
    for (const char* name : {"Lato-Black.woff", "Lato-Regular.woff", "BebasNeue.woff", "CARD.woff", "BRLNSDB.woff"}) {
        const std::string d = readFile(kRes + "fonts/" + name);
        // A missing file reads as empty and stops here.
        ASSERT_GE(d.size(), 4u) << name;
        // The length is passed explicitly because the signature starts with a zero byte, which
        // would otherwise end the string at once.
        const bool trueType = d.compare(0, 4, std::string("\0\1\0\0", 4)) == 0;
        EXPECT_TRUE(trueType || d.compare(0, 4, "OTTO") == 0) << name << " is no TrueType or OpenType data";
    }
}

TEST_F(BuiltResources, CardIndexFontDrawsATenForTheEqualsSign) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont((kRes + "fonts/CARD.woff").c_str(), 72);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // Ink box of one glyph: an ordinary "=" is a short mark in the middle; ours is two digits.
    auto ink = [&](uint16_t ch, int& width, int& height) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        const bool ok = TTF_GlyphMetrics(font, ch, &minx, &maxx, &miny, &maxy, &advance) == 0;
        width = maxx - minx;
        height = maxy - miny;
        return ok;
    };
    int ew = 0, eh = 0, ow = 0, oh = 0, zw = 0, zh = 0;
    // All three glyphs must be measured, or the comparisons below would work on zeros.
    ASSERT_TRUE(ink('=', ew, eh) && ink('1', ow, oh) && ink('0', zw, zh));
    EXPECT_NEAR(eh, std::max(oh, zh), 3) << "'=' should stand as tall as the digits";
    // With a "1" 30 pixels wide and a "0" 40 wide, the "=" must be wider than 40 and narrower than
    // 70.
    EXPECT_GT(ew, std::max(ow, zw)) << "'=' should hold two digits";
    EXPECT_LT(ew, ow + zw) << "the ten should be narrowed";
    // The font has to be closed while the library is still initialised.
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST_F(BuiltResources, EverySoundDecodesWithTheMixer) {
    // Every file of the folder; that each sound the game lists is here is the sound manager's test.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kRes + "sounds"))
        names.push_back(entry.path().filename().string());
    // With an empty folder the loop below would check nothing and still pass.
    ASSERT_FALSE(names.empty());
    // Decoding needs no sound card: without a chosen driver, use the silent one.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
    // The driver is chosen during initialisation, so the hint has to be set first. Its default
    // priority lets a driver named in the environment win.
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // Must come before loading: the mixer converts each sound to the format opened here, and the
    // duration below relies on that format.
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (const std::string& n : names) {
        Mix_Chunk* chunk = Mix_LoadWAV((kRes + "sounds/" + n).c_str());
        // Not fatal, so one bad file does not hide the others; the null check below then guards
        // the access to the chunk.
        EXPECT_NE(chunk, nullptr) << n << ": " << Mix_GetError();
        if (chunk != nullptr) {
            // 44.1 kHz, 16-bit stereo: short effects, none silent, none longer than 3 s.
            const double seconds = chunk->alen / (44100.0 * 4);
            // One second takes 44100 * 4 = 176400 bytes, so the limits are 3528 and 529200 bytes.
            EXPECT_GT(seconds, 0.02) << n;
            EXPECT_LT(seconds, 3.0) << n;
            Mix_FreeChunk(chunk);
        }
    }
    // Shut down in reverse order of opening, after the chunks have been freed.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(BuiltResources, SkeletalEffectsHoldTheirAnimationAndRegions) {
    // These files lie directly in res/, with no copy per resource set.
    for (const char* name : {"kupa", "maca", "shoot_the_moon"}) {
        rapidjson::Document skeleton, atlas;
        // A missing file gives an empty text, which is a parse error, so the checks below catch
        // that case too.
        skeleton.Parse(readFile(kRes + name + ".json").c_str());
        atlas.Parse(readFile(kRes + name + ".atlas").c_str());
        ASSERT_FALSE(skeleton.HasParseError()) << name << ".json";
        ASSERT_FALSE(atlas.HasParseError()) << name << ".atlas";
        ASSERT_TRUE(atlas.HasMember("texture") && atlas["texture"].IsString()) << name;
        int tw = 0, th = 0;
        ASSERT_TRUE(pngSize(kRes + atlas["texture"].GetString(), tw, th)) << name;
        const auto& regions = atlas["regions"];
        ASSERT_TRUE(skeleton.HasMember("animations") && skeleton["animations"].HasMember("animation")) << name;
        const auto& anim = skeleton["animations"]["animation"];
        // Accepts 1.25 to 1.75 seconds.
        EXPECT_NEAR(anim["duration"].GetDouble(), 1.5, 0.25) << name;
        std::set<std::string> partNames;
        for (const auto& part : skeleton["parts"].GetArray()) {
            const std::string region = part["region"].GetString();
            partNames.insert(part["name"].GetString());
            // Has to be fatal and come before the lookup, since rapidjson's operator[] requires
            // the member to exist.
            ASSERT_TRUE(regions.HasMember(region.c_str())) << name << ": no region " << region;
            const auto& r = regions[region.c_str()];
            // Checks the right edge here and the bottom edge next; a region may end exactly at the
            // texture's border.
            EXPECT_LE(r["x"].GetInt() + r["w"].GetInt(), tw) << name << "/" << region;
            EXPECT_LE(r["y"].GetInt() + r["h"].GetInt(), th) << name << "/" << region;
        }
        for (const auto& track : anim["tracks"].GetObject()) {
            const std::string part = track.name.GetString();
            // Part names were collected in full above, so a track may refer to any part whatever
            // their order in the file.
            EXPECT_TRUE(partNames.count(part)) << name << ": track for unknown part " << part;
            // Starts below zero so that a first key at time 0 passes. Times must strictly
            // increase: 0, 0.5, 0.5 fails at the third key.
            double last = -1;
            for (const auto& key : track.value.GetArray()) {
                EXPECT_GT(key["t"].GetDouble(), last) << name << "/" << part << ": keys out of order";
                last = key["t"].GetDouble();
            }
        }
    }
}

}  // namespace
