/*
 * Builds a fixed test scene whose pictures are painted pixel by pixel in memory. The helpers at
 * the top make blank RGBA images, fill rectangles or circles in them and turn them into textures.
 * create() makes the scene and runs build(), which adds the parts from back to front by z order,
 * from -10 for the background to 3 for the particles. Places and colours shared with outside code
 * come from the header's constants, so a part and its constant have to change together.
 */
#include "engine/testing/DemoScene.h"

#include <cmath>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/effects/ParticleFireworks.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace eng {

namespace {

constexpr int kCardW = 64, kCardH = 88;

// Overwrites pixels without blending and without clipping: the rectangle must lie inside the
// image, and rgba must already hold width * height * 4 bytes, as blank() arranges.
void fill(Image& img, int x0, int y0, int w, int h, Color4B c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Four bytes per pixel, row after row. In the 256-wide card sheet, pixel (70, 6)
            // starts at byte (6 * 256 + 70) * 4 = 6424.
            uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

// Zeroed bytes mean transparent black, so whatever a caller leaves unfilled stays invisible.
Image blank(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return img;
}

// Four white cards side by side, each with a red or black corner mark.
Texture2D* cardSheet() {
    Image img = blank(kCardW * 4, kCardH);
    for (int i = 0; i < 4; ++i) {
        // The one-pixel inset leaves a clear border around each card: card 0 covers columns 1 to
        // 62 and card 1 starts at 65, so filtering at a frame's edge does not pick up the
        // neighbour's white.
        fill(img, i * kCardW + 1, 1, kCardW - 2, kCardH - 2, {255, 255, 255, 255});
        // Even cards get the red mark and odd ones the near-black mark. It must come after the
        // white fill, which would otherwise cover it.
        fill(img, i * kCardW + 6, 6, 12, 16, i % 2 ? Color4B{20, 20, 20, 255} : Color4B{210, 20, 30, 255});
    }
    return Texture2D::createWithImage(img, "<demo cards>");
}

Texture2D* solid(int w, int h, Color4B c) {
    Image img = blank(w, h);
    fill(img, 0, 0, w, h, c);
    return Texture2D::createWithImage(img, "<demo solid>");
}

// Tests each pixel's centre, hence the 0.5. With size 100 the radius is 50: pixel (0, 50) lies
// about 49.5 from the middle and is painted, the corner (0, 0) lies about 70 away and stays clear.
// The edge is hard, with no partly transparent pixels.
Texture2D* circleMask(int size, Color4B color = {255, 255, 255, 255}) {
    Image img = blank(size, size);
    const float r = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5f - r, y + 0.5f - r) <= r) fill(img, x, y, 1, 1, color);
    return Texture2D::createWithImage(img, "<demo mask>");
}

}  // namespace

DemoScene* DemoScene::create() {
    auto* scene = new DemoScene();
    scene->autorelease();
    scene->build();
    return scene;
}

std::string DemoScene::fontFile() {
    const char* packaged = "fonts/Lato-Regular.woff";
    // The lookup only tests whether the packaged font can be found; the short name is returned,
    // not the resolved path.
    if (!FileUtils::getInstance()->fullPathForFilename(packaged).empty()) return packaged;
    return "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
}

