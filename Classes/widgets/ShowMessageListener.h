#pragma once
// Receives the answer of the message box. The box calls it after its click sound and before it
// removes itself, so a listener may open the next box from inside the call.

class ShowMessageListener {
public:
    /// A listener that goes away stops being the box's listener, so no answer reaches it.
    virtual ~ShowMessageListener();
    /// OK or YES, or the back key on an OK-only box.
    virtual void ShowMessageOnOkClicked() = 0;
    /// NO, or the back key on a YES/NO box.
    virtual void ShowMessageOnCancelClicked() = 0;
};
