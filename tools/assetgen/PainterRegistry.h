#pragma once

#include <functional>
#include <map>
#include <string>

#include "Manifest.h"

namespace assets {

class Canvas;

// Painter names of the manifest mapped to the code that draws them. A painter draws one
// entry into a canvas of the entry's size; it returns false with a message for arguments it
// does not understand, so a typo in the manifest stops the build instead of shipping a blank.
class PainterRegistry {
public:
    using Paint = std::function<bool(Canvas&, const ManifestEntry&, std::string& error)>;

    void add(const std::string& name, Paint paint);
    const Paint* find(const std::string& name) const;

    // Every painter the game's pictures use.
    static PainterRegistry standard();

private:
    std::map<std::string, Paint> painters_;
};

}  // namespace assets
