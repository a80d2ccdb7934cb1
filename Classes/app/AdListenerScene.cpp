/*
 * Ties a scene's lifetime to the ad manager's two listener slots and to work queued for the engine
 * thread. listenForAds fills both slots, the destructor empties those still pointing here, and
 * queued work checks a token that dies with the scene.
 */
#include "app/AdListenerScene.h"

#include <cstdio>
#include <utility>

#include "app/AdMostManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

AdListenerScene::AdListenerScene() : alive_(std::make_shared<bool>(true)) {}

AdListenerScene::~AdListenerScene() {
    AdMostManager* ads = AdMostManager::getInstance();
    if (ads->rewardedListener == this) ads->rewardedListener = nullptr;
    if (ads->interstitialListener == this) ads->interstitialListener = nullptr;
}

std::string AdListenerScene::revenueText(double revenue) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", revenue);
    return text;
}

void AdListenerScene::listenForAds() {
    AdMostManager* ads = AdMostManager::getInstance();
    ads->rewardedListener = this;
    ads->interstitialListener = this;
}

void AdListenerScene::postWork(std::function<void()> work) {
    // Held weakly, because a strong copy in the queued closure would keep the token alive after
    // the scene.
    std::weak_ptr<bool> alive = alive_;
    eng::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [alive = std::move(alive), work = std::move(work)] {
            if (alive.lock()) work();
        });
}
