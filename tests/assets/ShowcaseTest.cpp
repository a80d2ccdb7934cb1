// The generated art seen through the engine: sheets load with the engine's own reader and draw
// exactly what the generator painted, the four card faces and the avatars are told apart, and
// a table scene (room, a fanned hand in each face, avatars in their frames) is written to
// build/assets/showcase-1x.png for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "support/GLTestContext.h"

using namespace eng;
using testsupport::GLTestContext;

namespace {

// The closing slash matters, because folder and file names are appended directly.
const std::string kRes = std::string(HEARTS_BINARY_DIR) + "/res/";

// A hand as a player might hold it, sorted by suit.
const char* const kHand[13] = {"2_of_clubs.png",    "7_of_clubs.png",  "queen_of_clubs.png", "4_of_diamonds.png",
                               "10_of_diamonds.png", "jack_of_diamonds.png", "3_of_spades.png", "9_of_spades.png",
                               "queen_of_spades.png", "ace_of_spades.png", "5_of_hearts.png", "10_of_hearts.png",
                               "king_of_hearts.png"};

// The caches, file paths and director are singletons that outlive a test, so this fixture clears
// them around each one. Tests that only examine decoded pixels or poses need no graphics context;
// those that draw call useGL() first.
class Showcase : public ::testing::Test {
protected:
    void SetUp() override {
        // Both roots are needed: the sheets' lists are in the folder of the 1x set, while files
        // such as kupa.atlas lie directly under kRes.
        FileUtils::getInstance()->setSearchPaths({kRes + "1x/", kRes});
        // Frames are looked up by name alone, so one left over from an earlier test could answer
        // for a sheet that failed to load here.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        Director::getInstance()->reset();
        FileUtils::getInstance()->reset();
    }
    // Returns false when no context can be had, letting the caller skip. The director is reset
    // before the context is installed, so call this before building any scene or sprite.
    static bool useGL() {
        if (!GLTestContext::get()) return false;
        Director::getInstance()->reset();
        GLTestContext::get()->installInDirector();
        return true;
    }
};

// Mean colour of each cell of a g x g grid over a frame's pixels in its atlas.
std::vector<double> cellColours(const SpriteFrame* frame, int g) {
    // Works on the atlas pixels directly, without drawing. Only red, green and blue are averaged;
    // alpha plays no part.
    const Texture2D* tex = frame->getTexture();
    const Rect r = frame->getRectInPixels();
    const auto& px = tex->getPixels();
    const int tw = tex->getPixelsWide();
    std::vector<double> cells(static_cast<std::size_t>(g * g * 3), 0.0);
    std::vector<int> counts(static_cast<std::size_t>(g * g), 0);
    for (int y = 0; y < static_cast<int>(r.size.height); ++y) {
        for (int x = 0; x < static_cast<int>(r.size.width); ++x) {
            // Rows are tw pixels wide, the width of the whole atlas and not of the frame, with
            // four bytes to a pixel.
            const std::size_t at = (static_cast<std::size_t>(r.origin.y + y) * tw + static_cast<std::size_t>(r.origin.x + x)) * 4;
            // Integer division picks the cell. With g = 4 and a width of 100, x = 24 gives column
            // 0, x = 25 column 1 and x = 99 column 3, so the index never reaches g.
            const int cell = (y * g / static_cast<int>(r.size.height)) * g + x * g / static_cast<int>(r.size.width);
            for (int c = 0; c < 3; ++c) cells[static_cast<std::size_t>(cell * 3 + c)] += px[at + c];
            ++counts[static_cast<std::size_t>(cell)];
        }
    }
    // Three channel sums share one pixel count, hence i / 3. A frame narrower or lower than g
    // leaves some cells without pixels; the floor of 1 keeps those at zero instead of dividing by
    // zero.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] /= std::max(1, counts[i / 3]);
    return cells;
}

// Mean absolute difference per channel, on the 0 to 255 scale: {10, 20, 30} against {16, 20, 36}
// gives 12 / 3 = 4. Both lists must be non-empty and of equal length, since a's size drives the
// index into b.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
    return d / static_cast<double>(a.size());
}

