// Label layout against FreeType's own measurements: sizes right after setString, wrapping,
// line breaks, alignment, letters; and a long text drawn from a small atlas.

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontFace.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "support/GLTestContext.h"

using namespace eng;

namespace {

// Checks Label's layout by comparing it with widths measured directly through SDL_ttf, so a fault
// in the label's own arithmetic cannot hide behind itself. The layout tests build labels without
// drawing and read back sizes, line counts and single letters; wrapped lines are rebuilt from the
// letters' heights. The drawing tests put labels in a scene, run the director for a frame and
// judge the pixels read back together with the renderer's counters. Tests of both kinds are
// skipped when the font cannot be loaded, since the expected widths depend on it.
const std::string kFont = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";

// SDL_ttf's own width of a one-line text, independent of the label's layout code.
int ttfWidth(const std::string& text, int size) {
    // SDL_ttf must be initialised before a font is opened, and an earlier caller may have done it
    // already.
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = TTF_OpenFont(kFont.c_str(), size);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    TTF_CloseFont(font);
    return w;
}

// Each test starts from a reset director. The tests keep labels as bare pointers and never release
// them, so the pool is cleared only after the test body has finished with them.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        if (!FontFace::get(kFont, 20)) GTEST_SKIP() << "the Lato font (fonts-lato) is not installed";
    }
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
    // The text of each line after wrapping, rebuilt from the letters' line positions.
    static std::vector<std::string> lines(Label* label) {
        std::vector<std::string> out;
        // Higher than any letter, so the first one found opens a line and out.back() below always
        // has a string to append to.
        float lastY = 1e9f;
        const std::vector<char32_t> cps = utf8::decode(label->getString());
        // Letters are indexed by code point, not by byte, hence the decoding first.
        for (int i = 0; i < static_cast<int>(cps.size()); ++i) {
            Node* letter = label->getLetter(i);
            // A newline has no letter. An empty line therefore leaves no entry here:
            // "one\ntwo\n\nfour" would give three strings although the label counts four lines.
            if (!letter) continue;
            // y points up, so a later line lies lower. Half a line height of slack keeps small
            // differences between letters of one line from starting a new one.
            if (letter->getPositionY() < lastY - label->getLineHeight() / 2) {
                out.emplace_back();
                lastY = letter->getPositionY();
            }
            out.back() += utf8::encode(cps[i]);
        }
        return out;
    }
};

}  // namespace

TEST_F(LabelTest, SizeIsFreeTypesRightAfterSetString) {
    Label* label = Label::createWithTTF("Hearts", kFont, 20);
    const float lineHeight = label->getLineHeight();
    EXPECT_GT(lineHeight, 20.f);
    EXPECT_NEAR(label->getContentSize().width, ttfWidth("Hearts", 20), 1.f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, lineHeight);
    EXPECT_EQ(label->getStringNumLines(), 1);

    label->setString("Queen of Spades");
    EXPECT_NEAR(label->getContentSize().width, ttfWidth("Queen of Spades", 20), 1.f);
    // The bounding box includes the node's scale while the content size does not; at scale 1 they
    // agree, and at scale 2 below only the box doubles, as does the allowed error.
    EXPECT_NEAR(label->getBoundingBox().size.width, ttfWidth("Queen of Spades", 20), 1.f);
    label->setScale(2.f);
    EXPECT_NEAR(label->getBoundingBox().size.width, 2 * ttfWidth("Queen of Spades", 20), 2.f);

    // Empty text counts as no lines at all, not as one empty line.
    label->setString("");
    EXPECT_EQ(label->getStringNumLines(), 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0.f);
    EXPECT_EQ(label->describe(), "");

    // Code points, not bytes: a Turkish name.
    label->setString("Şükrü Ağaoğlu");
    // In UTF-8 this name takes 18 bytes, because five of its 13 letters and spaces need two each.
    EXPECT_EQ(label->getStringLength(), 13);
    EXPECT_NEAR(label->getContentSize().width, ttfWidth("Şükrü Ağaoğlu", 20), 1.f);
    EXPECT_EQ(label->describe(), "Şükrü Ağaoğlu");
}

