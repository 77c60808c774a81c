#pragma once
// Facts about the running application and the device it runs on.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

const char* SystemLanguageName(SystemLanguage language);
// "en", "en-US", "zh-TW", "zh_Hant", "ko-KR"... (case-insensitive); Unknown otherwise.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// How the device can reach the internet right now.
enum class Reachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalNetwork = 2 };
const char* ReachabilityName(Reachability reachability);

class Application {
public:
    static const std::string& Version() { return _version; }
    static const std::filesystem::path& PersistentDataPath() { return _dataPath; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // Frame length the game advances by: 1 / target frame rate (60 when unset).
    static float FrameLength();
    static int VSyncCount() { return _vSyncCount; }
    static void SetVSyncCount(int count) { _vSyncCount = count; }
    static SystemLanguage GetSystemLanguage() { return _language; }
    // A stable identifier of this installation, kept in the data folder.
    static const std::string& DeviceUniqueIdentifier();
    static bool IsFocused() { return _focused; }
    static bool IsPaused() { return _paused; }
    static bool IsQuitting() { return _quitting; }
    static bool IsHeadless() { return _headless; }
    // Whether a network other than the loopback is up; a phone's bridge
    // tells carrier data apart. Tests set the answer.
    static Reachability InternetReachability();
    static void SetReachabilityForTests(std::optional<Reachability> reachability) {
        _reachabilityForTests = reachability;
    }
    // The system and machine the game runs on ("Linux x86_64"), the nearest
    // a desktop has to a phone's model name.
    static const std::string& PlatformName();
    // Asks the main loop to end after the current frame.
    static void Quit();

    // Set by the runtime.
    static void Configure(std::string version, std::filesystem::path dataPath,
                          SystemLanguage language, bool headless);
    static void SetLanguage(SystemLanguage language) { _language = language; }
    static void SetFocused(bool focused) { _focused = focused; }
    static void SetPaused(bool paused) { _paused = paused; }
    static void SetQuitting(bool quitting) { _quitting = quitting; }
    static bool QuitRequested() { return _quitRequested; }
    static void Reset();

private:
    static inline std::string _version = "0.0.0";
    static inline std::filesystem::path _dataPath;
    static inline int _targetFrameRate = -1;
    static inline int _vSyncCount = 1;
    static inline SystemLanguage _language = SystemLanguage::English;
    static inline std::string _deviceId;
    static inline bool _focused = true;
    static inline bool _paused = false;
    static inline bool _quitting = false;
    static inline bool _quitRequested = false;
    static inline bool _headless = true;
    static inline std::optional<Reachability> _reachabilityForTests;
};

}  // namespace Engine
