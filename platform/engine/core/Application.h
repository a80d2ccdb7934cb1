#pragma once
// The application base the game's delegate derives from: the lifecycle the desktop runner drives
// and the few services of the device the game asks for.

#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Bits of the colour, depth and stencil buffers the window is created with.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

/// One per process: the runner calls the lifecycle entries, the game calls the services.
class Application {
public:
    /// Starts a program with an argument vector, without a shell; true when it was started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The one instance, or nullptr before the game created its delegate.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Called before the window exists; the delegate sets its attributes here.
    virtual void initGLContextAttrs() {}
    virtual void applicationScreenSizeChanged(int newWidth, int newHeight) {}
    /// What a window resize or a turned phone does, in one call (the runner, and tests that
    /// flip the orientation): the director's frame becomes `width` x `height` pixels and the
    /// delegate's screen-size handler runs. An empty size (a minimised window) reaches only the
    /// handler.
    void changeScreenSize(int width, int height);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    /// Two- or three-letter lower-case language of the device ("en", "tr", ...): the override
    /// when one is set, else the locale of LC_ALL, LC_MESSAGES or LANG, else "en".
    std::string getCurrentLanguageCode() const;
    /// Takes a language code or a locale name ("de", "pt_BR.UTF-8"); empty clears it.
    void setLanguageOverride(const std::string& language);
    /// The language part of a locale name; "" for "C", "POSIX" or anything malformed.
    static std::string languageFromLocale(const std::string& locale);

    /// The build's version unless a test set another one.
    std::string getVersion() const;
    void setVersionOverride(const std::string& version);

    /// Opens an http or https address in the desktop's browser. Any other scheme, an empty
    /// address or one with blanks or control characters is refused and nothing starts.
    bool openURL(const std::string& url);
    static bool isOpenableURL(const std::string& url);
    /// Replaces how programs are started (tests record instead of launching a browser).
    void setSpawner(Spawner spawner);
    /// How programs are started now (a host wraps it to see the addresses the game opens).
    const Spawner& getSpawner() const { return spawner_; }

    /// Asks the runner to leave the main loop after the current frame.
    void end();
    bool isEndRequested() const { return endRequested_; }
    /// The runner's way to stop its loop when the game ends the application.
    void setEndHandler(std::function<void()> handler);

private:
    std::string languageOverride_;
    std::string versionOverride_;
    Spawner spawner_;
    std::function<void()> endHandler_;
    bool endRequested_ = false;
};

}  // namespace eng
