/*
 * Keeps all preferences in one JSON object behind a mutex and mirrors it to a file when one is
 * attached. Setters encode the value and hand it to Store, which changes the object and rewrites
 * the whole file under one lock. Getters go through Find, which gives the caller's default when
 * the key is missing or holds another type. Open attaches a file that is absent, loads cleanly or
 * was damaged and could be renamed away; otherwise the store runs in memory.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The file is one JSON object, key -> value, in the order keys were first set.
// Integers and floats are told apart by JSON's own number forms ("1" / "1.0").
// JSON has no NaN or infinity, so those floats are written as {"float": "NaN"}.
constexpr const char* NON_FINITE_TAG = "float";

// Functions taking a PrefsState do not lock it, so their caller must hold the mutex. It is not
// recursive: a method that holds it must not call Find or Store.
struct PrefsState {
    std::mutex mutex;
    Json values = Json::object();
    std::optional<fs::path> file;  // empty: in memory only
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

Json EncodeFloat(float value) {
    if (std::isnan(value))
        return Json{{NON_FINITE_TAG, "NaN"}};
    if (std::isinf(value))
        return Json{{NON_FINITE_TAG, value > 0 ? "Infinity" : "-Infinity"}};
    // A double holds every finite float exactly, so the cast back in Find returns the same float.
    return Json(static_cast<double>(value));
}

// An empty result covers both plain numbers and objects of another shape. IsStoredFloat uses it to
// accept a value, Find to convert one.
std::optional<float> DecodeNonFinite(const Json& value) {
    if (!value.is_object() || value.size() != 1 || !value.contains(NON_FINITE_TAG)) {
        return std::nullopt;
    }
    const Json& text = value[NON_FINITE_TAG];
    if (text == "NaN")
        return std::nanf("");
    if (text == "Infinity")
        return INFINITY;
    if (text == "-Infinity")
        return -INFINITY;
    return std::nullopt;
}

bool IsStoredInt(const Json& value) {
    // Unsigned numbers are tested first because they also count as integers: 18446744073709551615
    // read as int64_t would become -1 and pass the range check below.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
    if (value.is_number_integer()) {
        int64_t number = value.get<int64_t>();
        return number >= INT_MIN && number <= INT_MAX;
    }
    return false;
}

bool IsStoredFloat(const Json& value) {
    // The range check keeps the later cast to float defined: 1e39 is a valid double but too large
    // for a float. A whole number such as 1 is not accepted as a float.
    if (value.is_number_float())
        return std::fabs(value.get<double>()) <= FLT_MAX;
    return DecodeNonFinite(value).has_value();
}

// Anything else in the file means something other than this store wrote it.
void CheckLoaded(const Json& root) {
    if (!root.is_object())
        throw std::runtime_error("the top level is not an object");
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string() && !IsStoredInt(value) && !IsStoredFloat(value)) {
            throw std::runtime_error("the value of \"" + key + "\" is not an int, float or string");
        }
    }
}

void WriteFile(const PrefsState& state) {
    if (!state.file)
        return;
    // Text that is not UTF-8 is written with replacement characters rather
    // than failing the whole write.
    std::string text = state.values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // A failed write is logged, not thrown, so setters still take effect. The next write carries
    // the whole object and so includes what this one missed.
    if (!Files::WriteAtomic(*state.file, text)) {
        Log::Error("PlayerPrefs: could not write " + state.file->string() +
                   "; the values stay in memory");
    }
}

// Keeps an earlier damaged copy too: a second bad start must not overwrite it.
fs::path DamagedPathFor(const fs::path& file) {
    fs::path first = file;
    first += ".damaged";
    fs::path candidate = first;
    // For prefs.json the names tried are prefs.json.damaged, then prefs.json.damaged.2, .3 and so
    // on; the limit on n ends the search.
    for (int n = 2; Files::Exists(candidate) && n < 1000; ++n) {
        candidate = first;
        candidate += "." + std::to_string(n);
    }
    return candidate;
}

// Returns false when the damaged file could not be moved: writing over it
// would then destroy the only copy.
bool MoveAside(const fs::path& file, const std::string& reason) {
    fs::path aside = DamagedPathFor(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("PlayerPrefs: " + file.string() + " is damaged (" + reason +
                   ") and could not be moved aside: " + error.message() +
                   "; preferences stay in memory only");
        return false;
    }
    Log::Warning("PlayerPrefs: " + file.string() + " is damaged (" + reason + "); moved it to " +
                 aside.string() + " and started with empty preferences");
    return true;
}

// Loads `file` into `state`; false when the file is damaged.
bool Load(PrefsState& state, const fs::path& file, std::string& reason) {
    std::optional<std::string> text = Files::ReadText(file);
    if (!text) {
        reason = "it cannot be read";
        return false;
    }
    try {
        Json root = Json::parse(*text);
        CheckLoaded(root);
        // Assigned only after parsing and checking have both passed, so a damaged file never
        // leaves half its values in the state.
        state.values = std::move(root);
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

// The type test runs before any conversion, and the result is a copy taken under the lock. A key
// holding 1.0 therefore reads as missing to GetInt.
template <typename T>
std::optional<T> Find(const std::string& key, bool (*isType)(const Json&)) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.values.find(key);
    if (it == state.values.end() || !isType(*it))
        return std::nullopt;
    if constexpr (std::is_same_v<T, float>) {
        // Tagged objects must be handled first, since asking an object for a double throws.
        if (auto special = DecodeNonFinite(*it))
            return special;
        return static_cast<float>(it->template get<double>());
    } else {
        return it->template get<T>();
    }
}

void Store(const std::string& key, Json value) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    state.values[key] = std::move(value);
    WriteFile(state);
}

bool IsString(const Json& value) {
    return value.is_string();
}

}  // namespace

void PlayerPrefs::Open(const fs::path& file) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    state.values = Json::object();
    // Cleared before loading, so the early return below leaves the store in memory only and the
    // damaged file untouched.
    state.file.reset();
    // A bare file name has an empty parent path, which stands for the current folder.
    Files::EnsureDirectory(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    std::string reason;
    if (Files::Exists(file) && !Load(state, file, reason)) {
        state.values = Json::object();
        if (!MoveAside(file, reason))
            return;
    }
    state.file = file;
}

// Writes nothing itself: while a file is attached, each change already tried to write when it was
// made.
void PlayerPrefs::Close() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    state.values = Json::object();
    state.file.reset();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store(key, Json(value));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Find<int>(key, IsStoredInt).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store(key, EncodeFloat(value));
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Find<float>(key, IsStoredFloat).value_or(defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store(key, Json(value));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Find<std::string>(key, IsString).value_or(defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    return state.values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    // Erasing a missing key returns 0, which saves a pointless rewrite of the file.
    if (state.values.erase(key) > 0)
        WriteFile(state);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    state.values = Json::object();
    WriteFile(state);
}

// Writes even when nothing has changed, so it can retry after a failed write.
void PlayerPrefs::Save() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    WriteFile(state);
}

}  // namespace Engine
