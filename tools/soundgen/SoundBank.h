#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace sounds {

// The game's 19 effects under the file names it loads, each made from a recipe of its own.
class SoundBank {
public:
    struct Sound {
        std::string file;  // path below res/, its extension picks the format
        Synth::Buffer samples;
    };
    static std::vector<Sound> all();

private:
    static Synth::Buffer cardFlick(uint32_t seed, double pitch, double length);
};

}  // namespace sounds
