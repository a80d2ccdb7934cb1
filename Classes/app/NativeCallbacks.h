#pragma once

// The native methods the host program raises (the ad events, the launch source and the memory
// clean-up). They may run on any thread: each copies its arguments and posts its work to the
// engine thread, touching no scene and no game state itself.
class NativeCallbacks {
public:
    // Exports every native method through the host bridge; start-up calls it once.
    static void registerAll();
};