void DemoScene::build() {
    setName("DemoScene");
    addChild(LayerColor::create(kBackground, 960, 540), -10, "background");

    // The strip is 60 high from y = 480, so it ends exactly at the top edge of the 540-point
    // design.
    LayerGradient* band = LayerGradient::create({30, 30, 120, 255}, {190, 190, 250, 255}, {1, 0});
    band->setContentSize({960, 60});
    band->setPosition(0, 480);
    addChild(band, -5, "gradient");

    Texture2D* sheet = cardSheet();
    for (int i = 0; i < 4; ++i) {
        Sprite* card = Sprite::createWithSpriteFrame(
            SpriteFrame::create(sheet, Rect(float(i * kCardW), 0, float(kCardW), float(kCardH))));
        // Centres fall at x = 140, 220, 300 and 380. Card 2 therefore sits on kTintedCard (300,
        // 330), which is a separate constant and must be kept in step with this spacing.
        card->setPosition(kRotatedCard.x + 80.f * i, kRotatedCard.y);
        card->setName("card" + std::to_string(i));
        addChild(card);
    }
    // Each card shows one effect: two rotations, a tint and half opacity. The lookups are used
    // unchecked, so these names must match the ones given in the loop above.
    getChildByName("card0")->setRotation(20.f);
    getChildByName("card1")->setRotation(-35.f);
    getChildByName("card2")->setColor(kTint);
    getChildByName("card3")->setOpacity(128);

    const std::string font = fontFile();
    const TextHAlignment aligns[] = {TextHAlignment::LEFT, TextHAlignment::CENTER, TextHAlignment::RIGHT};
    const char* names[] = {"labelLeft", "labelCenter", "labelRight"};
    // Text, font and box are the same for all three, so only the horizontal alignment differs.
    // With the anchor at the lower left, the boxes start at y = 150, 110 and 70.
    for (int i = 0; i < 3; ++i) {
        Label* label = Label::createWithTTF("Hearts", font, 22, {kLabelBox.size.width, kLabelBox.size.height},
                                            aligns[i], TextVAlignment::CENTER);
        label->setAnchorPoint({0, 0});
        label->setPosition(kLabelBox.origin.x, kLabelBox.origin.y - 40.f * i);
        addChild(label, 1, names[i]);
    }
    Label* paragraph = Label::createWithTTF(
        "The two of clubs leads the first trick. Players follow suit when they can; the highest card of "
        "the suit led takes the trick. Each heart counts one point and the queen of spades thirteen.",
        font, 16, {360, 0}, TextHAlignment::LEFT, TextVAlignment::TOP);
    // Anchored at its top left, the paragraph hangs down from y = 470, ten points below the
    // gradient strip, however many lines it wraps to.
    paragraph->setAnchorPoint({0, 1});
    paragraph->setPosition(40, 470);
    paragraph->setTextColor({255, 240, 200, 255});
    addChild(paragraph, 1, "paragraph");

    Label* title = Label::createWithTTF("SHOOT THE MOON", font, 30, {}, TextHAlignment::CENTER);
    title->enableOutline({0, 0, 0, 255}, 2);
    title->enableShadow();
    title->setPosition(700, 420);
    addChild(title, 1, "title");

    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect({kPanel.getMinX(), kPanel.getMinY()}, {kPanel.getMaxX(), kPanel.getMaxY()}, Color4F(kPanelColor));
    // A diamond around (520, 100) reaching 40 points each way; its top at y = 140 stays clear of
    // the panel, which starts at y = 200.
    const std::vector<Vec2> diamond{{520, 60}, {560, 100}, {520, 140}, {480, 100}};
    shapes->drawPolygon(diamond, Color4F(1, 1, 0, 1), 2.f, Color4F(0, 0, 0, 1));
    addChild(shapes, 0, "shapes");

    // The mask's diameter of 100 is twice kAvatarRadius. Its corners are fully transparent and so
    // fall below the alpha threshold, which cuts the square of the same size to a disc.
    Sprite* mask = Sprite::createWithTexture(circleMask(100));
    ClippingNode* avatar = ClippingNode::create(mask);
    avatar->setAlphaThreshold(0.05f);
    avatar->addChild(Sprite::createWithTexture(solid(100, 100, kAvatarColor)));
    avatar->setPosition(kAvatar);
    addChild(avatar, 2, "avatar");

    // Widgets load their pictures by name; generated ones go into the cache under names.
    TextureCache* cache = TextureCache::getInstance();
    // The pictures have to be in the cache before the slider asks for them, under exactly the
    // names passed below. Bar and progress share one size so that they line up.
    cache->addTexture(solid(int(kSliderBar.size.width), int(kSliderBar.size.height), kSliderBarColor), "demo/slider_bar.png");
    cache->addTexture(solid(int(kSliderBar.size.width), int(kSliderBar.size.height), kSliderProgressColor),
                      "demo/slider_progress.png");
    cache->addTexture(circleMask(28, {250, 250, 250, 255}), "demo/slider_ball.png");
    ui::Slider* slider = ui::Slider::create("demo/slider_bar.png", "demo/slider_ball.png");
    slider->loadProgressBarTexture("demo/slider_progress.png");
    slider->setPercent(kSliderPercent);
    slider->setPosition(kSliderBar.getMidX(), kSliderBar.getMidY());
    addChild(slider, 1, "slider");

    ui::ScrollView* scroll = ui::ScrollView::create();
    scroll->setDirection(ui::ScrollView::Direction::VERTICAL);
    scroll->setAnchorPoint({0, 0});
    scroll->setContentSize(kScrollView.size);
    scroll->setPosition(kScrollView.origin);
    const int rows = 6;
    scroll->setInnerContainerSize({kScrollView.size.width, rows * kScrollRowHeight});
    for (int i = 0; i < rows; ++i) {
        // Row 0 at the top of the container.
        LayerColor* row = LayerColor::create(kScrollRowColors[i % 2], kScrollView.size.width, kScrollRowHeight);
        // Since y grows upwards, the index is turned round: row 0 goes to (6 - 1 - 0) * 50 = 250
        // and row 5 to 0.
        row->setPosition(0, (rows - 1 - i) * kScrollRowHeight);
        scroll->addChild(row);
    }
    // Done once the container has its size and rows. The 100-point view then shows rows 0 and 1,
    // so the first colour fills its upper half and the second its lower half.
    scroll->jumpToTop();
    addChild(scroll, 1, "scrollView");

    ParticleFireworks* burst = ParticleFireworks::createWithTotalParticles(120);
    // A fixed seed makes the burst repeat from run to run. Emitting 300 a second for 0.4 seconds
    // gives 120 particles, the total asked for above, and with no variation in life the last ones
    // fade 0.8 seconds after emission ends.
    burst->setRandomSeed(7);
    burst->setDuration(0.4f);
    burst->setAngleVar(180.f);
    burst->setSpeed(50.f);
    burst->setSpeedVar(10.f);
    burst->setLife(0.8f);
    burst->setLifeVar(0.f);
    burst->setGravity({0, -40});
    burst->setStartColor(Color4F(1.f, 0.9f, 0.3f, 1.f));
    burst->setStartColorVar(Color4F(0, 0, 0, 0));
    burst->setEmissionRate(300.f);
    burst->setPosition(kBurst);
    addChild(burst, 3, "burst");
}

}  // namespace eng
