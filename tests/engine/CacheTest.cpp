/*
 * Follows pictures from a sheet file through frames and textures to sprites and draw calls. The
 * fixture writes a small picture and a sheet with two frames into the data directory, and the
 * tests load them through the sprite frame cache and the texture cache. Both caches are shared
 * instances, and unused entries are told by their references, so the tests drain the pool with a
 * step before they ask for a clean-up. Pixels are decoded only when first read, which is checked
 * by counting decodes. Errors are collected so that a test can demand none or an exact number.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "support/CapturingRenderer.h"
#include "support/EngineTest.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

using namespace eng;

namespace {

class CacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // From here on bare names such as "sheet.plist" are looked up in the data directory.
        FileUtils::getInstance()->setResourceRoot(dataDir());
        writePng(dataDir() + "sheet.png", 64, 32);
        // The second frame is stored turned. Its size of 8 by 16 is that of the upright picture,
        // while in the texture it covers 16 by 8 pixels starting at (32, 0).
        writeText(dataDir() + "sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>gold.png</key><dict>
      <key>frame</key><string>{{0,0},{20,10}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{20,10}</string>
    </dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{32,0},{8,16}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{8,16}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{64,32}</string>
  </dict>
</dict></plist>)");
        Log::setSink([this](Log::Level level, const std::string& line) {
            // Lines of other levels are left out so that they do not disturb the exact counts in
            // the tests.
            if (level == Log::Level::Error) errors.push_back(line);
        });
    }

    static void writePng(const std::string& path, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Half-transparent pixels make premultiplied colours differ from the plain ones, which an
        // opaque picture would not show.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 128));
        // A failed ASSERT returns from this helper only, so the calling test goes on. It also
        // requires the helper to return void.
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    static void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    std::vector<std::string> errors;
};

}  // namespace

TEST_F(CacheTest, SheetLoadsFramesWithTheirTextureAndSizes) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    SpriteFrame* gold = cache->getSpriteFrameByName("gold.png");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(gold->getTexture()->getPixelsHigh(), 32);
    EXPECT_EQ(gold->getRectInPixels(), Rect(0, 0, 20, 10));
    EXPECT_TRUE(cache->getSpriteFrameByName("turned.png")->isRotated());
    // Pixels are kept premultiplied for upload.
    const auto& px = gold->getTexture()->getPixels();
    EXPECT_EQ(px[3], 128);
    // Integer division: 1280 / 255 gives 5.
    EXPECT_EQ(px[0], 10 * 128 / 255);

    // The frame keeps its 20 by 10 pixels. Only the sprite's size in design points is divided by
    // the factor, giving 10 by 5.
    Director::getInstance()->setContentScaleFactor(2.f);  // 2x pictures on a 1x design
    Sprite* sprite = Sprite::createWithSpriteFrameName("gold.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 5));
    EXPECT_EQ(sprite->describe(), "gold.png");
    EXPECT_TRUE(errors.empty());
}

TEST_F(CacheTest, MissingSheetFrameOrPictureIsLoggedAndShownAsAPlaceholder) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->addSpriteFramesWithFile("absent.plist"));
    // The text stops in the middle of its structure. A sheet that failed to load must not be
    // remembered as loaded, or a later attempt would be passed over.
    writeText(dataDir() + "broken.plist", "<plist><dict><key>frames</key>");
    EXPECT_FALSE(cache->addSpriteFramesWithFile("broken.plist"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("broken.plist"));
    EXPECT_EQ(cache->getSpriteFrameByName("nothing.png"), nullptr);

    Sprite* byFrame = Sprite::createWithSpriteFrameName("nothing.png");
    Sprite* byFile = Sprite::create("backgrounds/none.jpg");
    for (Sprite* s : {byFrame, byFile}) {
        // A missing picture still gives a usable sprite, so callers need no null check, and the
        // flag tells it apart from a real one.
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isPlaceholder());
        EXPECT_EQ(s->getContentSize(), Size(2, 2));
    }
    // Showing a real picture afterwards is no longer a placeholder; an empty sprite never was.
    writePng(dataDir() + "real.png", 4, 4);
    byFile->setTexture(dataDir() + "real.png");
    EXPECT_FALSE(byFile->isPlaceholder());
    EXPECT_FALSE(Sprite::create()->isPlaceholder());
    // One line for each failed request above: the two sheets, the frame asked for directly and by
    // a sprite, and the picture file.
    EXPECT_EQ(errors.size(), 5u);
}

TEST_F(CacheTest, UnusedFramesAndTexturesAreDroppedAndTheSheetForgotten) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    RefPtr<Sprite> inUse(Sprite::createWithSpriteFrameName("gold.png"));
    // Newly made objects are still referenced by the pool and would count as in use. Without this
    // step the unused frame would not be dropped.
    step();  // drain the pool
    cache->removeUnusedSpriteFrames();
    EXPECT_NE(cache->findSpriteFrame("gold.png"), nullptr);
    EXPECT_EQ(cache->findSpriteFrame("turned.png"), nullptr);
    // Once one of its frames is gone the sheet no longer counts as loaded. Otherwise the next call
    // would skip it and "turned.png" would stay missing.
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));  // loads again
    EXPECT_NE(cache->findSpriteFrame("turned.png"), nullptr);

    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->findSpriteFrame("gold.png"), nullptr);
    TextureCache* textures = TextureCache::getInstance();
    // Removing frames leaves the texture in its own cache, and loading the sheet twice has not
    // added a second one.
    EXPECT_EQ(textures->getTextureCount(), 1u);
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 1u);  // the sprite still shows it
    inUse = nullptr;
    step();  // the frames loaded again were autoreleased
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

TEST_F(CacheTest, SpritesOfOneTextureBatchIntoOneDrawCall) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // The two frames alternate but come from one texture, so the batch need not break. Ten sprites
    // of two triangles each make the 20 below.
    for (int i = 0; i < 10; ++i) scene->addChild(Sprite::createWithSpriteFrameName(i % 2 ? "gold.png" : "turned.png"));
    step();
    EXPECT_EQ(Director::getInstance()->getRenderer()->lastFrameStats().drawCalls, 1);
    EXPECT_EQ(Director::getInstance()->getRenderer()->lastFrameStats().triangles, 20);
    Sprite* odd = Sprite::create("sheet.png");
    odd->setBlendFunc(BlendFunc::ADDITIVE);
    scene->addChild(odd, 0);  // same texture, other blend: its own call, between none
    // Another texture, drawn first; filtered otherwise, so it cannot share the sheet's page.
    Sprite* other = Sprite::create("missing.png");
    other->getTexture()->setAntiAlias(false);
    scene->addChild(other, -1);
    step();
    // The picture at z order -1, the ten sheet sprites together, and the additive sprite.
    EXPECT_EQ(Director::getInstance()->getRenderer()->lastFrameStats().drawCalls, 3);
}

TEST_F(CacheTest, SpriteGeometryStretchesToTheContentSizeAndRotatedFramesTurnBack) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    auto renderer = std::make_unique<CapturingRenderer>();
    // The director takes ownership of the renderer in the next line, so a plain pointer is kept to
    // read what was drawn.
    CapturingRenderer* capture = renderer.get();
    Director::getInstance()->setRenderer(std::move(renderer));
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Sprite* sprite = Sprite::createWithSpriteFrameName("gold.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    // A size other than the frame's 20 by 10 stretches the corners, while the texture coordinates
    // must still cover just the frame.
    sprite->setContentSize(Size(40, 30));
    scene->addChild(sprite);
    step();
    ASSERT_EQ(capture->submissions.size(), 1u);
    std::vector<Vertex> v = capture->submissions[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[3].pos, Vec2(40, 30));    // top-right corner
    EXPECT_FLOAT_EQ(v[3].uv.x, 20.f / 64);  // right edge of the frame
    EXPECT_FLOAT_EQ(v[3].uv.y, 0.f);        // top row of the texture

    // Setting a new frame also resets the content size, so the stretched 40 by 30 does not carry
    // over to the next picture.
    sprite->setSpriteFrame("turned.png");
    EXPECT_EQ(sprite->getContentSize(), Size(8, 16));
    step();
    v = capture->submissions[0].vertices;
    // Bottom-left of the picture sits at the atlas region's top-left; it is 16 wide, 8 high.
    EXPECT_FLOAT_EQ(v[0].uv.x, 32.f / 64);
    EXPECT_FLOAT_EQ(v[0].uv.y, 0.f);
    // The stored region starts at x 32 and is 16 wide, which gives 48 of 64. Its height is 8 of
    // the texture's 32 rows.
    EXPECT_FLOAT_EQ(v[3].uv.x, 48.f / 64);
    EXPECT_FLOAT_EQ(v[3].uv.y, 8.f / 32);
}

TEST_F(CacheTest, ASheetIsDecodedWhenFirstReadAndNotAgainWhenUnloadedAndLoadedAgain) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    writePng(dataDir() + "other.png", 16, 16);
    struct Case {
        const char* name;
        std::size_t budget;  // bytes kept for pictures nobody shows
        std::size_t decodesOnReturn;
    };
    // The sheet's pixels take 64 * 32 * 4 = 8192 bytes, well within the first budget of 1 MiB. A
    // budget of zero keeps nothing that is not shown.
    for (const Case& c : {Case{"within the budget", std::size_t{1} << 20, 0}, Case{"over the budget", 0, 1}}) {
        SCOPED_TRACE(c.name);
        textures->removeAllTextures();
        textures->setUnusedBudget(c.budget);
        // The counter is static and runs on across pictures and rounds, so only the difference
        // from here means anything.
        const std::size_t before = ImageDecoder::decodeCount();
        ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
        RefPtr<Texture2D> texture(cache->getSpriteFrameByName("gold.png")->getTexture());
        // Loading read the picture's header only: its size is known, its pixels not made yet.
        EXPECT_EQ(texture->getPixelsWide(), 64);
        EXPECT_FALSE(texture->isDecoded());
        EXPECT_EQ(ImageDecoder::decodeCount(), before);
        // This is a copy, not a reference, so it can still be compared after the texture has been
        // let go.
        const auto first = texture->getPixels();
        EXPECT_EQ(ImageDecoder::decodeCount(), before + 1);

        // A screen left unloads the sheet and its sprites go; the next screen loads a picture.
        cache->removeSpriteFramesFromFile("sheet.plist");
        // The test's own reference has to go as well, or the texture would still count as in use.
        // The step then drains the pool.
        texture = nullptr;
        step();
        textures->addImage("other.png")->getPixels();
        // Coming back finds the sheet's frames with the same pixels, decoded again only when
        // the pictures nobody showed held more than the budget.
        ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
        SpriteFrame* again = cache->getSpriteFrameByName("gold.png");
        EXPECT_EQ(again->getRectInPixels(), Rect(0, 0, 20, 10));
        EXPECT_TRUE(again->getTexture()->getPixels() == first);
        // Two decodes are certain: the sheet's first and the one of "other.png". A third is added
        // only when the budget did not keep the sheet's pixels.
        EXPECT_EQ(ImageDecoder::decodeCount(), before + 2 + c.decodesOnReturn);
        cache->removeSpriteFrames();
    }
    // The budget belongs to the shared cache, so the zero of the last round must not stay behind.
    textures->setUnusedBudget(std::size_t{128} << 20);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CacheTest, APictureAskedForWhileItsPrefetchStillDecodesGetsItsOwnPixels) {
    // Large enough that its decoder is still at work when the picture is asked for at once.
    writePng(dataDir() + "large.png", 2048, 2048);
    // Made without the texture cache, so the cache cannot simply hand this one out later. It is
    // decoded before the count is taken.
    RefPtr<Texture2D> reference(Texture2D::createWithFile(dataDir() + "large.png"));
    const auto expected = reference->getPixels();
    const std::size_t before = ImageDecoder::decodeCount();
    TextureCache* textures = TextureCache::getInstance();
    textures->prefetch("large.png");
    textures->prefetch("large.png");  // a second ask starts nothing more
    Texture2D* texture = textures->addImage("large.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2048);
    EXPECT_TRUE(texture->getPixels() == expected);
    // Two prefetches and one request share a single decode, so the request must take over the work
    // already begun.
    EXPECT_EQ(ImageDecoder::decodeCount(), before + 1);
    // Asking again returns the same object, not an equal copy.
    EXPECT_EQ(textures->addImage("large.png"), texture);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CacheTest, APictureWhoseDataIsDamagedKeepsItsSizeInMagentaAndSaysSo) {
    std::ifstream in(dataDir() + "sheet.png", std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(bytes.size() / 2);  // the header whole, the data cut off
    writeText(dataDir() + "cut.png", bytes);
    Texture2D* texture = TextureCache::getInstance()->addImage("cut.png");
    ASSERT_NE(texture, nullptr);
    // The size comes from the header, which is whole, so the texture counts as a real picture
    // until its pixels are read.
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_TRUE(errors.empty());  // nothing is known to be wrong before the pixels are made
    const auto& px = texture->getPixels();
    // The pixels are filled in at the full size, four bytes each, so code that relies on the
    // dimensions still finds enough data.
    ASSERT_EQ(px.size(), 64u * 32u * 4u);
    EXPECT_EQ((Color4B{px[0], px[1], px[2], px[3]}), (Color4B{255, 0, 255, 255}));
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the file, since it appears only when the pixels are read, possibly
    // long after the picture was asked for.
    EXPECT_NE(errors[0].find("cut.png"), std::string::npos) << errors[0];
}
