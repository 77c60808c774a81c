// The desktop back end: a portrait window kept at 9:16 (letterboxed when the
// window has another shape), drawing through SDL's renderer into a game-view
// texture so that screenshots are the game view and nothing else.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Graphics.h"
#include "engine/backend/sdl/SdlGraphics.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/backend/sdl/ThirdPartyAllocations.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/ProgramFolder.h"

namespace Engine {
namespace {

// Owns the window, the renderer and the game view, and turns SDL events into engine ones. A frame
// runs from BeginDraw, which aims the renderer at the view, through drawing by way of GetGraphics,
// to EndDraw, which copies the view to the window. Positions handed out have their origin at the
// bottom-left, whereas SDL counts rows from the top.
class SdlBackend : public Backend {
public:
    const char* Name() const override { return "sdl"; }

    // On failure this returns false with the reason in error and has already undone what it began,
    // so the caller has nothing to release. The order follows ownership: the renderer belongs to
    // the window, and the view to the renderer.
    bool Initialize(const BackendConfig& config, std::string& error) override {
        ThirdPartyAllocations ignoreDriverAllocations;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            error = std::string("SDL could not start: ") + SDL_GetError();
            return false;
        }
        _width = config.width;
        _height = config.height;
        _window =
            SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             _width, _height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (_window == nullptr) {
            error = std::string("SDL could not open a window: ") + SDL_GetError();
            SDL_Quit();
            return false;
        }
        // Sprites are scaled on screen; smooth them rather than show blocky texels.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        // The view is a render target, so the flags ask for that support. The software fallback
        // below is requested without vsync.
        _renderer = SDL_CreateRenderer(_window, -1, flags);
        if (_renderer == nullptr)
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (_renderer == nullptr) {
            error = std::string("SDL could not create a renderer: ") + SDL_GetError();
            Shutdown();
            return false;
        }
        SDL_RenderSetLogicalSize(_renderer, _width, _height);
        _view = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                  _width, _height);
        if (_view == nullptr) {
            error = std::string("SDL could not create the game view: ") + SDL_GetError();
            Shutdown();
            return false;
        }
        _graphics = std::make_unique<SdlGraphics>(
            _renderer, _view, Vector2(static_cast<float>(_width), static_cast<float>(_height)));
        _start = std::chrono::steady_clock::now();
        return true;
    }

    // Undoes Initialize in reverse order. Handles are tested first because a failed Initialize
    // calls this with the later ones still null, and cleared afterwards so that none is left
    // dangling.
    void Shutdown() override {
        _audio.reset();
        // Text and generated textures go while their renderer still exists.
        _graphics.reset();
        if (_view)
            SDL_DestroyTexture(_view);
        if (_renderer)
            SDL_DestroyRenderer(_renderer);
        if (_window)
            SDL_DestroyWindow(_window);
        _view = nullptr;
        _renderer = nullptr;
        _window = nullptr;
        SDL_Quit();
    }

    void PollEvents(std::vector<PlatformEvent>& out) override {
        ThirdPartyAllocations ignoreDriverAllocations;
        // This assigns and does not append: what the caller left in out is dropped, the events
        // from TakeQueued come first and SDL's follow.
        out = TakeQueued();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Translate(e, out);
    }

    // Needs a finished Initialize, as _graphics is used unchecked. The clear colour has full
    // alpha, which makes ViewOpaque true and so allows the cheaper copy in EndDraw.
    void BeginDraw() override {
        ThirdPartyAllocations ignoreDriverAllocations;
        SDL_SetRenderTarget(_renderer, _view);
        _graphics->Clear(Color(0.08f, 0.09f, 0.11f, 1.0f));
    }

