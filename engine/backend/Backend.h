#pragma once
// What the runtime needs of a platform: events in, a picture out, a clock.
// Two implementations: SDL (a window) and null (no window, for tests and
// --headless). Only engine/backend/sdl includes SDL.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct PlatformEvent {
    enum class Type {
        Quit,
        Pause,
        Resume,
        FocusLost,
        FocusGained,
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
        KeyDown,
        KeyUp,
        Resize,
        FingerDown,  // pointerId: the platform's finger; position as for the pointer
        FingerMove,
        FingerUp
    };
    Type type = Type::Quit;
    Vector2 position;  // game-view pixels, origin bottom-left
    int button = 0;
    int pointerId = 0;
    int key = 0;
    float wheel = 0.0f;
    int width = 0;
    int height = 0;
};

struct BackendConfig {
    std::string title = "Zembrant";
    int width = 540;
    int height = 960;
    bool vsync = false;
};

class Graphics;
class Texture;
class AudioDevice;

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    virtual bool Initialize(const BackendConfig& config, std::string& error) = 0;
    virtual void Shutdown() = 0;

    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Events queued by tests and the script runner, delivered at the next poll.
    void QueueEvent(const PlatformEvent& e) { _queued.push_back(e); }

    // Draws one frame: the runtime's draw callbacks render into Graphics.
    virtual void BeginDraw() = 0;
    virtual void EndDraw() = 0;
    virtual Graphics* GetGraphics() = 0;
    virtual bool SaveScreenshot(const std::filesystem::path& path, std::string& error) = 0;

    // Decodes an image file into a texture (the null back end reads only its size).
    virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file,
                                                 std::string& error) = 0;
    virtual AudioDevice* GetAudio() = 0;

    // Size of the 9:16 game view in pixels.
    virtual Vector2 ScreenSize() const = 0;
    // Seconds since Initialize by the back end's clock.
    virtual double RealTime() const = 0;
    // The SDL back end sleeps to hold the frame rate; the null one runs free.
    virtual bool Paces() const = 0;
    virtual void SleepUntil(double realTime) {}

protected:
    std::vector<PlatformEvent> TakeQueued() {
        std::vector<PlatformEvent> out;
        out.swap(_queued);
        return out;
    }

private:
    std::vector<PlatformEvent> _queued;
};

std::unique_ptr<Backend> CreateNullBackend();
std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace Engine
