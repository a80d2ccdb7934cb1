#pragma once

#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "FontBook.h"
#include "Manifest.h"
#include "PainterRegistry.h"

namespace assets {

// Draws one resource set: every sheet of the manifest packed into "<sheet>.png" with its
// "<sheet>.plist", every picture file at its own path, and a contact sheet of all of them.
class ResourceSetBuilder {
public:
    ResourceSetBuilder(const Manifest& manifest, const FontBook& fonts, const PainterRegistry& painters,
                       double scale);

    // outDir: the set's folder (res/1x, ...). contactPath: "" for none.
    bool build(const std::string& outDir, const std::string& contactPath, std::string& error);

private:
    struct Drawn {
        std::string name;
        cairo_surface_t* surface = nullptr;
    };
    bool draw(const ManifestEntry& entry, cairo_surface_t*& out, std::string& error) const;
    bool buildSheet(const ManifestSheet& sheet, const std::string& outDir, std::string& error);
    // Keeps a small copy for the contact sheet; the full picture is released by the caller.
    void keepThumbnail(const std::string& name, cairo_surface_t* picture);
    bool writeContactSheet(const std::string& path, std::string& error) const;

    const Manifest& manifest_;
    const FontBook& fonts_;
    const PainterRegistry& painters_;
    double scale_;
    std::vector<Drawn> contact_;  // thumbnails, in drawing order

public:
    ~ResourceSetBuilder();
    ResourceSetBuilder(const ResourceSetBuilder&) = delete;
    ResourceSetBuilder& operator=(const ResourceSetBuilder&) = delete;
};

}  // namespace assets
