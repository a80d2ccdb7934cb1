#pragma once
// The three pieces that the profile and the options screens share: the name field, the avatar
// picker and the way back to the screen that opened them.

#include <string>

#include "engine/ui/TextField.h"
#include "widgets/VELPickerViewProfile.h"

class ProfileEditing {
public:
    using AvatarPicker = VELPickerViewProfile<eng::Node>;

    /// The single-line name field showing the player's name, limited to stringhelper::kNameLimit.
    static eng::ui::TextField* createNameField();
    /// The field's event: the name is stored when the keyboard closes, and only then.
    static void nameFieldChanged(eng::ui::TextField* field, eng::ui::TextField::EventType eventType);
    /// Stores the name under "name" and in `settings`, cleaned.
    static void commitName(const std::string& text);

    /// The picker of the 33 avatars, size (width, 160), with the player's avatar in the middle
    /// under the player's frame; the caller sets its place and delegate.
    static AvatarPicker* createAvatarPicker(float width);
    /// The avatar the picker settled on, stored under "profile" and in `settings`; an index
    /// outside the table changes nothing.
    static void commitAvatar(int index);

    /// The screens the way back leads to, by the value the opening screen stored.
    enum class ReturnTarget { Market, Rooms, MainMenu, Stake };
    /// The target recorded under returnKey ("profileScreen" or "settingsScreen"): 6 market,
    /// 5 room list, 1 (and a key never written) main menu, anything else the stake screen.
    static ReturnTarget returnTarget(const std::string& returnKey);
    /// Loads the target's sprite sheet and replaces the running scene with the target.
    static void open(ReturnTarget target);
};