// Indices 0 to 11 give 1.png to 12.png, 12 to 20 give 13.jpg to 21.jpg, and 21 to 32 start again
// with 1.jpg to 12.jpg. The extension is therefore part of the identity: 1.png and 1.jpg are two
// avatars.
std::string avatarName(int i) {
    return i < 12 ? std::to_string(i + 1) + ".png" : i < 21 ? std::to_string(i + 1) + ".jpg" : std::to_string(i - 20) + ".jpg";
}

TEST_F(Showcase, AvatarsAndProfileFramesAreToldApartAtAGlance) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common-1.plist"));
    // A failed ASSERT leaves only this lambda, so the profile frames are still checked when an
    // avatar is missing.
    auto check = [](const std::vector<std::string>& names, double least) {
        std::vector<std::vector<double>> looks;
        for (const auto& n : names) {
            const SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(n);
            ASSERT_NE(f, nullptr) << n;
            looks.push_back(cellColours(f, 4));
        }
        // Each pair is compared once: 33 avatars make 528 comparisons.
        for (std::size_t i = 0; i < looks.size(); ++i)
            for (std::size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_GT(distance(looks[i], looks[j]), least) << names[i] << " looks like " << names[j];
    };
    std::vector<std::string> avatars, frames;
    for (int i = 0; i < 33; ++i) avatars.push_back(avatarName(i));
    for (int i = 0; i < 32; ++i) frames.push_back("frame_" + std::to_string(i) + ".png");
    check(avatars, 12.0);
    check(frames, 3.0);
}

TEST_F(Showcase, RoomsClimbInLookAsTheStakesRiseAndStayCalmBehindTheCards) {
    // Mean colour of the whole cloth and the spread of brightness where the cards lie.
    struct Look {
        double rgb[3] = {0, 0, 0};
        double spread = 0;
    };
    std::vector<Look> rooms;
    for (int room = 1; room <= 24; ++room) {
        const std::string name = "backgrounds/roombg" + std::to_string(room) + ".jpg";
        const Texture2D* tex = TextureCache::getInstance()->addImage(name);
        ASSERT_NE(tex, nullptr) << name;
        const int w = tex->getPixelsWide(), h = tex->getPixelsHigh();
        const auto& px = tex->getPixels();
        Look look;
        double sum = 0, squares = 0;
        long middle = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The cast comes before the multiplication so that the offset is computed in
                // size_t, not int.
                const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
                for (int c = 0; c < 3; ++c) look.rgb[c] += px[at + c];
                // Keeps the middle half in each direction. In a picture 960 wide, that is x from
                // 241 to 719.
                if (std::abs(x - w / 2) < w / 4 && std::abs(y - h / 2) < h / 4) {
                    const double l = 0.3 * px[at] + 0.59 * px[at + 1] + 0.11 * px[at + 2];
                    sum += l;
                    squares += l * l;
                    ++middle;
                }
            }
        }
        for (double& c : look.rgb) c /= static_cast<double>(w) * h;
        const double mean = sum / static_cast<double>(middle);
        // Standard deviation from running sums: the mean of the squares less the square of the
        // mean. Brightnesses of 90 and 110 in equal parts give 10100 - 10000 = 100, a spread of
        // 10, which would pass the limit of 12 below.
        look.spread = std::sqrt(squares / static_cast<double>(middle) - mean * mean);
        rooms.push_back(look);
    }
    // Takes zero-based indices, while the messages print room numbers from 1.
    auto apart = [&](int a, int b) {
        double d = 0;
        for (int c = 0; c < 3; ++c) d += std::fabs(rooms[a].rgb[c] - rooms[b].rgb[c]);
        return d / 3;
    };
    for (int i = 0; i < 24; ++i) {
        // A pattern or an emblem loud enough to fight the cards would spread the brightness.
        EXPECT_LT(rooms[i].spread, 12.0) << "room " << i + 1 << " is busy where the cards lie";
        // The first room has no predecessor. Here i doubles as the number of the previous room,
        // which is why the message prints i and i + 1.
        if (i > 0) {
            EXPECT_GT(apart(i, i - 1), 2.0) << "rooms " << i << " and " << i + 1 << " look alike";
        }
    }
    // The six steps of four rooms each read apart at a glance: every room differs clearly from
    // every room of another step.
    for (int i = 0; i < 24; ++i)
        for (int j = i + 1; j < 24; ++j)
            if (i / 4 != j / 4) {
                // Dividing the index by 4 gives the step: rooms 1 to 4 are step 0, rooms 5 to 8
                // step 1. Neighbours across a step, such as rooms 4 and 5, must therefore clear
                // this stricter limit as well as the one above.
                EXPECT_GT(apart(i, j), 6.0) << "rooms " << i + 1 << " and " << j + 1 << " look alike";
            }
}

