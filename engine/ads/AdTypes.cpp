/*
 * Converts the ads value types to text and enum names back to values. Each enum has one array of
 * names indexed by its numeric value, and both directions read that same array, so they cannot
 * disagree. An unrecognised name comes back as an empty optional, while the ToString methods build
 * one-line descriptions.
 */
#include "engine/ads/AdTypes.h"

#include <array>
#include <string_view>

namespace Engine::Ads {
namespace {

// The order must follow the enumerators' numbers: Precise is 3, so its name is the fourth entry.
constexpr std::array<std::string_view, 4> PRECISION_NAMES{"Unknown", "Estimated",
                                                          "PublisherProvided", "Precise"};
constexpr std::array<std::string_view, 4> CONSENT_NAMES{"Unknown", "NotRequired", "Required",
                                                        "Obtained"};

// Matches the whole name, case included, and casts the index found. "Required" sits at index 2 of
// CONSENT_NAMES and gives ConsentStatus::Required; "required" gives nullopt.
template <class E, size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, const std::string& name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

// Returning data() as a C string works because each view covers an entire literal, terminator
// included. A value outside 0 to 3 makes at() throw std::out_of_range.
const char* PrecisionTypeName(PrecisionType precision) {
    return PRECISION_NAMES.at(static_cast<size_t>(precision)).data();
}

std::optional<PrecisionType> PrecisionTypeFromName(const std::string& name) {
    return FromName<PrecisionType>(PRECISION_NAMES, name);
}

const char* ConsentStatusName(ConsentStatus status) {
    return CONSENT_NAMES.at(static_cast<size_t>(status)).data();
}

std::optional<ConsentStatus> ConsentStatusFromName(const std::string& name) {
    return FromName<ConsentStatus>(CONSENT_NAMES, name);
}

std::string ResponseInfo::ToString() const {
    std::string text = "{ \"Response ID\": " + Quoted(responseId) +
                       ", \"Mediation Adapter Class Name\": " + Quoted(mediationAdapterClassName);
    // The nested block appears only if an adapter is recorded; the outer brace is closed after it
    // either way.
    if (loadedAdapterResponseInfo) {
        text += ", \"Loaded Adapter Response\": { \"Adapter\": " +
                Quoted(loadedAdapterResponseInfo->adapterClassName) +
                ", \"Ad Source ID\": " + Quoted(loadedAdapterResponseInfo->adSourceId) +
                ", \"Ad Source Name\": " + Quoted(loadedAdapterResponseInfo->adSourceName) + " }";
    }
    return text + " }";
}

}  // namespace Engine::Ads