    void EndDraw() override {
        ThirdPartyAllocations ignoreDriverAllocations;
        _graphics->EndFrame();
        SDL_SetRenderTarget(_renderer, nullptr);
        int outWidth = 0;
        int outHeight = 0;
        // Asked only once the window is the target again: with a texture as target SDL reports
        // that texture's size, and the comparison below would match for every window.
        SDL_GetRendererOutputSize(_renderer, &outWidth, &outHeight);
        // The sizes are in pixels: a 540x960 view in a 540x960 output takes the first branch,
        // while a high-DPI output of 1080x1920 takes the second and is smoothed.
        if (outWidth == _width && outHeight == _height && _graphics->ViewOpaque()) {
            // The view covers the window pixel for pixel and hides what is
            // below: copied as it is, without a clear, filtering or blending,
            // it shows the same and costs a rasteriser far less.
            SDL_SetTextureScaleMode(_view, SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(_view, SDL_BLENDMODE_NONE);
        } else {
            SDL_SetTextureScaleMode(_view, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(_view, SDL_BLENDMODE_BLEND);
            // SDL_RenderClear ignores the viewport, so this also paints the letterbox bars. With a
            // 540x960 view in a 1000x960 output the scale is 1 and each side bar is (1000 - 540) /
            // 2 = 230 pixels wide.
            SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
            SDL_RenderClear(_renderer);
        }
        SDL_RenderCopy(_renderer, _view, nullptr, nullptr);
        SDL_RenderPresent(_renderer);
        _drewFrame = true;
    }

    Graphics* GetGraphics() override { return _graphics.get(); }

    bool SaveScreenshot(const std::filesystem::path& path, std::string& error) override {
        ThirdPartyAllocations ignoreDriverAllocations;
        if (!_drewFrame) {
            error = "no frame has been drawn yet";
            return false;
        }
        std::vector<uint8_t> pixels;
        int w = 0;
        int h = 0;
        if (!_graphics->ReadPixels(pixels, w, h, error))
            return false;
        // The surface borrows the memory of pixels and does not copy it, so pixels has to outlive
        // it; SDL_FreeSurface leaves that memory alone. The pitch is in bytes: a width of 540
        // gives 2160.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            error = std::string("preparing the PNG failed: ") + SDL_GetError();
            return false;
        }
        int rc = IMG_SavePNG(surface, path.string().c_str());
        SDL_FreeSurface(surface);
        if (rc != 0) {
            error = std::string("writing the PNG failed: ") + IMG_GetError();
            return false;
        }
        return true;
    }

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file,
                                         std::string& error) override {
        return SdlLoadTexture(_renderer, file, error);
    }
    AudioDevice* GetAudio() override {
        // Made on first request, since Initialize starts SDL without audio. The pointer is
        // borrowed and ends with Shutdown.
        if (!_audio)
            _audio = CreateSdlAudioDevice();
        return _audio.get();
    }

    Vector2 ScreenSize() const override {
        return {static_cast<float>(_width), static_cast<float>(_height)};
    }
    double RealTime() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    bool Paces() const override { return true; }
    void SleepUntil(double realTime) override {
        // One call asks for at most 50 ms, so a caller with 0.2 s to wait gets control back early
        // and has to call again. A time already past returns at once.
        double wait = realTime - RealTime();
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(wait, 0.05)));
    }

