/*
 * Joins the compiled-in pieces of a network model into one text and answers its name and input
 * size by the same index, with an empty or zero answer outside the table.
 */
#include "cards/EmbeddedModels.h"

std::string EmbeddedModels::text(int index) {
    std::string text;
    if (index < 0 || index >= Count) return text;
    for (const char* const* piece = kPieces[index]; *piece != nullptr; ++piece) text += *piece;
    return text;
}

std::vector<std::string> EmbeddedModels::texts() {
    std::vector<std::string> all;
    for (int i = 0; i < Count; ++i) all.push_back(text(i));
    return all;
}

const char* EmbeddedModels::name(int index) {
    static const char* const names[Count] = {"defaultPlayModel",   "passModel",         "defendPlayModel",
                                             "moonShotCheckModel", "moonShotPlayModel", "moonShotPassModel",
                                             "defendCheckModel",   "moonShotCheckModelNew"};
    return index >= 0 && index < Count ? names[index] : "";
}

std::size_t EmbeddedModels::inputSize(int index) {
    // Entries follow the order of Index: position 3, MoonShotCheck, gives 52. Reordering the enum
    // means reordering this table, the names and kPieces too.
    static const std::size_t sizes[Count] = {260, 104, 260, 52, 260, 104, 260, 52};
    return index >= 0 && index < Count ? sizes[index] : 0;
}
