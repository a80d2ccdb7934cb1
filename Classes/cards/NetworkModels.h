#pragma once

#include <vector>

#include "fdeep/fdeep.h"

class Game;
class State;

// The match model's side of the network seats: loads a Game's eight models on first use and
// picks the model for a network seat's pass and turn.
class NetworkModels {
public:
    // The model, loaded from its text the first time it is asked for. A text that cannot be
    // read, or a model whose input size does not fit its role, is logged once and stays
    // unusable: the model returned is empty, and the seats fall back to their plain choice.
    static const fdeep::model& model(Game& game, int index);

    // The three hand positions a network seat passes: the moon-shot check first unless the
    // seats play plain, then the pass model for the resulting play type. A plain network seat
    // whose pass model is unusable passes by the match model's rules.
    static std::vector<int> passPositions(Game& game, int seat);

    // The play model for a network seat's turn; gives up a moon shot once another seat has
    // taken points, and runs the defensive check under the defensive variant.
    static fdeep::model modelForTurn(Game& game, int seat, const State& state);
};
