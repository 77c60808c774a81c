/*
 * Answers questions about the running program from static state that Configure and the setters
 * fill in, and from the operating system. Language lookup works on one table indexed by the
 * SystemLanguage value. The device identifier and the platform name are worked out on first
 * request and then cached. Nothing here takes a lock around the shared fields.
 */
#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

struct LanguageEntry {
    const char* name;
    const char* code;  // ISO 639-1
};

// Must stay in the order of the SystemLanguage enum, since an index here is cast to the enum and
// back: English is entry 10 in both. An empty code marks an entry that cannot be found by code.
constexpr LanguageEntry kLanguages[] = {
    {"Afrikaans", "af"},  {"Arabic", "ar"},          {"Basque", "eu"},
    {"Belarusian", "be"}, {"Bulgarian", "bg"},       {"Catalan", "ca"},
    {"Chinese", "zh"},    {"Czech", "cs"},           {"Danish", "da"},
    {"Dutch", "nl"},      {"English", "en"},         {"Estonian", "et"},
    {"Faroese", "fo"},    {"Finnish", "fi"},         {"French", "fr"},
    {"German", "de"},     {"Greek", "el"},           {"Hebrew", "he"},
    {"Hungarian", "hu"},  {"Icelandic", "is"},       {"Indonesian", "id"},
    {"Italian", "it"},    {"Japanese", "ja"},        {"Korean", "ko"},
    {"Latvian", "lv"},    {"Lithuanian", "lt"},      {"Norwegian", "no"},
    {"Polish", "pl"},     {"Portuguese", "pt"},      {"Romanian", "ro"},
    {"Russian", "ru"},    {"SerboCroatian", "sh"},   {"Slovak", "sk"},
    {"Slovenian", "sl"},  {"Spanish", "es"},         {"Swedish", "sv"},
    {"Thai", "th"},       {"Turkish", "tr"},         {"Ukrainian", "uk"},
    {"Vietnamese", "vi"}, {"ChineseSimplified", ""}, {"ChineseTraditional", ""},
    {"Hindi", "hi"},      {"Unknown", ""},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 would be as a signed char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    // The bounds check covers integers cast to the enum; a negative one becomes a huge size_t and
    // also ends as "Unknown".
    auto i = static_cast<size_t>(language);
    return i < std::size(kLanguages) ? kLanguages[i].name : "Unknown";
}

// Lower-cases the text, turns '_' into '-' and splits at the first dash. "zh_Hant" becomes "zh"
// and "hant" and gives ChineseTraditional; "en-US" becomes "en" and "us", and the region is
// ignored.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::string text = Lower(locale);
    std::replace(text.begin(), text.end(), '_', '-');
    size_t dash = text.find('-');
    std::string lang = text.substr(0, dash);
    std::string rest = dash == std::string::npos ? "" : text.substr(dash + 1);
    // Chinese is settled before the table search, because script or region decides between its
    // three enum values and the table has a code for only one of them.
    if (lang == "zh") {
        if (rest.empty())
            return SystemLanguage::Chinese;
        bool traditional = rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" ||
                           rest == "mo" || rest.find("-tw") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        // Without the test for an empty code, an empty locale would match ChineseSimplified, the
        // first entry with no code.
        if (kLanguages[i].code[0] != '\0' && lang == kLanguages[i].code) {
            return static_cast<SystemLanguage>(i);
        }
    }
    // Accept the language's own name too ("english", "korean").
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        if (Lower(kLanguages[i].name) == text)
            return static_cast<SystemLanguage>(i);
    }
    return SystemLanguage::Unknown;
}

const char* ReachabilityName(Reachability reachability) {
    switch (reachability) {
        case Reachability::NotReachable:
            return "NotReachable";
        case Reachability::ViaCarrierData:
            return "ViaCarrierData";
        case Reachability::ViaLocalNetwork:
            return "ViaLocalNetwork";
    }
    return "NotReachable";
}

// Looks only at the state of the network interfaces and sends nothing, so a positive answer does
// not prove that a remote host responds. A failed query counts as not reachable.
Reachability Application::InternetReachability() {
    if (_reachabilityForTests)
        return *_reachabilityForTests;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        // getifaddrs may list interfaces without an address, so this must come before sa_family is
        // read.
        if (entry->ifa_addr == nullptr)
            continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
             (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

const std::string& Application::PlatformName() {
    // The static initialiser runs once, even with several threads calling, so the returned
    // reference stays valid and unchanged.
    static const std::string name = [] {
        utsname info{};
        if (uname(&info) != 0)
            return std::string("Unknown");
        return std::string(info.sysname) + " " + info.machine;
    }();
    return name;
}

float Application::FrameLength() {
    // Zero and negative rates count as unset, which also keeps the division below away from zero.
    // A rate of 30 gives about 0.0333 seconds.
    int fps = _targetFrameRate > 0 ? _targetFrameRate : 60;
    return 1.0f / static_cast<float>(fps);
}

// Tries the cached value, then the stored file, then makes a new identifier. Configure has to set
// the data path before the first call, as the cached value is not looked up again until Reset.
const std::string& Application::DeviceUniqueIdentifier() {
    if (!_deviceId.empty())
        return _deviceId;
    auto file = _dataPath / "device_id";
    // Only the length is checked: any text of exactly 32 bytes is taken as it is, and any other
    // length leads to a new identifier.
    if (auto text = Files::ReadText(file); text && text->size() == 32) {
        _deviceId = *text;
        return _deviceId;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i)
        id.push_back(hex[rd() % 16]);
    // A failed write costs only persistence: the identifier still holds for this run, but the next
    // one will make another.
    if (!_dataPath.empty() && !Files::WriteAtomic(file, id)) {
        Log::Warning("Could not store the device identifier in " + file.string());
    }
    _deviceId = id;
    return _deviceId;
}

// Only raises a flag, so the caller carries on normally; the flag is read through QuitRequested
// and stays set until Reset.
void Application::Quit() {
    _quitRequested = true;
}

void Application::Configure(std::string version, std::filesystem::path dataPath,
                            SystemLanguage language, bool headless) {
    _version = std::move(version);
    _dataPath = std::move(dataPath);
    _language = language;
    _headless = headless;
}

// Leaves version, data path, language and headless mode as Configure set them. Clearing the cached
// identifier makes the next request read the file again.
void Application::Reset() {
    _targetFrameRate = -1;
    _vSyncCount = 1;
    _deviceId.clear();
    _focused = true;
    _paused = false;
    _quitting = false;
    _quitRequested = false;
    _reachabilityForTests.reset();
}

}  // namespace Engine