TEST_F(LabelTest, WrapsBetweenWordsAndBreaksAtNewlines) {
    const std::string text = "The two of clubs leads the first trick and hearts may not be led until broken";
    // A height of 0 leaves the height to the text, while the width stays fixed at 200 even if no
    // line fills it.
    Label* label = Label::createWithTTF(text, kFont, 20, {200, 0});
    const std::vector<std::string> got = lines(label);
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(label->getStringNumLines(), static_cast<int>(got.size()));
    EXPECT_FLOAT_EQ(label->getContentSize().width, 200.f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, got.size() * label->getLineHeight());
    std::string joined;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // The space at a wrap still has a letter on its line; it is stripped so that it does not
        // count towards the measured width.
        std::string line = got[i];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        EXPECT_LE(ttfWidth(line, 20), 200) << line;
        // Each line is full: the next line's first word would not have fitted.
        if (i + 1 < got.size()) {
            const std::string next = got[i + 1].substr(0, got[i + 1].find(' '));
            EXPECT_GT(ttfWidth(line + " " + next, 20), 200) << line << " | " << next;
        }
        // The text has single spaces only, so joining the lines with one space must give it back
        // exactly; a lost, split or reordered word would show.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);

    // Three breaks make four lines. The empty third line has no letters but still takes up a full
    // line of height.
    label->setString("one\ntwo\n\nfour");
    EXPECT_EQ(label->getStringNumLines(), 4);
    EXPECT_EQ(label->getLetter(3), nullptr);  // the line break itself
    EXPECT_FLOAT_EQ(label->getContentSize().height, 4 * label->getLineHeight());

    // A word wider than the box is broken inside rather than overflowing.
    label->setString("Supercalifragilisticexpialidocious");
    EXPECT_GE(label->getStringNumLines(), 2);
    for (const std::string& line : lines(label)) EXPECT_LE(ttfWidth(line, 20), 200) << line;

    // Without dimensions, a max line width wraps and the box hugs the widest line.
    Label* hugging = Label::createWithTTF(text, kFont, 20);
    hugging->setMaxLineWidth(200);
    EXPECT_EQ(hugging->getStringNumLines(), static_cast<int>(got.size()));
    // With a fixed box the width would be exactly 200; here it is that of the widest line, which
    // may fall short of the limit.
    EXPECT_LE(hugging->getContentSize().width, 200.f);
    EXPECT_GT(hugging->getContentSize().width, 150.f);
}

TEST_F(LabelTest, AlignmentPlacesLinesInTheBox) {
    const float boxW = 300, boxH = 100;
    const float wordW = static_cast<float>(ttfWidth("Hearts", 20));
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float left;    // expected x of the word's left edge
        float middle;  // expected y of the line's middle
    };
    Label* probe = Label::createWithTTF("Hearts", kFont, 20);
    const float lh = probe->getLineHeight();
    // With a line height of 24, for example, the line's middle is expected at y 88 for the top, 50
    // for the centre and 12 for the bottom of the 100-high box.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, boxH - lh / 2},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, (boxW - wordW) / 2, boxH / 2},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, boxW - wordW, lh / 2},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("Hearts", kFont, 20, {boxW, boxH}, c.h, c.v);
        EXPECT_FLOAT_EQ(label->getContentSize().width, boxW);
        EXPECT_FLOAT_EQ(label->getContentSize().height, boxH);
        const Node* first = label->getLetter(0);
        const Node* last = label->getLetter(5);
        ASSERT_TRUE(first && last);
        // A letter's position is the centre of its box, so half its width leads to the edge. The
        // word's right edge comes from letter 5, the last of "Hearts".
        const float left = first->getPositionX() - first->getContentSize().width / 2;
        const float right = last->getPositionX() + last->getContentSize().width / 2;
        EXPECT_NEAR(left, c.left, 2.5f);
        EXPECT_NEAR(right, c.left + wordW, 2.5f);
        // The letters sit on the line: their boxes lie within it, around its middle.
        EXPECT_NEAR(first->getPositionY(), c.middle, lh / 3);
    }

    // Changing the alignment after the fact moves the text at once.
    Label* label = Label::createWithTTF("Hearts", kFont, 20, {boxW, 0});
    // The label starts out left-aligned, so moving to the right edge shifts each letter by the
    // box's spare width. The letter is fetched again afterwards instead of keeping its pointer.
    const float before = label->getLetter(0)->getPositionX();
    label->setHorizontalAlignment(TextHAlignment::RIGHT);
    EXPECT_NEAR(label->getLetter(0)->getPositionX() - before, boxW - wordW, 2.5f);
}

