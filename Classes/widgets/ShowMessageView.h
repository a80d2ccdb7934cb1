#pragma once
// The message box's layer: a dimmed screen with a panel holding the text and OK, or YES and NO.
// It reads the listener and the kind of box from the record when a button or the back key is
// pressed, answers once and removes itself.

#include "app/VELBaseLayer.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Event;
class MenuItemSprite;
class Ref;
}  // namespace eng

class ShowMessageView : public VELBaseLayer {
public:
    static ShowMessageView* create();

    bool init() override;
    /// Builds the panel from the record.
    void initOptions();
    void ClickOk(eng::Ref* source);
    void ClickCancel(eng::Ref* source);
    /// The back key answers NO in a box that has a NO button, else OK.
    virtual void onKeyReleased(int keyCode, eng::Event* event);

    /// The panel's size for an orientation and a visible size.
    static eng::Size boxSize(bool landscape, eng::Size visible);
    /// Where OK (or YES) sits across a panel of that width.
    static float okX(bool confirmation, float boxWidth);

    eng::MenuItemSprite* okButton = nullptr;
    eng::MenuItemSprite* cancelButton = nullptr;

private:
    friend class eng::NodeFactory;
    ShowMessageView() = default;
    void answer(bool ok);
};
