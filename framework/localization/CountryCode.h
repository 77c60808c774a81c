#pragma once
// Languages and markets by two-letter country code.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/data/EnumNames.h"

enum class CountryCode : int32_t {
    US = 0,
    KR = 1,
    JP = 2,
    CN = 3,
    TW = 4,
    DE = 5,
    FR = 6,
    ES = 7,
    IT = 8,
    PT = 9,
    RU = 10,
    AR = 11,
    BR = 12,
    CH = 13,
    AT = 14,
    SE = 15,
    NO = 16,
    DK = 17,
    FI = 18,
    PL = 19,
    TR = 20,
    GR = 21,
    IL = 22,
    SA = 23,
    EG = 24,
    AE = 25,
    IN = 26,
    ID = 27,
    MY = 28,
    TH = 29,
    VN = 30,
    PH = 31,
    Unknown = 32,
};

namespace Vexil::Util::DataControl {

template <>
struct EnumNameTable<CountryCode> {
    static constexpr std::string_view TYPE_NAME = "CountryCode";
    static constexpr std::array<std::string_view, 33> NAMES{
        "US", "KR", "JP", "CN", "TW", "DE", "FR", "ES", "IT", "PT", "RU",
        "AR", "BR", "CH", "AT", "SE", "NO", "DK", "FI", "PL", "TR", "GR",
        "IL", "SA", "EG", "AE", "IN", "ID", "MY", "TH", "VN", "PH", "Unknown"};
};

}  // namespace Vexil::Util::DataControl

// The enumeration name of a code ("KR", "Unknown"); the number for a value
// that names no code.
std::string_view CountryCodeName(CountryCode code);
