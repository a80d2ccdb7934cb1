/*
 * Builds the shared editing controls and writes what they yield to both the key-value store and
 * the running settings. The screens pass the field's events to nameFieldChanged and the picker's
 * index to commitAvatar, and leave by handing the result of returnTarget to open. The functions
 * keep no state of their own.
 */
#include "screens/ProfileEditing.h"

#include <vector>

#include "Common/Fonts.h"
#include "Common/stringhelper.h"
#include "app/Localization.h"
#include "app/ScreenCatalogue.h"
#include "app/Settings.h"
#include "app/SpriteSheets.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/TextField.h"
#include "widgets/PlayerInfoLayer.h"

namespace {

constexpr float kAvatarSide = 160.f;

}  // namespace

eng::ui::TextField* ProfileEditing::createNameField() {
    eng::ui::TextField* field =
        eng::ui::TextField::create(Localization::localize("OPT_PR_NAME"), Fonts::kBlack, 35.f);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(stringhelper::kNameLimit);
    field->setTextColor(eng::Color4B(254, 244, 219, 255));
    field->setString(stringhelper::cleanName(settings->playerName));
    field->setName("nameField");
    return field;
}

void ProfileEditing::nameFieldChanged(eng::ui::TextField* field, eng::ui::TextField::EventType eventType) {
    // Only the closing keyboard commits: a name half typed when the screen is left is not kept.
    if (field && eventType == eng::ui::TextField::EventType::DETACH_WITH_IME) commitName(field->getString());
}

void ProfileEditing::commitName(const std::string& text) {
    // Both copies receive the same cleaned text, so the running game and the next start agree on
    // the name.
    const std::string name = stringhelper::cleanName(text);
    eng::KeyValueStore::getInstance()->setStringForKey("name", name);
    settings->playerName = name;
}

ProfileEditing::AvatarPicker* ProfileEditing::createAvatarPicker(float width) {
    AvatarPicker* picker = AvatarPicker::create();
    picker->setName("avatarPicker");
    picker->setAnchorPoint(eng::Vec2::zero());
    picker->setContentSize(eng::Size(width, kAvatarSide));
    std::vector<eng::Node*> items;
    const auto& avatars = Settings::avatarFiles();
    // The items follow the order of the avatar table, so a position in the picker is also the
    // index that commitAvatar looks up there.
    for (int i = 0; i < Settings::kAvatarCount; ++i)
        items.push_back(PlayerInfoLayer::createProfileImage(eng::Size(kAvatarSide, kAvatarSide),
                                                            avatars[static_cast<std::size_t>(i)],
                                                            "n" + std::to_string(i), false));
    picker->initOptions(items, settings->profileIndex, "profile-icon_.png");
    return picker;
}

void ProfileEditing::commitAvatar(int index) {
    // Checked before the first write, so a refused index leaves the store and the settings as they
    // were.
    if (index < 0 || index >= Settings::kAvatarCount) return;
    eng::KeyValueStore::getInstance()->setIntegerForKey("profile", index);
    settings->profileIndex = index;
    settings->profileImageFile = Settings::avatarFiles()[static_cast<std::size_t>(index)];
}

// Reads the key without clearing it, so asking again gives the same answer.
ProfileEditing::ReturnTarget ProfileEditing::returnTarget(const std::string& returnKey) {
    switch (eng::KeyValueStore::getInstance()->getIntegerForKey(returnKey, 1)) {
        case 6: return ReturnTarget::Market;
        case 5: return ReturnTarget::Rooms;
        case 1: return ReturnTarget::MainMenu;
        default: return ReturnTarget::Stake;
    }
}

void ProfileEditing::open(ReturnTarget target) {
    struct Way {
        const char* sheet;
        const char* screen;
    };
    // Indexed by the value of ReturnTarget, so the rows must keep the order of the enum: MainMenu
    // is 2 and finds "main.plist" and "menu".
    static const Way ways[] = {
        {"market.plist", "market"}, {"rooms.plist", "rooms"}, {"main.plist", "menu"}, {"bet.plist", "stake"}};
    const Way& way = ways[static_cast<int>(target)];
    // The sheet is loaded first, so that the new screen finds its frames while it is being built.
    Operations::ImageFileAdd(way.sheet);
    ScreenCatalogue::open(way.screen);
}
