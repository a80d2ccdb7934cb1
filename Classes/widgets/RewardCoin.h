#pragma once
// The process-wide record behind the chip-reward popup: the amount, whether it is already
// credited, the level-up variant, the video variant, a chips label to refresh and the
// orientation. Callers fill every field and then show the popup on their scene.

#include <cstdint>

namespace eng {
class Label;
class Scene;
}  // namespace eng

class RewardCoin {
public:
    static RewardCoin* getInstance();

    /// Adds a popup built from the record on top of the scene; false (and nothing added) when
    /// the popup could not be built. Popups stack.
    bool show(eng::Scene* scene);
    /// Lays the first open popup out again for `landscape`; false when none is open.
    bool resize(eng::Scene* scene);

    std::int32_t amount = 0;
    bool alreadyCredited = false;
    bool newLevel = false;
    std::int32_t level = 0;
    bool videoReward = false;
    /// Refreshed after OK credits the chips; each popup takes it when it is shown, so the
    /// record keeps it for the next popup of the same screen.
    eng::Label* coinLabel = nullptr;
    bool landscape = false;

private:
    RewardCoin() = default;
};
