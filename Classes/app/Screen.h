#pragma once

// What the shell needs of a screen's layer: the lifecycle calls it forwards. Each screen's layer
// implements it; the shell finds the layer on the running scene by the screen's name and never
// needs to know the screen's own type.
class Screen {
public:
    virtual ~Screen() = default;

    // The visible size changed (the device turned, the window was resized): lay out again.
    virtual void screenSizeChanged() = 0;
    // True for a screen that keeps the saved game itself when the application goes to the
    // background (the table saves its match); for every other screen the shell empties it.
    virtual bool keepsSavedGame() const { return false; }
    // The application goes to the background / comes back (countdowns are stored and recomputed
    // here by the screens that have them).
    virtual void enteredBackground() {}
    virtual void willEnterForeground() {}
};