TEST_F(Showcase, FreeStandingDrawingsAreNotCutByTheirPictureEdges) {
    // Shapes drawn whole inside their picture: none may leave ink on the picture's border.
    auto border = [](const Texture2D* tex, int x0, int y0, int w, int h) {
        const auto& px = tex->getPixels();
        int most = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                // Skips the interior, so only the outermost ring of pixels is examined.
                if (y != y0 && y != y0 + h - 1 && x != x0 && x != x0 + w - 1) continue;
                // Byte 3 of a pixel is its alpha; the result is the strongest alpha found on the
                // ring.
                most = std::max<int>(most, px[(static_cast<std::size_t>(y) * tex->getPixelsWide() + x) * 4 + 3]);
            }
        }
        return most;
    };
    for (const char* file : {"new_star_bg.png", "gold_effect_3.png", "gold_effect_4.png", "gold_effect_5.png"}) {
        const Texture2D* tex = TextureCache::getInstance()->addImage(file);
        ASSERT_NE(tex, nullptr) << file;
        // Below 128 means under half opaque, so a faint glow may touch the edge but a solid shape
        // may not.
        EXPECT_LT(border(tex, 0, 0, tex->getPixelsWide(), tex->getPixelsHigh()), 128) << file;
    }
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("common-2.plist"));
    for (const char* frame : {"gold.png", "level_icon.png", "ic_star.png", "gold_empty.png"}) {
        const SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        ASSERT_NE(f, nullptr) << frame;
        // Here the border is that of the frame's own rectangle inside the atlas, not of the whole
        // texture.
        const Rect r = f->getRectInPixels();
        EXPECT_LT(border(f->getTexture(), static_cast<int>(r.origin.x), static_cast<int>(r.origin.y),
                         static_cast<int>(r.size.width), static_cast<int>(r.size.height)),
                  128)
            << frame;
    }
    // The broken heart's halves: whatever splits them must leave the lobes round, their tops
    // at the heart's own outline just under the region's top edge.
    std::ifstream in(kRes + "kupa.atlas");
    std::ostringstream text;
    text << in.rdbuf();
    rapidjson::Document atlas;
    atlas.Parse(text.str().c_str());
    ASSERT_FALSE(atlas.HasParseError());
    // The texture's name is taken from the atlas, so the regions are measured in the picture they
    // belong to.
    const Texture2D* tex = TextureCache::getInstance()->addImage(atlas["texture"].GetString());
    ASSERT_NE(tex, nullptr);
    for (const char* half : {"heart_left", "heart_right"}) {
        const auto& r = atlas["regions"][half];
        const int x0 = r["x"].GetInt(), y0 = r["y"].GetInt(), w = r["w"].GetInt(), h = r["h"].GetInt();
        // Starting at h doubles as "no ink found yet": a real row offset is at most h - 1. The
        // outer loop ends after the first inked row, and a region with no ink keeps h and fails
        // the check.
        int top = h;
        for (int y = y0; y < y0 + h && top == h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (tex->getPixels()[(static_cast<std::size_t>(y) * tex->getPixelsWide() + x) * 4 + 3] > 128) top = y - y0;
        // The allowance is a fiftieth of the height, rounded down: a region 200 high must show ink
        // by row offset 4.
        EXPECT_LE(top, h / 50) << half << "'s lobe is cut below its outline";
    }
}

