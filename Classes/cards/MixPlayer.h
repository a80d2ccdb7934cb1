#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/AIPlayer.h"

class MCTSPlayer;

// A computer seat that lets chance pick, decision by decision, who decides: its networks
// (the AIPlayer part) or a tree-search player it owns. The level sets the network's share,
// from never (0) to always (4). The play-type checks always use the networks. A model
// that is not loaded sends the decision to the search player.
class MixPlayer : public AIPlayer {
public:
    MixPlayer(std::string name, int plays);
    ~MixPlayer() override;

    Card* performAction(const State& state, const fdeep::model& model) override;
    std::vector<int> findCardsIndexesToPass(const fdeep::model& model) override;
    void setPlayerIndex(int seat) override;

    // Gives the search player this seat's hand (in order), trick view and hearts flag.
    void makeHandsEqual();
    // Whether a draw r of 0..100 sends the decision to the network at a level: up to 25, 50
    // and 75 for levels 1 to 3, always at 4, never at 0 or any other level.
    static bool networkDecides(int level, int r);

    int level = 0;
    std::unique_ptr<MCTSPlayer> searchPlayer;

private:
    bool drawNetwork(const fdeep::model& model) const;
};
