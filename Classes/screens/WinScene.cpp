/*
 * Supplies the win variant's fixed values to the shared result screen and wraps a new instance in
 * a scene.
 */
#include "screens/WinScene.h"

#include "widgets/ScoreLayer.h"

const ResultScene::Variant WinScene::kVariant{
    true, "WinScene", "Win Screen", "WINSCENE_EVENT", "win.plist", "win_panel.png", 510.f / 866.f, "NEXT_MISSION"};

eng::Scene* WinScene::createScene(const ScoreLayer* scores) {
    return sceneFor(eng::NodeFactory::create<WinScene>(), keptOrSample(scores, true));
}
