/*
 * Looks up a country code's name in the shared enumeration name table.
 */
#include "framework/localization/CountryCode.h"

std::string_view CountryCodeName(CountryCode code) {
    return Vexil::Util::DataControl::EnumName(code);
}