TEST_F(LabelTest, LettersCanBeScaledAndAreReplacedWithTheText) {
    Label* label = Label::createWithTTF("3 / 41", kFont, 17);
    Node* digit = label->getLetter(0);
    ASSERT_NE(digit, nullptr);
    EXPECT_FLOAT_EQ(digit->getScale(), 1.f);
    digit->setScale(1.35f);
    // Asking again returns the same node, so a scale set on a letter lasts until the text changes.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getScale(), 1.35f);
    EXPECT_EQ(label->getLetter(0), digit);
    // The text has six characters, indices 0 to 5; one past the end and negative indices give
    // null.
    EXPECT_EQ(label->getLetter(6), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    label->setString("4 / 41");
    // The new text's letter starts at scale 1. The old digit pointer is not used after setString.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getScale(), 1.f);
}

TEST_F(LabelTest, MissingFontGivesAnEmptyLabelNotACrash) {
    Label* label = Label::createWithTTF("Hearts", "fonts/NoSuchFont.woff", 20);
    EXPECT_EQ(label->getStringNumLines(), 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0.f);
    // The text is kept even though there is no font to lay it out with.
    EXPECT_EQ(label->describe(), "Hearts");
}

TEST(LabelDrawing, ALongTextDrawsItsVisibleLinesFromOneSmallAtlas) {
    HEARTS_REQUIRE_GL();
    if (!FontFace::get(kFont, 24)) GTEST_SKIP() << "the Lato font (fonts-lato) is not installed";
    // Reset comes before the GL renderer is installed, because it puts the director back on its
    // null renderer.
    Director::getInstance()->reset();
    testsupport::GLTestContext::get()->installInDirector();
    std::string rules;
    // One sentence is 68 characters with its trailing space, so the text comes to 27 200.
    for (int i = 0; i < 400; ++i) rules += "Each heart taken counts one point and the queen of spades thirteen. ";
    Label* label = Label::createWithTTF(rules, kFont, 24, {600, 0}, TextHAlignment::CENTER);
    EXPECT_GT(label->getContentSize().height, 5000.f);
    FontFace* face = FontFace::get(kFont, 24);
    EXPECT_EQ(face->pageCount(), 1u);
    // The page holds the few dozen distinct glyphs, not the text: a strip, not a square.
    EXPECT_LE(face->pageTexture(0)->getPixelsHigh(), 256);

    Scene* scene = Scene::create();
    // Anchored by its top left corner, the label hangs from the top of the 540-high frame and
    // spans x 180 to 780, the columns that inkedRow scans.
    label->setAnchorPoint({0, 1});
    label->setPosition(180, 540);
    label->enableUnderline();
    scene->addChild(label);
    Label* title = Label::createWithTTF("MOON", kFont, 60);
    title->enableGlow(Color4B::WHITE);
    title->enableOutline(Color4B::BLACK);
    title->enableShadow();
    title->setPosition(480, 100);
    scene->addChild(title);
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    d->step(1.f / 30.f);
    // One call per atlas page and effect layer, not one per glyph or line.
    EXPECT_LE(d->getRenderer()->lastFrameStats().drawCalls, 8);
    const Image f = d->getRenderer()->readFrame();
    // Image rows count from the top, unlike node positions, so row 10 lies near the label's first
    // line.
    auto inkedRow = [](const Image& image, int y) {
        int white = 0;
        for (int x = 180; x < 780; ++x)
            if (image.pixel(x, y).r > 200) ++white;
        return white;
    };
    EXPECT_GT(inkedRow(f, 10), 20);
    // Only the lines in view are drawn: some dozens of lines' glyphs, not 27 000.
    EXPECT_LT(d->getRenderer()->lastFrameStats().triangles, 6000);

    // Scrolled to its end (and turned a little), the last lines show instead.
    label->setPosition(180, label->getContentSize().height - 200);
    label->setRotation(3);
    d->step(1.f / 30.f);
    const Image scrolled = d->getRenderer()->readFrame();
    int inkedRows = 0;
    // Samples 48 rows; those falling between two lines of text hold little ink, so more than 10
    // are enough.
    for (int y = 350; y < 540; y += 4)
        if (inkedRow(scrolled, y) > 20) ++inkedRows;
    EXPECT_GT(inkedRows, 10);
    // These tests have no fixture to tidy up, so each resets the director itself.
    d->reset();
}

TEST(LabelDrawing, BoldThickensTheStrokesAndKeepsTheSize) {
    HEARTS_REQUIRE_GL();
    if (!FontFace::get(kFont, 40)) GTEST_SKIP() << "the Lato font (fonts-lato) is not installed";
    Director::getInstance()->reset();
    testsupport::GLTestContext::get()->installInDirector();
    Scene* scene = Scene::create();
    Label* plain = Label::createWithTTF("PLAY FREE", kFont, 40);
    Label* bold = Label::createWithTTF("PLAY FREE", kFont, 40);
    bold->enableBold();
    // Bold must not change the layout, only the pixels; the ink comparison below covers the
    // latter.
    EXPECT_EQ(bold->getContentSize(), plain->getContentSize());
    // The labels sit at the centres of the frame's left and right halves, so each half's ink
    // belongs to one label.
    plain->setPosition(240, 400);
    bold->setPosition(720, 400);
    scene->addChild(plain);
    scene->addChild(bold);
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    d->step(1.f / 30.f);
    const Image frame = d->getRenderer()->readFrame();
    auto ink = [&](int fromX) {
        int inked = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = fromX; x < fromX + frame.width / 2; ++x)
                if (frame.pixel(x, y).r > 128) ++inked;
        return inked;
    };
    const int thin = ink(0), thick = ink(frame.width / 2);
    EXPECT_GT(thin, 500);
    // Bold must ink over a fifth more: if the plain text covers 1000 pixels, the bold one needs
    // more than 1200.
    EXPECT_GT(thick, thin * 6 / 5) << "bold " << thick << " against " << thin;
    bold->disableEffect();
    EXPECT_FALSE(bold->isBoldEnabled());
    d->reset();
}
