/*
 * Starts the scene the widget tests run in and supplies their pictures. Frame size and design
 * resolution are equal, so touch points and scene points coincide.
 */
#include "UiTestScene.h"

#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

void UiTestScene::SetUp() {
    EngineTest::SetUp();
    auto* director = eng::Director::getInstance();
    director->setFrameSize(eng::Size(960, 540));
    director->setDesignResolutionSize(960, 540);
    scene = eng::Scene::create();
    director->runWithScene(scene);
    step();
}

void UiTestScene::addPicture(const std::string& name, eng::Size size) {
    eng::Image image;
    image.width = static_cast<int>(size.width);
    image.height = static_cast<int>(size.height);
    // Four bytes a pixel, all 255, give opaque white.
    image.rgba.assign(static_cast<std::size_t>(image.width * image.height * 4), 255);
    eng::TextureCache::getInstance()->addTexture(eng::Texture2D::createWithImage(image, name), name);
}
