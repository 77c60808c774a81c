// No window and no sound: the state of every object stays readable, and
// frames run as fast as the machine allows.
#include <atomic>
#include <chrono>
#include <csignal>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Graphics.h"
#include "engine/backend/null/NullGraphics.h"
#include "engine/backend/null/NullTextures.h"

namespace Engine {
namespace {

// Set by the signal handler and taken by PollEvents; global because a handler is given no object
// to work on.
std::atomic<bool> g_interrupted{false};

// Only sets the flag, as little else is allowed inside a signal handler; PollEvents makes the Quit
// event later.
void OnInterrupt(int) {
    g_interrupted.store(true);
}

class NullBackend : public Backend {
public:
    const char* Name() const override { return "null"; }

    bool Initialize(const BackendConfig& config, std::string&) override {
        _size = Vector2(static_cast<float>(config.width), static_cast<float>(config.height));
        _graphics = std::make_unique<NullGraphics>(_size);
        _start = std::chrono::steady_clock::now();
        // Cleared before the handler goes in, so an interrupt left from an earlier run does not
        // quit this one.
        g_interrupted.store(false);
        _previousHandler = std::signal(SIGINT, OnInterrupt);
        return true;
    }

    void Shutdown() override {
        // SIG_ERR marks that there is nothing to restore, so a second Shutdown, or one without
        // Initialize, leaves the handler alone.
        if (_previousHandler != SIG_ERR)
            std::signal(SIGINT, _previousHandler);
        _previousHandler = SIG_ERR;
    }

    void PollEvents(std::vector<PlatformEvent>& out) override {
        // Replaces whatever the caller's list held. Events queued while these are handled wait for
        // the next poll.
        out = TakeQueued();
        // Reads and clears the flag in one step, so several interrupts between polls become one
        // Quit, placed after the queued events.
        if (g_interrupted.exchange(false))
            out.push_back({PlatformEvent::Type::Quit});
    }

    void BeginDraw() override {}
    void EndDraw() override {}
    Graphics* GetGraphics() override { return _graphics.get(); }

    bool SaveScreenshot(const std::filesystem::path&, std::string& error) override {
        error = "the headless back end draws nothing to capture";
        return false;
    }

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file,
                                         std::string& error) override {
        return NullLoadTexture(file, error);
    }
    // Made on first use and then kept, so voice ids still mean something on the next call.
    AudioDevice* GetAudio() override {
        if (!_audio)
            _audio = CreateSilentAudioDevice();
        return _audio.get();
    }

    Vector2 ScreenSize() const override { return _size; }
    // The steady clock does not jump when the system time is changed.
    double RealTime() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    bool Paces() const override { return false; }

private:
    Vector2 _size{540, 960};
    std::unique_ptr<NullGraphics> _graphics;
    std::unique_ptr<AudioDevice> _audio;
    std::chrono::steady_clock::time_point _start;
    void (*_previousHandler)(int) = SIG_ERR;
};

}  // namespace

std::unique_ptr<Backend> CreateNullBackend() {
    return std::make_unique<NullBackend>();
}

}  // namespace Engine
