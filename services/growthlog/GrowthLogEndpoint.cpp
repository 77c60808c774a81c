/*
 * Decides whether a configured host and token can be used, and builds the log address from the
 * host. IsValidHost splits off an optional port, then tries the rest as an IPv6 address when it is
 * bracketed, otherwise as an IPv4 address or a dotted name. Url goes through the same check, so it
 * builds no address from a refused host. The checks work on the text alone: no name is looked up
 * and no state is kept.
 */
#include "services/growthlog/GrowthLogEndpoint.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace VexilFramework::Analytics {
namespace {

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

bool IsValidPort(std::string_view port) {
    // The length cap comes before std::stoi, so the conversion cannot overflow: 99999 is converted
    // and then fails the range, while 100000 is refused unconverted.
    if (!IsDigits(port) || port.size() > 5 || port.front() == '0')
        return false;
    int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

bool IsValidLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
        return false;
    return std::all_of(label.begin(), label.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
}

bool IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 253)
        return false;
    std::string_view last;
    size_t start = 0;
    for (;;) {
        size_t dot = name.find('.', start);
        std::string_view label = name.substr(start, dot - start);
        if (!IsValidLabel(label))
            return false;
        last = label;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    // An all-digit last label would make a malformed address pass as a name.
    return !IsDigits(last);
}

bool IsAddress(std::string_view text, int family) {
    // Sixteen bytes hold an IPv6 address, the larger of the two forms inet_pton writes here.
    unsigned char buffer[16];
    return inet_pton(family, std::string(text).c_str(), buffer) == 1;
}

}  // namespace

bool GrowthLogEndpoint::IsValidHost(std::string_view host) {
    std::string_view name = host;
    if (!host.empty() && host.front() == '[') {
        size_t close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && (rest.front() != ':' || !IsValidPort(rest.substr(1))))
            return false;
        return IsAddress(host.substr(1, close - 1), AF_INET6);
    }
    // An IPv6 address without brackets is refused here: in 2001:db8::1 the text after the first
    // colon is db8::1, which is no port.
    size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
        if (!IsValidPort(host.substr(colon + 1)))
            return false;
        name = host.substr(0, colon);
    }
    return IsAddress(name, AF_INET) || IsValidName(name);
}

std::optional<std::string> GrowthLogEndpoint::Url(std::string_view host) {
    if (!IsValidHost(host))
        return std::nullopt;
    return "https://" + std::string(host) + PATH;
}

bool GrowthLogEndpoint::IsValidToken(std::string_view token) {
    // Bytes from 0x80 up fail whether char is signed or not, being either negative or above the
    // limit.
    return !token.empty() &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace VexilFramework::Analytics
