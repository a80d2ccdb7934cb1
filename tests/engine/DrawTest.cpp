/*
 * Builds small scene graphs and checks what becomes of them: the first tests draw frames and look
 * at the vertices handed to the renderer, the last two read the graph through SceneQuery and
 * SceneDump without drawing. The fixture gives the Director a recording renderer and starts an
 * empty scene, so a test adds nodes, calls step() and then reads capture->submissions, which holds
 * the latest frame alone. A change to the graph shows there only after another step().
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "support/CapturingRenderer.h"
#include "support/EngineTest.h"
#include "engine/core/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SceneDump.h"
#include "engine/testing/SceneQuery.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

using namespace eng;

namespace {

class DrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto r = std::make_unique<CapturingRenderer>();
        // The raw pointer has to be taken before the move, which leaves r null. The Director owns
        // the renderer from then on and capture only borrows it.
        capture = r.get();
        Director::getInstance()->setRenderer(std::move(r));
        scene = Scene::create();
        // The path lookups in the SceneQuery test start from this name.
        scene->setName("MainMenuScene");
        Director::getInstance()->runWithScene(scene);
    }
    /// A 10x10 layer whose red channel identifies it in the captured frame.
    LayerColor* box(Node* parent, std::uint8_t id, int z = 0) {
        LayerColor* layer = LayerColor::create(Color4B(id, 0, 0, 255), 10, 10);
        parent->addChild(layer, z);
        return layer;
    }
    // Gives one id per submission, in drawing order, so it relies on a box being submitted on its
    // own. Colours arrive premultiplied, and the red equals the id only while the box is fully
    // opaque.
    std::vector<int> drawnIds() const {
        std::vector<int> ids;
        for (const auto& s : capture->submissions) ids.push_back(s.vertices[0].color.r);
        return ids;
    }
    CapturingRenderer* capture = nullptr;
    Scene* scene = nullptr;
};

}  // namespace

// Sorting by global Z gives 5 at -1, then 1, 3 and 2 at 0, then 4, 6 and 7 at 5. Equal levels keep
// graph order: 3 comes before 2 because its local z is negative, and 4 before 6 because its parent
// was added earlier. If 7 did not take the level of 6, it would be drawn straight after 2. The
// hidden 8 is not submitted.
TEST_F(DrawTest, DrawOrderFollowsGlobalZThenTheSceneGraph) {
    box(scene, 1);
    LayerColor* parent = box(scene, 2);
    box(parent, 3, -1);                        // below its parent
    box(parent, 4)->setGlobalZOrder(5);        // lifted above everything
    box(scene, 5)->setGlobalZOrder(-1);        // pushed below everything
    LayerColor* lifted = box(scene, 6);
    lifted->setGlobalZOrder(5);
    box(lifted, 7);                            // keeps its parent's level
    box(scene, 8)->setVisible(false);
    step();
    EXPECT_EQ(drawnIds(), (std::vector<int>{5, 1, 3, 2, 4, 6, 7}));
}

// The child keeps its own opacity of 255, so an alpha of 128 can only come from the parent. Green
// is the telling channel for colour: the parent has none, so a cascaded tint would give 0 where
// 255 * 128 / 255 = 128 is expected.
TEST_F(DrawTest, CascadedOpacityAndColourReachTheVertices) {
    LayerColor* parent = box(scene, 200);
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    parent->setColor(Color3B{200, 0, 0});
    LayerColor* child = box(parent, 0);
    child->setColor(Color3B{255, 255, 255});
    step();
    ASSERT_EQ(capture->submissions.size(), 2u);
    const Color4B c = capture->submissions[1].vertices[0].color;
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(c.g, 128);  // premultiplied white at half opacity; colour does not cascade here
}

// Vertices 0 and 2 differ only in height and 0 and 1 only across, so each pair shows the direction
// of one gradient. The first layer passes no direction and gets the downward default.
TEST_F(DrawTest, GradientRunsFromStartAtTheTopToEndAtTheBottom) {
    scene->addChild(LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255)));
    scene->addChild(LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255), Vec2(1, 0)));
    step();
    ASSERT_EQ(capture->submissions.size(), 2u);
    const auto& down = capture->submissions[0].vertices;  // bottom-left, bottom-right, top-left, top-right
    EXPECT_EQ(down[0].color, Color4B(0, 0, 255, 255));
    EXPECT_EQ(down[2].color, Color4B(255, 0, 0, 255));
    const auto& across = capture->submissions[1].vertices;  // from the left towards +x
    EXPECT_EQ(across[0].color, Color4B(255, 0, 0, 255));
    EXPECT_EQ(across[1].color, Color4B(0, 0, 255, 255));
}

TEST_F(DrawTest, PolygonBorderIsABandCentredOnTheOutline) {
    DrawNode* shape = DrawNode::create();
    const Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    shape->drawPolygon(square, 4, Color4F(1, 1, 1, 1), 2.f, Color4F(1, 0, 0, 1));
    scene->addChild(shape);
    step();
    ASSERT_EQ(capture->submissions.size(), 1u);
    const auto& v = capture->submissions[0].vertices;
    // The square's fan is two triangles, 6 vertices, and its four edges add 24, which makes 30.
    EXPECT_EQ(v.size(), 6u + 4u * 6u);  // fill fan + a quad per edge
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& p : v) {
        minX = std::min(minX, p.pos.x);
        maxX = std::max(maxX, p.pos.x);
    }
    // A border 2 wide reaches 1 to each side of the outline, so the x range 0 to 10 grows to -1 to
    // 11. A border drawn wholly inside would leave it unchanged.
    EXPECT_NEAR(minX, -1.f, 1e-4);
    EXPECT_NEAR(maxX, 11.f, 1e-4);
    shape->clear();
    step();
    // The node is still in the scene, but without geometry it submits nothing, not even an empty
    // batch.
    EXPECT_TRUE(capture->submissions.empty());
}

TEST_F(DrawTest, SceneQueryFindsNodesByNamePathAndReportsThem) {
    Node* layer = Node::create();
    layer->setName("layer");
    scene->addChild(layer);
    Node* holder = Node::create();  // unnamed level between the named ones
    layer->addChild(holder);
    Sprite* button = Sprite::createWithSpriteFrameName("play_button.png");
    button->setName("playButton");
    button->setPosition(12, 34);
    button->setOpacity(200);
    holder->addChild(button, 3, 77);

    // The path leaves out the unnamed holder, which must not break the match. The next lookup
    // starts below the scene and uses #77, the tag given to addChild, in place of a name.
    EXPECT_EQ(eng::testing::SceneQuery::find("MainMenuScene/layer/playButton"), button);
    EXPECT_EQ(eng::testing::SceneQuery::find("layer/#77"), button);
    EXPECT_EQ(eng::testing::SceneQuery::find("MainMenuScene/layer/none"), nullptr);
    const auto info = eng::testing::SceneQuery::describe(button);
    EXPECT_EQ(info.kind, "Sprite");
    EXPECT_EQ(info.content, "play_button.png");
    EXPECT_EQ(info.tag, 77);
    EXPECT_EQ(info.localZOrder, 3);
    EXPECT_EQ(info.position, Vec2(12, 34));
    EXPECT_EQ(info.opacity, 200);
    EXPECT_NE(eng::testing::SceneQuery::dump(scene).find("Sprite 'playButton'"), std::string::npos);
}

TEST_F(DrawTest, SceneDumpGivesWorldPlacesAndTheWordsOnScreen) {
    Node* layer = Node::create();
    layer->setName("layer");
    layer->setPosition(100, 50);
    layer->setScale(2.f);
    scene->addChild(layer);
    Label* caption = Label::createWithTTF("PLAY", "/usr/share/fonts/truetype/lato/Lato-Regular.ttf", 20);
    caption->setName("caption");
    caption->setPosition(10, 5);
    caption->setAnchorPoint(Vec2(0.f, 1.f));
    caption->setTextColor(Color4B(200, 100, 50, 255));
    caption->setColor(Color3B(255, 0, 255));
    caption->setVisible(false);
    layer->addChild(caption, 4);
    auto* ok = ui::Button::create();
    ok->setTitleText("OK");
    ok->setName("ok");
    ok->setOpacity(128);
    scene->addChild(ok);

    rapidjson::Document tree;
    // Parse copies the strings it keeps, so the temporary JSON text may go at the end of this
    // statement. The references taken below point into tree and need it alive.
    tree.Parse(eng::testing::SceneDump::toJson(scene).c_str());
    ASSERT_TRUE(tree.IsObject());
    // Children are dumped in the order they were added: the layer is 0 and the button 1. The
    // caption is listed although it is hidden, with its visible flag false.
    const rapidjson::Value& dumped = tree["children"][0]["children"][0];
    EXPECT_STREQ(dumped["kind"].GetString(), "Label");
    EXPECT_STREQ(dumped["text"].GetString(), "PLAY");
    EXPECT_FLOAT_EQ(dumped["position"][0].GetFloat(), 120.f);  // 100 + 2 * 10
    // Worked out like x: 50 + 2 * 5 = 60.
    EXPECT_FLOAT_EQ(dumped["position"][1].GetFloat(), 60.f);
    EXPECT_EQ(dumped["z"].GetInt(), 4);
    EXPECT_FALSE(dumped["visible"].GetBool());
    EXPECT_GT(dumped["size"][0].GetFloat(), 0.f);
    // The box hangs from the anchor at the top left and is drawn at the layer's scale.
    EXPECT_FLOAT_EQ(dumped["anchor"][1].GetFloat(), 1.f);
    // The dumped size is in the label's own units, so the layer's scale of 2 has to be applied to
    // get world lengths. With the anchor at the top left, the box runs right from 120 and down
    // from 60.
    const float width = 2.f * dumped["size"][0].GetFloat(), height = 2.f * dumped["size"][1].GetFloat();
    const float bounds[] = {120.f, 60.f - height, 120.f + width, 60.f};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(dumped["bounds"][k].GetFloat(), bounds[k]) << k;
    // The ink is the text's colour under the node's tint.
    const int ink[] = {200, 0, 50, 255};
    // Each channel is text colour times tint over 255: red 200 * 255 / 255 = 200, green 100 * 0 /
    // 255 = 0, blue 50.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(dumped["ink"][k].GetInt(), ink[k]) << k;
    EXPECT_FALSE(dumped.HasMember("outline"));
    const eng::Size visible = Director::getInstance()->getVisibleSize();
    // The area is dumped as two opposite corners, so differences give its size wherever its origin
    // lies.
    EXPECT_FLOAT_EQ(tree["visibleArea"][2].GetFloat() - tree["visibleArea"][0].GetFloat(), visible.width);
    EXPECT_FLOAT_EQ(tree["visibleArea"][3].GetFloat() - tree["visibleArea"][1].GetFloat(), visible.height);
    const rapidjson::Value& button = tree["children"][1];
    // The title is reported on the button's own entry, with no need to look among its children.
    EXPECT_STREQ(button["text"].GetString(), "OK");
    EXPECT_EQ(button["opacity"].GetInt(), 128);
    EXPECT_STREQ(eng::testing::SceneDump::toJson(nullptr).c_str(), "null\n");
}
