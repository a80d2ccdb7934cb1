#pragma once
// Told which item the avatar picker settled on after a touch.

class VELPickerViewProfileDelegate {
public:
    virtual ~VELPickerViewProfileDelegate() = default;
    virtual void pickerViewProfileIndexChanged(int pickerTag, int selectedIndex) = 0;
};
