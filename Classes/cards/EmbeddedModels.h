#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The eight network model texts compiled into the program, indexed in the order of the
// match model's model members.
class EmbeddedModels {
public:
    enum Index {
        DefaultPlay = 0,
        Pass,
        DefendPlay,
        MoonShotCheck,
        MoonShotPlay,
        MoonShotPass,
        DefendCheck,
        MoonShotCheckNew,
        Count
    };

    // The model text; empty for an index outside the table.
    static std::string text(int index);
    // All eight texts in index order.
    static std::vector<std::string> texts();
    // The member name the text is known by ("defaultPlayModel").
    static const char* name(int index);
    // Input values of the model: 260 (position), 104 (pass) or 52 (hand); 0 outside the table.
    static std::size_t inputSize(int index);

private:
    // Defined in the source generated from the model files: per model, literals ending in null.
    static const char* const* const kPieces[Count];
};
