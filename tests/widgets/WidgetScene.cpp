/*
 * Prepares and clears a running scene for widget tests: SetUp makes the profile, missions and
 * sprite frames, then open sizes the view and runs an empty scene, and a test may call open again
 * for another size.
 */
#include "WidgetScene.h"

#include "app/Mission.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

void WidgetScene::SetUp() {
    EngineTest::SetUp();
    profile = std::make_unique<InMemoryProfile>();
    Mission::createMissions();
    auto* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("common-1.plist");
    frames->addSpriteFramesWithFile("common-2.plist");
    open(960, 540);
}

void WidgetScene::TearDown() {
    // The raw pointer is dropped first; the profile outlives the base class's teardown.
    scene = nullptr;
    EngineTest::TearDown();
    profile.reset();
}

void WidgetScene::open(float width, float height) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(width, height));
    director->setDesignResolutionSize(width, height);
    scene = eng::Scene::create();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    step();
}

eng::Vec2 WidgetScene::centreOf(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 centre(box.origin.x + box.size.width / 2.f, box.origin.y + box.size.height / 2.f);
    // The bounding box is in the parent's space, so the parent has to convert it.
    return node->getParent() ? node->getParent()->convertToWorldSpace(centre) : centre;
}
