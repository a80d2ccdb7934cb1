#include "widgets/IMListener.h"

#include <string>

#include "Common/moneyFormat.h"
#include "app/Settings.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "widgets/RewardCoin.h"

void IMListener::reward() {
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    const int base = store->getIntegerForKey("increasecoin", 200);
    const int extra = store->getIntegerForKey("increasecoinextra", 0);
    // The table parks markers such as -100 in this key; a video never takes chips.
    if (base <= 0) {
        eng::Log::error("video reward of " + std::to_string(base) + " chips not credited");
        return;
    }
    const double chips = settings->coin + static_cast<double>(base);
    settings->storeCoin(chips);
    if (coinLabel) coinLabel->setString(moneyFormat::BytesToSize(chips));
    if (!scene) return;
    // An uncredited popup that is still open is dropped, as the video's popup replaces it.
    if (eng::Node* open = scene->getChildByName("RewardCoinView")) open->removeFromParent();
    RewardCoin* record = RewardCoin::getInstance();
    record->coinLabel = nullptr;
    record->alreadyCredited = true;
    record->newLevel = false;
    record->videoReward = true;
    record->amount = base + extra;
    record->landscape = landscape;
    record->show(scene);
}