TEST_F(Showcase, SkeletalEffectsPlayTheirAnimationInTheEngine) {
    // Each effect shows its main part half a second in and has played out by about 1.5 s.
    const struct {
        const char* name;
        const char* mainPart;
    } effects[] = {{"kupa", "heart_left"}, {"maca", "spade"}, {"shoot_the_moon", "moon"}};
    for (const auto& e : effects) {
        SkeletonNode* node =
            SkeletonNode::createWithJsonFile(std::string(e.name) + ".json", std::string(e.name) + ".atlas", 0.6f);
        ASSERT_NE(node, nullptr) << e.name;
        ASSERT_TRUE(node->isLoaded()) << e.name;
        EXPECT_GT(node->getContentSize().width, 100.f) << e.name;
        ASSERT_TRUE(node->setAnimation(0, "animation", false)) << e.name;
        // The node is in no running scene, so the test advances its clock by hand. The two updates
        // reach 0.5 s and then 1.7 s, past the expected end at about 1.5 s.
        node->update(0.5f);
        EXPECT_GT(node->getPartPose(e.mainPart).opacity, 200.f) << e.name;
        EXPECT_FALSE(node->isTrackComplete(0)) << e.name;
        node->update(1.2f);
        EXPECT_TRUE(node->isTrackComplete(0)) << e.name;
        EXPECT_LT(node->getPartPose(e.mainPart).opacity, 1.f) << e.name << " should have faded out";
    }
    // No director step runs in this test, so the pool is emptied explicitly.
    AutoreleasePool::getInstance()->clear();
}

TEST_F(Showcase, SheetFramesDrawExactlyWhatWasPainted) {
    // Comes first because useGL() resets the director.
    if (!useGL()) GTEST_SKIP() << "no OpenGL ES context: " << GLTestContext::unavailableReason();
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("cards_1.plist"));
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("ace_of_spades.png");
    ASSERT_NE(frame, nullptr);
    Sprite* sprite = Sprite::createWithSpriteFrameName("ace_of_spades.png");
    const Image shot = RenderTexture::captureNode(sprite);
    const Rect r = frame->getRectInPixels();
    // The sizes must agree before the loops below, which use the picture's coordinates as offsets
    // into the frame's rectangle.
    ASSERT_EQ(shot.width, static_cast<int>(r.size.width));
    ASSERT_EQ(shot.height, static_cast<int>(r.size.height));
    const auto& px = frame->getTexture()->getPixels();
    const int tw = frame->getTexture()->getPixelsWide();
    long off = 0, compared = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(r.origin.y + y) * tw + static_cast<std::size_t>(r.origin.x + x)) * 4;
            if (px[at + 3] != 255) continue;  // only opaque pixels read the same premultiplied or not
            const Color4B got = shot.pixel(x, y);
            // Adds the differences of all three channels, so the limit of 2.0 applies to their sum
            // per pixel, not to each channel.
            off += std::abs(got.r - px[at]) + std::abs(got.g - px[at + 1]) + std::abs(got.b - px[at + 2]);
            ++compared;
        }
    }
    // More than half the card must have been compared; otherwise a small average would prove
    // little. This also rules out a division by zero below.
    ASSERT_GT(compared, shot.width * shot.height / 2);
    EXPECT_LT(static_cast<double>(off) / compared, 2.0) << "the frame read from the plist is not the painted one";
    AutoreleasePool::getInstance()->clear();
}

