#pragma once
// Where the growth log posts: "https://<host>/log/composite". The host comes
// from the build, so it is checked before anything is sent to it: a host
// name or an address, with an optional port, and nothing else.
#include <optional>
#include <string>
#include <string_view>

namespace VexilFramework::Analytics {

class GrowthLogEndpoint {
public:
    static constexpr const char* PATH = "/log/composite";

    // "logs.example.com", "10.0.0.2:8443", "[2001:db8::1]:443".
    static bool IsValidHost(std::string_view host);
    // The address of the log service, or nothing for a host that is refused.
    static std::optional<std::string> Url(std::string_view host);
    // Visible ASCII only: a token that could break the header is refused.
    static bool IsValidToken(std::string_view token);
};

}  // namespace VexilFramework::Analytics
