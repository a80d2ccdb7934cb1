// A label keeps the quads of its last draw: whatever changes what it shows must show in the next
// frame, and kept quads must always be those a new label would draw.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/CapturingRenderer.h"
#include "support/EngineTest.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

using namespace eng;

namespace {

const char* const kFont = "fonts/Lato-Regular.woff";

// Runs a scene with one label and replaces the renderer by one that records what it is given, so
// the tests can compare the vertices of successive frames.
class LabelQuadsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto capturing = std::make_unique<CapturingRenderer>();
        // The plain pointer is taken before the move. From then on the Director owns the renderer,
        // and this pointer is good only as long as it keeps it.
        renderer = capturing.get();
        Director::getInstance()->setRenderer(std::move(capturing));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        label = addLabel("Your turn", {200, 300});
    }

    Label* addLabel(const std::string& text, Vec2 at) {
        Label* l = Label::createWithTTF(text, kFont, 24);
        l->setPosition(at);
        scene->addChild(l);
        return l;
    }

    /// The vertices the frame drew, in order, with their textures.
    std::vector<std::pair<const Texture2D*, std::vector<Vertex>>> frame() {
        Director::getInstance()->drawScene();
        std::vector<std::pair<const Texture2D*, std::vector<Vertex>>> out;
        // The vertices are copied, so a result stays valid while later frames are drawn. Textures
        // are kept as pointers and compared by identity.
        for (const auto& s : renderer->submissions) out.emplace_back(s.texture, s.vertices);
        return out;
    }

    // Compares exactly, with no tolerance, since an unchanged label should give identical numbers;
    // the size check comes first so that the loop stays within both lists.
    static bool same(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i].pos == b[i].pos) || !(a[i].color == b[i].color) || !(a[i].uv == b[i].uv)) return false;
        return true;
    }

    CapturingRenderer* renderer = nullptr;
    Scene* scene = nullptr;
    Label* label = nullptr;
};

TEST_F(LabelQuadsTest, EveryChangeOfWhatALabelShowsReachesItsQuads) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases build on each other, because the label is not reset between them. Order matters:
    // removing the effects can show a change only because the shadow and outline were switched on
    // just before.
    const Case cases[] = {
        {"its text", [this] { label->setString("Your trick"); }},
        {"its colour", [this] { label->setTextColor(Color4B(200, 0, 0, 255)); }},
        {"its place", [this] { label->setPosition(220, 300); }},
        {"its parent's place", [this] { scene->setPosition(5, 0); }},
        {"its opacity", [this] { label->setOpacity(128); }},
        {"its tint", [this] { label->setColor(Color3B(0, 255, 0)); }},
        {"its size", [this] { label->setFontSize(30); }},
        {"a shadow", [this] { label->enableShadow(); }},
        {"an outline", [this] { label->enableOutline(Color4B(0, 0, 0, 255), 2); }},
        {"no effects", [this] { label->disableEffect(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drawn after the previous case's change, so a difference can come only from this one.
        const auto before = frame();
        c.change();
        const auto after = frame();
        // A different number of submissions already counts as a change and skips the loop, which
        // would otherwise index past the shorter list.
        bool changed = before.size() != after.size();
        for (std::size_t i = 0; !changed && i < before.size(); ++i)
            changed = before[i].first != after[i].first || !same(before[i].second, after[i].second);
        EXPECT_TRUE(changed);
    }
}

TEST_F(LabelQuadsTest, KeptQuadsAreThoseANewLabelWouldDraw) {
    // Draws the label once, so that it has quads to keep before the new glyphs arrive.
    frame();
    // Many new glyphs of the same face may grow its page, which moves every glyph's texture
    // coordinates.
    std::string alphabet;
    for (char c = '!'; c <= '~'; ++c) alphabet += c;
    alphabet += "\xc3\xa7\xc4\x9f\xc4\xb1\xc3\xb6\xc5\x9f\xc3\xbc\xc3\x87\xc4\x9e\xc4\xb0\xc3\x96\xc5\x9e\xc3\x9c";
    addLabel(alphabet + alphabet, {20, 100});
    frame();
    // The frame that first draws the new glyphs is thrown away; this one shows what the old label
    // draws after them.
    const auto kept = frame();
    label->removeFromParent();
    // Same text, font, size and place as the label made in SetUp, so its quads must match exactly.
    Label* fresh = addLabel("Your turn", {200, 300});
    fresh->setLocalZOrder(-1);  // drawn first, as the old one was
    const auto drawnAnew = frame();
    // front() on an empty list is undefined, so both are asserted first.
    ASSERT_FALSE(kept.empty());
    ASSERT_FALSE(drawnAnew.empty());
    EXPECT_EQ(kept.front().first, drawnAnew.front().first);
    EXPECT_TRUE(same(kept.front().second, drawnAnew.front().second));
}

}  // namespace
