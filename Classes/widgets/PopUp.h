#pragma once
// A modal dialog with a title, a text, a column of buttons and an optional underlined link; it
// reports the index of the pressed control and leaves closing to its caller. A title starting
// with '#' is the link (shown without the '#').

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NodeFactory.h"
#include "widgets/ModalPanel.h"

namespace eng {
class Label;
}

class PopUp : public ModalPanel {
public:
    static PopUp* create();
    ~PopUp() override;

    /// Builds the dialog; a title list without a plain title gets no buttons (logged).
    void initGUI(const std::string& title, const std::string& text, const std::vector<std::string>& buttonTitles,
                 std::function<void(int)> onButton);
    void buttonClicked(eng::Ref* source, int index) override;
    /// Visible width / height is at least 0.65.
    static bool isWideScreen();

    eng::Label* titleLabel = nullptr;
    eng::Label* textLabel = nullptr;
    std::function<void(int)> onButton;

private:
    friend class eng::NodeFactory;
    PopUp() = default;
};
