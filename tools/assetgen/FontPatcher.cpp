/*
 * Rewrites a TrueType font so that its "=" shows a narrow "10" made of the font's own "1" and "0".
 * The input is split into tables, the three glyphs are found through cmap, and "=" gets a
 * composite glyph that refers to both digits scaled to 0.66 of their width. glyf and loca are
 * rebuilt round it, the width and limits in hmtx, maxp and head are adjusted, and the file is put
 * together again with fresh checksums. On failure the result is false, with a message in error.
 */
#include "FontPatcher.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace assets {

namespace {

using Bytes = std::vector<uint8_t>;

uint16_t u16(const Bytes& b, std::size_t at) { return static_cast<uint16_t>((b[at] << 8) | b[at + 1]); }
int16_t s16(const Bytes& b, std::size_t at) { return static_cast<int16_t>(u16(b, at)); }
uint32_t u32(const Bytes& b, std::size_t at) {
    return (static_cast<uint32_t>(u16(b, at)) << 16) | u16(b, at + 2);
}
// Keeps the low 16 bits, high byte first as fonts store them, so a negative value goes in as two's
// complement: -1 becomes ff ff.
void put16(Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<uint8_t>((v >> 8) & 0xff);
    b[at + 1] = static_cast<uint8_t>(v & 0xff);
}
void put32(Bytes& b, std::size_t at, uint32_t v) {
    put16(b, at, static_cast<int>(v >> 16));
    put16(b, at + 2, static_cast<int>(v & 0xffff));
}
void append16(Bytes& b, int v) {
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    b.push_back(static_cast<uint8_t>(v & 0xff));
}
void append32(Bytes& b, uint32_t v) {
    append16(b, static_cast<int>(v >> 16));
    append16(b, static_cast<int>(v & 0xffff));
}
// Sum of big-endian 32-bit words, wrapping on overflow. Missing bytes of the last word count as 0,
// which matches the zero padding written in the file.
uint32_t checksum(const Bytes& b) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < b.size(); i += 4) {
        uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < b.size() ? b[i + k] : 0);
        sum += word;
    }
    return sum;
}

// Glyph index of a character through the format 4 (BMP) subtable of cmap; 0 when absent.
int glyphOf(const Bytes& cmap, uint16_t ch) {
    const uint16_t count = u16(cmap, 2);
    for (uint16_t i = 0; i < count; ++i) {
        const std::size_t rec = 4 + i * 8u;
        const uint16_t platform = u16(cmap, rec), encoding = u16(cmap, rec + 2);
        const uint32_t off = u32(cmap, rec + 4);
        if (!((platform == 3 && encoding == 1) || platform == 0) || off + 14 > cmap.size() || u16(cmap, off) != 4) {
            continue;
        }
        const uint16_t segX2 = u16(cmap, off + 6);
        // Four arrays of segX2 bytes follow each other; the extra 2 skips the padding word after
        // the end codes.
        const std::size_t ends = off + 14, starts = ends + segX2 + 2, deltas = starts + segX2, ranges = deltas + segX2;
        for (uint16_t s = 0; s < segX2 / 2; ++s) {
            const uint16_t end = u16(cmap, ends + s * 2u), start = u16(cmap, starts + s * 2u);
            if (ch < start || ch > end) continue;
            const uint16_t delta = u16(cmap, deltas + s * 2u), range = u16(cmap, ranges + s * 2u);
            // The sum is meant modulo 65536: '=' (61) with delta 65504 gives 29.
            if (range == 0) return static_cast<uint16_t>(ch + delta);
            const std::size_t at = ranges + s * 2u + range + (ch - start) * 2u;
            const uint16_t g = at + 1 < cmap.size() ? u16(cmap, at) : 0;
            return g == 0 ? 0 : static_cast<uint16_t>(g + delta);
        }
    }
    return 0;
}

}  // namespace

