/*
 * Decides which of a game's networks answers for a seat and keeps the loaded models, with their
 * loaded and unusable flags, in the Game itself. A pass may set the seat's playType to ShootMoon,
 * and the later turns read that same field, so the choice made at the pass carries into the play.
 * Turns also look at who has taken points and may change playType before they pick. Every pick
 * goes through model(), which turns a model_error into a slot marked unusable.
 */
#include "cards/NetworkModels.h"

#include <string>

#include "app/Settings.h"
#include "app/ThirdPartyManager.h"
#include "cards/EmbeddedModels.h"
#include "cards/Game.h"
#include "cards/State.h"
#include "engine/base/Log.h"

namespace {

const char* moonShotCategory(const Game& game) {
    return game.useNewNetwork ? "AI_MOON_SHOT_EVENT_NEW_NETWORK" : "AI_MOON_SHOT_EVENT";
}

// Counts the seats flagged in tookPoints, leaving out exceptSeat; -1 matches no seat, so it leaves
// nobody out. A seat past the end of tookPoints counts as having taken nothing.
int pointTakers(const Game& game, int exceptSeat) {
    int takers = 0;
    for (int s = 0; s < Game::kSeats; ++s)
        if (s != exceptSeat && s < static_cast<int>(game.tookPoints.size()) && game.tookPoints[static_cast<std::size_t>(s)])
            ++takers;
    return takers;
}

// The FAIL event is logged only for a seat that was shooting, but playType returns to Normal in
// either case, so a defending seat is reset here too.
void giveUpMoonShot(Game& game, Player* player) {
    if (player->playType == PlayType::ShootMoon)
        ThirdPartyManager::getInstance()->logEvent(moonShotCategory(game), "FAIL", "", 0, -1);
    player->playType = PlayType::Normal;
}

}  // namespace

const fdeep::model& NetworkModels::model(Game& game, int index) {
    const auto i = static_cast<std::size_t>(index);
    // Both flags are tested so that a text that failed once is not parsed and logged again at
    // every later request.
    if (!game.modelLoaded[i] && !game.modelUnusable[i]) {
        try {
            fdeep::model loaded = fdeep::read_model_from_string(game.modelJson[i], true, fdeep::cout_logger, 0.0001f);
            const std::size_t inputs = loaded.get_input_shapes().front().volume();
            // Thrown inside the try on purpose: a model of the wrong shape ends in the same catch
            // as an unreadable text.
            if (inputs != EmbeddedModels::inputSize(index) || loaded.get_output_shapes().front().volume() != 1)
                throw fdeep::model_error("the model takes " + std::to_string(inputs) + " inputs, its role needs " +
                                         std::to_string(EmbeddedModels::inputSize(index)) + " and one output");
            // Stored only after the shape check, so a rejected model never reaches the slot.
            game.models[i] = loaded;
            game.modelLoaded[i] = true;
        } catch (const fdeep::model_error& e) {
            eng::Log::warn(std::string("Network model ") + EmbeddedModels::name(index) + " is not used: " + e.what());
            game.modelUnusable[i] = true;
        }
    }
    return game.models[i];
}

std::vector<int> NetworkModels::passPositions(Game& game, int seat) {
    Player* player = game.players[static_cast<std::size_t>(seat)];
    int passIndex = EmbeddedModels::Pass;
    if (game.allowedPlays != Player::enumAllowedPlays::Plain) {
        State state(game.deck, game.trick, game.handPoints, game.heartsBroken, seat);
        state.takeRules(game.rules);
        player->checkPlayType(model(game, game.useNewNetwork ? EmbeddedModels::MoonShotCheckNew : EmbeddedModels::MoonShotCheck),
                              false, state);
        if (player->playType == PlayType::ShootMoon) {
            ThirdPartyManager::getInstance()->logEvent(moonShotCategory(game), "ATTEMPT", "", 0, -1);
            passIndex = EmbeddedModels::MoonShotPass;
        }
    }
    const fdeep::model& passModel = model(game, passIndex);
    // A mix player goes on with the model even when it is not loaded; only the other seats turn to
    // the game's own rule.
    if (!passModel.is_loaded() && !player->isMixPlayer) return game.findCardsIndexesToPass(seat, false);
    return player->findCardsIndexesToPass(passModel);
}

fdeep::model NetworkModels::modelForTurn(Game& game, int seat, const State& state) {
    Player* player = game.players[static_cast<std::size_t>(seat)];
    switch (game.allowedPlays) {
    case Player::enumAllowedPlays::MoonShot:
        if (pointTakers(game, seat) > 0) giveUpMoonShot(game, player);
        if (player->playType == PlayType::ShootMoon) return model(game, EmbeddedModels::MoonShotPlay);
        break;
    case Player::enumAllowedPlays::Defensive:
        // With -1 the seat itself counts too. If seats 0 and 2 have both taken points the count is
        // 2, nobody can take them all any more, and the seat drops to the default play model.
        if (pointTakers(game, -1) > 1) {
            giveUpMoonShot(game, player);
            break;
        }
        // A seat already defending is checked again on each turn; only one that is shooting keeps
        // its play type without a new check.
        if (player->playType != PlayType::ShootMoon) {
            if (game.useDefensiveNetwork)
                player->checkPlayType(model(game, EmbeddedModels::DefendCheck), true, state);
            else
                player->playType = PlayType::Defend;
        }
        if (player->playType == PlayType::Defend) return model(game, EmbeddedModels::DefendPlay);
        if (player->playType == PlayType::ShootMoon) return model(game, EmbeddedModels::MoonShotPlay);
        break;
    default: break;
    }
    return model(game, EmbeddedModels::DefaultPlay);
}