TEST_F(Showcase, FourCardFacesInAFannedHandAtTheTable) {
    if (!useGL()) GTEST_SKIP() << "no OpenGL ES context: " << GLTestContext::unavailableReason();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    Scene* scene = Scene::create();
    Sprite* table = Sprite::create("backgrounds/roombg5.jpg");
    ASSERT_NE(table, nullptr);
    table->setPosition(480, 270);
    scene->addChild(table);

    // The four faces share frame names, so each fan is drawn while its sheet alone is loaded
    // and kept as a picture.
    std::vector<Image> fans;
    for (int face = 1; face <= 4; ++face) {
        const std::string sheet = "cards_" + std::to_string(face) + ".plist";
        ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet;
        Node* fan = Node::create();
        // Every fan gets the same size, which the comparison further down relies on when it walks
        // two pictures with one index.
        fan->setContentSize({820, 400});
        for (int k = 0; k < 13; ++k) {
            Sprite* card = Sprite::createWithSpriteFrameName(kHand[k]);
            ASSERT_NE(card, nullptr) << sheet << " " << kHand[k];
            // Thirteen cards in steps of 3.5 degrees run from -21 to +21, with card 6 upright at
            // 0.
            const float angle = -21.f + 3.5f * static_cast<float>(k);
            card->setAnchorPoint({0.5f, 0.f});
            // The cards' bottom centres lie on a circle of radius 560 around (410, -430), far
            // below the picture. The middle card stands at (410, 130); the outer two sit about 201
            // to either side and 37 lower.
            card->setPosition(410.f + 560.f * std::sin(angle * 3.14159265f / 180.f),
                              -430.f + 560.f * std::cos(angle * 3.14159265f / 180.f));
            card->setRotation(angle);
            fan->addChild(card);
        }
        // The picture is taken while this face's sheet is still loaded; from here on only the
        // copied pixels are used.
        fans.push_back(RenderTexture::captureNode(fan));
        Sprite* shown = Sprite::createWithTexture(Texture2D::createWithImage(fans.back()));
        shown->setScale(0.6f);
        // Odd faces go left and even ones right; faces 1 and 2 form the upper row, 3 and 4 the
        // lower.
        shown->setPosition(face % 2 ? 250.f : 710.f, face <= 2 ? 400.f : 215.f);
        scene->addChild(shown);
        // Without this, the next sheet's frames would meet the same names still in the cache, and
        // two fans could show one face.
        cache->removeSpriteFramesFromFile(sheet);
    }
    for (std::size_t i = 0; i < fans.size(); ++i) {
        ASSERT_GT(fans[i].width, 0);
        for (std::size_t j = i + 1; j < fans.size(); ++j) {
            long d = 0;
            // Averages over every byte, including alpha and the empty area around the cards. Those
            // equal bytes pull the figure down, so 4.0 asks for a larger difference on the cards
            // themselves.
            for (std::size_t p = 0; p < fans[i].rgba.size(); ++p) d += std::abs(fans[i].rgba[p] - fans[j].rgba[p]);
            EXPECT_GT(static_cast<double>(d) / static_cast<double>(fans[i].rgba.size()), 4.0)
                << "faces " << i + 1 << " and " << j + 1 << " look alike";
        }
    }

    // A row of players in their frames along the bottom.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("common-1.plist"));
    // Steps of four sample the whole range: avatar indices 0 to 28, and rings 3 to 31. The centres
    // run from x = 75 to 880.
    for (int i = 0; i < 8; ++i) {
        const float x = 75.f + 115.f * static_cast<float>(i), y = 55.f;
        ClippingNode* clip = ClippingNode::create(Sprite::createWithSpriteFrameName("avatar_circle_mask.png"));
        // Mask pixels at or below half opacity cut the avatar away, leaving it the mask's shape.
        clip->setAlphaThreshold(0.5f);
        clip->addChild(Sprite::createWithSpriteFrameName(avatarName(i * 4)));
        clip->setScale(0.5f);
        clip->setPosition(x, y);
        scene->addChild(clip);
        // The ring is the scene's child, not the clip's, so the mask does not trim it; being added
        // later, it draws over the avatar.
        Sprite* ring = Sprite::createWithSpriteFrameName("frame_" + std::to_string(i * 4 + 3) + ".png");
        ring->setScale(0.5f);
        ring->setPosition(x, y);
        scene->addChild(ring);
    }

    Director* d = Director::getInstance();
    d->runWithScene(scene);
    // One step must run before the read-back, since that is what draws the scene into the frame.
    d->step(1.f / 30.f);
    const Image frame = d->getRenderer()->readFrame();
    EXPECT_TRUE(frame.savePNG(testsupport::GLTestContext::screenshotFile("showcase-1x")));
    // The felt shows between the fans and every fan is on the table.
    const Color4B felt = frame.pixel(480, 300);
    // Only the order of the channels is tested, so the felt's exact shade may change as long as it
    // stays green at this point midway between the left and right fans.
    EXPECT_GT(felt.g, felt.r);
    EXPECT_GT(felt.g, felt.b);
}

}  // namespace
