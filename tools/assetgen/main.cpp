// assetgen: draws the game's pictures from the manifest.
//
//   assetgen set --manifest FILE --fonts DIR --out DIR --scale S [--contact FILE]
//       one resource set (sheets, picture files, contact sheet)
//   assetgen effects --fonts DIR --out DIR
//       the skeletal effects, common to all sets
//   assetgen cardfont --in FONT --out FILE
//       the card-index font: FONT with its "=" drawn as a narrow "10"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "EffectBuilder.h"
#include "FontBook.h"
#include "FontPatcher.h"
#include "Manifest.h"
#include "PainterRegistry.h"
#include "ResourceSetBuilder.h"

namespace {

// Returns 2 so that callers can pass it straight on as the exit status: 2 marks a bad command
// line, 1 marks work that failed.
int usage() {
    std::fprintf(stderr,
                 "usage: assetgen set --manifest FILE --fonts DIR --out DIR --scale S [--contact FILE]\n"
                 "       assetgen effects --fonts DIR --out DIR\n"
                 "       assetgen cardfont --in FONT --out FILE\n");
    return 2;
}

int cardFont(const std::string& in, const std::string& out) {
    std::ifstream src(in, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that can't be opened yields no bytes, so it ends up as an empty vector.
    const std::vector<uint8_t> font((std::istreambuf_iterator<char>(src)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> patched;
    std::string error;
    // The empty test comes first, so the patcher never sees an empty font; error is then still
    // blank, which is why the message below supplies its own text.
    if (font.empty() || !assets::FontPatcher::tenOnEquals(font, patched, error)) {
        std::fprintf(stderr, "assetgen: %s: %s\n", in.c_str(), font.empty() ? "cannot be read" : error.c_str());
        return 1;
    }
    // Opened only once patching has succeeded, since trunc wipes whatever the output file held.
    std::ofstream dst(out, std::ios::binary | std::ios::trunc);
    dst.write(reinterpret_cast<const char*>(patched.data()), static_cast<std::streamsize>(patched.size()));
    // Closing flushes the buffered bytes, so the test below also catches a write that fails only
    // at the end.
    dst.close();
    if (!dst) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string mode = argv[1];
    std::map<std::string, std::string> opts;
    // Options are read as name and value pairs, and a repeated name keeps its last value. An
    // unpaired last argument is skipped here and refused by the parity test below: "set --out"
    // gives argc 3, and 1 % 2 is not 0.
    for (int i = 2; i + 1 < argc; i += 2) {
        opts[argv[i]] = argv[i + 1];
    }
    if ((argc - 2) % 2 != 0 || opts.count("--out") == 0) {
        return usage();
    }
    // Handled before the --fonts check because this mode works on a single font file.
    if (mode == "cardfont") {
        return opts.count("--in") ? cardFont(opts["--in"], opts["--out"]) : usage();
    }
    if (opts.count("--fonts") == 0) {
        return usage();
    }
    std::string error;
    assets::FontBook fonts;
    if (!fonts.open(opts["--fonts"], error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    const assets::PainterRegistry painters = assets::PainterRegistry::standard();
    if (mode == "effects") {
        if (!assets::EffectBuilder(fonts).build(opts["--out"], error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // An unknown mode is refused only here, after the fonts have been opened.
    if (mode != "set" || opts.count("--manifest") == 0 || opts.count("--scale") == 0) {
        return usage();
    }
    char* end = nullptr;
    const double scale = std::strtod(opts["--scale"].c_str(), &end);
    // The whole value must be a number: "2x" stops at the x and is refused. An empty value parses
    // as 0 and fails the lower bound, while 4 itself is accepted.
    if (*end != '\0' || scale <= 0 || scale > 4) {
        std::fprintf(stderr, "assetgen: bad scale '%s'\n", opts["--scale"].c_str());
        return 2;
    }
    assets::Manifest manifest;
    if (!manifest.load(opts["--manifest"], error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    assets::ResourceSetBuilder builder(manifest, fonts, painters, scale);
    if (!builder.build(opts["--out"], opts.count("--contact") ? opts["--contact"] : "", error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
