/*
 * Finds and removes the effect pictures by walking one list of child names; an effect missing from
 * kAll would be neither reported by shown nor removed by drop.
 */
#include "table/TableEffects.h"

#include <array>

#include "engine/scene/Node.h"

namespace {

constexpr std::array<const char*, 6> kAll{TableEffects::kHeartsBroken, TableEffects::kQueenOfSpades,
                                          TableEffects::kJackOfDiamonds, TableEffects::kMoonShot,
                                          TableEffects::kMoonShotText,  TableEffects::kMoonShotBack};

}  // namespace

bool TableEffects::shown(const eng::Node& table) {
    for (const char* name : kAll)
        if (table.getChildByName(name)) return true;
    return false;
}

void TableEffects::drop(eng::Node& table) {
    for (const char* name : kAll) table.removeChildByName(name, true);
}
