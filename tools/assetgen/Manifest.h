#pragma once
// The one table of every picture the game loads: which sheet or path it lives at, its size at
// the 1x resource set and how it is drawn. The generator draws from it and the manifest test
// checks the built resources against it, so the two cannot drift apart.

#include <string>
#include <vector>

namespace assets {

// One picture: a frame of a sheet, or a file at its own path below the resource set.
struct ManifestEntry {
    std::string name;               // frame name, or path relative to res/<set>/
    double width = 0;               // size in points of the 1x set
    double height = 0;
    std::string painter;            // how it is drawn
    std::vector<std::string> args;  // painter arguments, placeholders already filled in
};

// A sprite sheet: "<name>.plist" plus "<name>.png" per resource set.
struct ManifestSheet {
    std::string name;
    std::vector<ManifestEntry> frames;
};

class Manifest {
public:
    // Reads the table; on failure returns false and says why in error (file, line, reason).
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& text, const std::string& origin, std::string& error);

    const std::vector<ManifestSheet>& sheets() const { return sheets_; }
    const std::vector<ManifestEntry>& files() const { return files_; }
    const ManifestSheet* findSheet(const std::string& name) const;

    // "a{1-3}b{x,y}" -> a1bx a1by a2bx ...; each result carries the values picked for its braces.
    struct Expansion {
        std::string text;
        std::vector<std::string> values;
    };
    static bool expand(const std::string& pattern, std::vector<Expansion>& out, std::string& error);

private:
    std::vector<ManifestSheet> sheets_;
    std::vector<ManifestEntry> files_;
};

}  // namespace assets