bool FontPatcher::tenOnEquals(const Bytes& in, Bytes& out, std::string& error) {
    if (in.size() < 12 || u32(in, 0) != 0x00010000u) {
        error = "not a TrueType font with glyph outlines";
        return false;
    }
    const uint16_t numTables = u16(in, 4);
    std::map<std::string, Bytes> tables;
    for (uint16_t i = 0; i < numTables; ++i) {
        const std::size_t rec = 12 + i * 16u;
        if (rec + 16 > in.size()) {
            error = "table directory cut short";
            return false;
        }
        const std::string tag(reinterpret_cast<const char*>(&in[rec]), 4);
        const uint32_t off = u32(in, rec + 8), len = u32(in, rec + 12);
        if (static_cast<std::size_t>(off) + len > in.size()) {
            error = "table " + tag + " lies outside the file";
            return false;
        }
        tables[tag] = Bytes(in.begin() + off, in.begin() + off + len);
    }
    for (const char* need : {"head", "maxp", "hhea", "hmtx", "loca", "glyf", "cmap"}) {
        if (!tables.count(need)) {
            error = std::string("font has no ") + need + " table";
            return false;
        }
    }
    // The map keeps these references valid when other entries change. loca and glyf hold the old
    // data until the new tables replace them below, so every read of old outlines must come before
    // that.
    Bytes& head = tables["head"];
    Bytes& maxp = tables["maxp"];
    Bytes& hmtx = tables["hmtx"];
    const Bytes& loca = tables["loca"];
    const Bytes& glyf = tables["glyf"];
    const bool longLoca = s16(head, 50) == 1;
    const uint16_t numGlyphs = u16(maxp, 4);
    const uint16_t numMetrics = u16(tables["hhea"], 34);
    auto glyphRange = [&](int g, uint32_t& start, uint32_t& end) {
        // The short form stores half the offset: 100 stands for byte 200. Entry g + 1 is the end
        // of glyph g.
        start = longLoca ? u32(loca, g * 4u) : u16(loca, g * 2u) * 2u;
        end = longLoca ? u32(loca, (g + 1) * 4u) : u16(loca, (g + 1) * 2u) * 2u;
    };
    const int one = glyphOf(tables["cmap"], '1'), zero = glyphOf(tables["cmap"], '0');
    const int equals = glyphOf(tables["cmap"], '=');
    // Glyphs from numMetrics on share the last width and have no entry of four bytes, so the width
    // of "=" could not be changed alone.
    if (one == 0 || zero == 0 || equals == 0 || equals >= numMetrics) {
        error = "font lacks '1', '0' or '=' with its own width";
        return false;
    }
    struct Outline {
        int xMin, yMin, xMax, yMax, contours, points, advance;
    };
    auto outline = [&](int g, Outline& o) {
        uint32_t start = 0, end = 0;
        glyphRange(g, start, end);
        if (end <= start + 10 || s16(glyf, start) <= 0) return false;  // empty or itself composite
        o.contours = s16(glyf, start);
        o.xMin = s16(glyf, start + 2);
        o.yMin = s16(glyf, start + 4);
        o.xMax = s16(glyf, start + 6);
        o.yMax = s16(glyf, start + 8);
        o.points = u16(glyf, start + 10 + (o.contours - 1) * 2u) + 1;
        o.advance = u16(hmtx, g * 4u);
        return true;
    };
    Outline o1{}, o0{};
    if (!outline(one, o1) || !outline(zero, o0)) {
        error = "the digits are not simple outlines";
        return false;
    }

    // Two digits in the room of about one and a half: narrow both and close them up.
    const double sx = 0.66;
    // With both digits 1000 wide, the "0" starts at 594 (1000 * 0.66 * 0.9) and the new width is
    // 594 + 660 = 1254.
    const int dx = static_cast<int>(std::lround(o1.advance * sx * 0.9));
    const int advance = static_cast<int>(std::lround(dx + o0.advance * sx));
    Bytes comp;
    append16(comp, -1);
    const int xMin = static_cast<int>(std::lround(o1.xMin * sx));
    const int xMax = static_cast<int>(std::lround(dx + o0.xMax * sx));
    append16(comp, xMin);
    append16(comp, std::min(o1.yMin, o0.yMin));
    append16(comp, xMax);
    append16(comp, std::max(o1.yMax, o0.yMax));
    // Scales are stored with 14 fraction bits: 16384 is 1 and 0.66 becomes 10813.
    const int scaleX = static_cast<int>(std::lround(sx * 16384)), scaleY = 16384;
    constexpr int kWords = 0x0001, kXY = 0x0002, kRound = 0x0004, kMore = 0x0020, kXYScale = 0x0040;
    for (int part = 0; part < 2; ++part) {
        // Only the first part carries kMore, which tells a reader that another part follows.
        append16(comp, kWords | kXY | kRound | kXYScale | (part == 0 ? kMore : 0));
        append16(comp, part == 0 ? one : zero);
        append16(comp, part == 0 ? 0 : dx);
        append16(comp, 0);
        append16(comp, scaleX);
        append16(comp, scaleY);
    }
    while (comp.size() % 4 != 0) comp.push_back(0);

    Bytes newGlyf, newLoca;
    std::vector<uint32_t> offsets;
    for (int g = 0; g < numGlyphs; ++g) {
        offsets.push_back(static_cast<uint32_t>(newGlyf.size()));
        if (g == equals) {
            newGlyf.insert(newGlyf.end(), comp.begin(), comp.end());
            continue;
        }
        uint32_t start = 0, end = 0;
        glyphRange(g, start, end);
        newGlyf.insert(newGlyf.end(), glyf.begin() + start, glyf.begin() + end);
        while (newGlyf.size() % 4 != 0) newGlyf.push_back(0);
    }
    offsets.push_back(static_cast<uint32_t>(newGlyf.size()));
    // A 16-bit entry holds half the offset, so it reaches 0xFFFF * 2 = 0x1FFFE at most; a larger
    // glyf table needs the long form, and head must say which one is used.
    const bool writeLong = longLoca || newGlyf.size() > 0x1FFFEu;
    for (const uint32_t off : offsets) {
        if (writeLong) append32(newLoca, off);
        else append16(newLoca, static_cast<int>(off / 2));
    }
    put16(head, 50, writeLong ? 1 : 0);
    tables["glyf"] = std::move(newGlyf);
    tables["loca"] = std::move(newLoca);
    put16(hmtx, equals * 4u, advance);
    put16(hmtx, equals * 4u + 2, xMin);
    // Only version 1.0 of maxp has these limits. They are raised where the new glyph needs more
    // and never lowered, since other glyphs may rely on them.
    if (u32(maxp, 0) == 0x00010000u && maxp.size() >= 32) {
        put16(maxp, 10, std::max<int>(u16(maxp, 10), o1.points + o0.points));
        put16(maxp, 12, std::max<int>(u16(maxp, 12), o1.contours + o0.contours));
        put16(maxp, 28, std::max<int>(u16(maxp, 28), 2));
        put16(maxp, 30, std::max<int>(u16(maxp, 30), 1));
    }
    // Per-size device widths would still give "=" its old width; renderers do without them.
    tables.erase("hdmx");
    tables.erase("LTSH");

    // Write the file again: directory sorted by tag, tables 4-byte aligned, checksums fresh.
    put32(head, 8, 0);
    const uint16_t n = static_cast<uint16_t>(tables.size());
    // Largest power of two not above n, for the directory's search fields: 10 tables give 8 and 3,
    // then 128 and 32.
    uint16_t power = 1, log2 = 0;
    while (power * 2 <= n) {
        power = static_cast<uint16_t>(power * 2);
        ++log2;
    }
    out.clear();
    append32(out, 0x00010000u);
    append16(out, n);
    append16(out, power * 16);
    append16(out, log2);
    append16(out, n * 16 - power * 16);
    std::size_t offset = 12 + n * 16u;
    for (const auto& [tag, data] : tables) {
        out.insert(out.end(), tag.begin(), tag.end());
        append32(out, checksum(data));
        append32(out, static_cast<uint32_t>(offset));
        append32(out, static_cast<uint32_t>(data.size()));
        // The directory records the true length, while the next table starts at a multiple of 4:
        // 34 bytes take up 36.
        offset += (data.size() + 3) & ~std::size_t{3};
    }
    std::size_t headAt = 0;
    for (const auto& [tag, data] : tables) {
        if (tag == "head") headAt = out.size();
        out.insert(out.end(), data.begin(), data.end());
        while (out.size() % 4 != 0) out.push_back(0);
    }
    // The field was set to 0 before any checksum was taken, so it does not count in this sum. With
    // the difference stored, the finished file adds up to 0xB1B0AFBA.
    put32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    return true;
}

}  // namespace assets