private:
    // Flips y: with a height of 960, row 0 becomes 960 and row 860 becomes 100.
    Vector2 ToView(int x, int y) const {
        return {static_cast<float>(x), static_cast<float>(_height - y)};
    }

    void Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
        using T = PlatformEvent::Type;
        PlatformEvent p;
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({T::Quit});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                out.push_back({T::Pause});
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                out.push_back({T::Resume});
                break;
            case SDL_WINDOWEVENT:
                TranslateWindow(e.window, out);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches come as finger events; the input layer lets the
                // first finger drive the mouse itself.
                if (e.button.which == SDL_TOUCH_MOUSEID)
                    break;
                p.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
                p.position = ToView(e.button.x, e.button.y);
                p.button = e.button.button == SDL_BUTTON_LEFT    ? 0
                           : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                 : 2;
                out.push_back(p);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                p.type = T::PointerMove;
                p.position = ToView(e.motion.x, e.motion.y);
                out.push_back(p);
                break;
            case SDL_MOUSEWHEEL:
                p.type = T::Wheel;
                // SDL marks a wheel whose sign the system has reversed; negating it gives both
                // settings the same meaning, so a flipped 1.5 becomes -1.5.
                p.wheel =
                    e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                out.push_back(p);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                out.push_back(FingerEvent(e.tfinger));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                p.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
                p.key = KeyOf(e.key.keysym.sym);
                out.push_back(p);
                break;
            default:
                break;
        }
    }

    // SDL gives finger places as fractions of the game view (the renderer's
    // logical size), from the top-left.
    PlatformEvent FingerEvent(const SDL_TouchFingerEvent& f) const {
        using T = PlatformEvent::Type;
        PlatformEvent p;
        p.type = f.type == SDL_FINGERDOWN ? T::FingerDown
                 : f.type == SDL_FINGERUP ? T::FingerUp
                                          : T::FingerMove;
        p.pointerId = static_cast<int>(f.fingerId);
        // A touch at (0.5, 0.25) in a 540x960 view lands at (270, 720).
        p.position = {f.x * static_cast<float>(_width), (1.0f - f.y) * static_cast<float>(_height)};
        return p;
    }

    void TranslateWindow(const SDL_WindowEvent& w, std::vector<PlatformEvent>& out) {
        using T = PlatformEvent::Type;
        switch (w.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.push_back({T::FocusGained});
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.push_back({T::FocusLost});
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                out.push_back({T::Pause});
                break;
            // SDL can also send this when a maximized window goes back to its normal size, so a
            // Resume may arrive with no Pause before it.
            case SDL_WINDOWEVENT_RESTORED:
                out.push_back({T::Resume});
                break;
            default:
                break;
        }
    }

    // The arrows get small codes of their own, as SDL's values for them have a high bit set. Other
    // keys keep SDL's value, which for letters is the lower-case character: A arrives as 97.
    static int KeyOf(SDL_Keycode sym) {
        switch (sym) {
            case SDLK_LEFT:
                return 1000;
            case SDLK_RIGHT:
                return 1001;
            case SDLK_UP:
                return 1002;
            case SDLK_DOWN:
                return 1003;
            default:
                return static_cast<int>(sym);
        }
    }

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _view = nullptr;
    std::unique_ptr<SdlGraphics> _graphics;
    std::unique_ptr<AudioDevice> _audio;
    int _width = 540;
    int _height = 960;
    bool _drewFrame = false;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() {
    return std::make_unique<SdlBackend>();
}

// Empty when SDL cannot provide the folder. SDL_GetPrefPath creates it if needed and hands over a
// string that must go back through SDL_free, so it is copied first.
std::filesystem::path DefaultDataPath() {
    char* path = SDL_GetPrefPath("Quarn", "Zembrant");
    if (path == nullptr)
        return {};
    std::filesystem::path out(path);
    SDL_free(path);
    return out;
}

// SDL cannot tell the folder on some platforms; the result is then an empty path.
std::filesystem::path ProgramFolder() {
    char* path = SDL_GetBasePath();
    if (path == nullptr)
        return {};
    std::filesystem::path out(path);
    SDL_free(path);
    return out;
}

SystemLanguage DetectSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr)
        return SystemLanguage::English;
    SystemLanguage result = SystemLanguage::English;
    // The list is in order of preference and ends with an entry whose language is null, so a null
    // here means an empty list and English stays. Only the first choice counts: pt with country BR
    // makes pt-BR, without a country just pt.
    if (locales[0].language != nullptr) {
        std::string tag = locales[0].language;
        if (locales[0].country != nullptr)
            tag += std::string("-") + locales[0].country;
        result = SystemLanguageFromLocale(tag);
    }
    SDL_free(locales);
    return result;
}

}  // namespace Engine
