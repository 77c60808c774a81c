#pragma once
// The values a mobile ads service hands its callers: errors, paid revenue,
// rewards, response information, banner sizes and initialisation status.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Ads {

struct AdError {
    int code = 0;
    std::string message;
    std::string domain;
    // "Code: 3, Message: No fill., Domain: local-ads"
    std::string ToString() const;
};

// How sure the service is of a paid value.
enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* PrecisionTypeName(PrecisionType precision);
std::optional<PrecisionType> PrecisionTypeFromName(const std::string& name);

// Revenue of one impression, in millionths of the currency unit.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// The ad network that actually served an advertisement.
struct AdapterResponseInfo {
    std::string adapterClassName;
    std::string adSourceId;
    std::string adSourceName;
};

struct ResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
    std::optional<AdapterResponseInfo> loadedAdapterResponseInfo;
    std::string ToString() const;
};

// Targeting and content options of a request; the game sends the default.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdSize {
    // A width of FULL_WIDTH asks for the width of the screen.
    static constexpr int FULL_WIDTH = -1;
    int width = 320;
    int height = 50;
    bool adaptive = false;
};

enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5
};

// Whether the user's consent to personalised advertising has been gathered.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ConsentStatusName(ConsentStatus status);
std::optional<ConsentStatus> ConsentStatusFromName(const std::string& name);

struct AdapterStatus {
    std::string adapterClassName;
    bool ready = false;
    std::string description;
};

struct InitializationStatus {
    ConsentStatus consent = ConsentStatus::Unknown;
    std::vector<AdapterStatus> adapters;
};

}  // namespace Engine::Ads
