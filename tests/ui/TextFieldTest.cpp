/*
 * Follows a text field from attaching to detaching and checks what typed text, keys and taps do to
 * it. Text enters through TextInput, which hands it to the attached field, while keys and touches
 * are synthetic input events. The fixture logs the field's events and keeps the last state
 * reported to the keyboard handler, so tests can see both sides of an attachment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextInput.h"

using namespace eng;
using namespace eng::ui;
namespace et = eng::testing;

namespace {

// The placeholder is laid out with this font, so it has to be installed at this path.
const std::string kFont = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";

class TextFieldTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        field = TextField::create("Your name", kFont, 35);
        field->setPosition(480, 270);
        field->addEventListener([this](Ref*, TextField::EventType t) {
            static const char* names[] = {"attach", "detach", "insert", "delete"};
            // Indexed by the enum value: the names must keep the order of TextField::EventType.
            events.push_back(names[static_cast<int>(t)]);
        });
        scene->addChild(field);
        TextInput::setImeHandler([this](bool open) { imeOpen = open; });
    }
    void TearDown() override {
        // The handler is set through a static call and captures the fixture, so it must not stay
        // behind when the fixture is destroyed.
        TextInput::setImeHandler(nullptr);
        UiTestScene::TearDown();
    }
    TextField* field = nullptr;
    std::vector<std::string> events;
    bool imeOpen = false;
};

TEST_F(TextFieldTest, TapAttachesTypingInsertsEnterDetaches) {
    EXPECT_EQ(field->getVirtualRenderer()->getString(), "Your name") << "the placeholder while empty";
    EXPECT_GT(field->getContentSize().width, 0.f);
    TextInput::dispatchText("ignored");
    EXPECT_EQ(field->getString(), "") << "nothing attached, nothing typed";

    et::tap(Vec2(480, 270));
    EXPECT_TRUE(field->getAttachWithIME());
    EXPECT_TRUE(imeOpen);
    // Three of the six characters are control characters, so "Ali" goes in; the backspace leaves
    // "Al" and the "y" makes "Aly".
    TextInput::dispatchText("Al\x01i\t\x7f");
    et::pressKey(KeyCode::BACKSPACE);
    TextInput::dispatchText("y");
    EXPECT_EQ(field->getString(), "Aly") << "control characters are dropped";
    EXPECT_EQ(field->getVirtualRenderer()->getString(), "Aly");
    et::pressKey(KeyCode::ENTER);
    EXPECT_FALSE(field->getAttachWithIME());
    EXPECT_FALSE(imeOpen);
    // One insert event per dispatched text, not per letter: "Ali" is reported once.
    EXPECT_EQ(events, (std::vector<std::string>{"attach", "insert", "delete", "insert", "detach"}));
}

TEST_F(TextFieldTest, MaximumLengthCountsCodePoints) {
    field->setMaxLengthEnabled(true);
    field->setMaxLength(12);
    field->attachWithIME();
    const std::string name = "Çağrı Öztürk"; // 12 letters, 17 bytes
    TextInput::dispatchText(name);
    EXPECT_EQ(field->getString(), name);
    EXPECT_EQ(field->getStringLength(), 12);
    events.clear();
    // One letter more than the limit: the text stays as it was and the listener hears nothing.
    TextInput::dispatchText("ş");
    EXPECT_EQ(field->getString(), name);
    EXPECT_TRUE(events.empty()) << "a full field reports no insertion";

    et::pressKey(KeyCode::BACKSPACE);
    EXPECT_EQ(field->getString(), "Çağrı Öztür") << "backspace removes a whole letter, not a byte";
    // Only one place is free, so the text is cut to its first letter "k" and not refused as a
    // whole.
    TextInput::dispatchText("küçükoğlu");
    EXPECT_EQ(field->getString(), "Çağrı Öztürk");

    // Text set from code obeys the limit as well: 16 letters are cut to 12.
    field->setString("Gülşen Çiçekdağı");
    EXPECT_EQ(field->getString(), "Gülşen Çiçek");
}

TEST_F(TextFieldTest, TapElsewhereDetachesAndStillReachesThatPlace) {
    Layout* pad = Layout::create();
    pad->setContentSize(Size(100, 100));
    pad->setTouchEnabled(true);
    int clicks = 0;
    pad->addClickEventListener([&clicks](Ref*) { ++clicks; });
    scene->addChild(pad);

    field->attachWithIME();
    // The pad covers 0..100 in both directions, away from the field, so one tap has to do two
    // things: detach the field and click the pad.
    et::tap(Vec2(50, 50));
    EXPECT_FALSE(field->getAttachWithIME());
    EXPECT_EQ(clicks, 1);
    et::tap(Vec2(480, 270));
    EXPECT_TRUE(field->getAttachWithIME()) << "a tap on the field keeps it attached";
}

TEST_F(TextFieldTest, BackKeyWhileAttachedOnlyDetaches) {
    int backs = 0;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&backs](int key, Event*) {
        if (key == KeyCode::BACK) ++backs;
    };
    // Stands for a scene's own back handling, which must not see the press that closes the
    // keyboard.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);

    field->attachWithIME();
    et::pressBack();
    EXPECT_FALSE(field->getAttachWithIME());
    // The attached field uses up the first press, so it takes a second one to reach the scene.
    EXPECT_EQ(backs, 0);
    et::pressBack();
    EXPECT_EQ(backs, 1) << "once detached the back key works as usual";
}

TEST_F(TextFieldTest, RemovedFieldLetsGoOfTheKeyboard) {
    field->attachWithIME();
    field->removeFromParent();
    EXPECT_EQ(TextInput::getAttached(), nullptr);
    EXPECT_FALSE(imeOpen);
    step();
    // There is nothing to compare here: the text must simply find no field and be dropped.
    TextInput::dispatchText("after");
}

} // namespace
