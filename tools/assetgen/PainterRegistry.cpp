/*
 * Keeps drawing functions in a map by name; standard() fills one by letting four painter classes
 * add theirs, and find() gives a pointer into the map, or null.
 */
#include "PainterRegistry.h"

#include "CardPainter.h"
#include "PortraitPainter.h"
#include "ScenePainter.h"
#include "UiPainter.h"

namespace assets {

// A repeated name replaces the earlier function.
void PainterRegistry::add(const std::string& name, Paint paint) { painters_[name] = std::move(paint); }

const PainterRegistry::Paint* PainterRegistry::find(const std::string& name) const {
    const auto it = painters_.find(name);
    return it == painters_.end() ? nullptr : &it->second;
}

PainterRegistry PainterRegistry::standard() {
    PainterRegistry r;
    CardPainter::registerInto(r);
    PortraitPainter::registerInto(r);
    ScenePainter::registerInto(r);
    UiPainter::registerInto(r);
    return r;
}

}  // namespace assets
