#pragma once
// One growth-log record and its device block, written as the log service
// reads them: keys in declaration order, absent members left out.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/growthlog/GrowthEventParmsBuilder.h"
#include "services/growthlog/UserProperty.h"

namespace VexilFramework::Analytics {

struct SystemInfo {
    std::string SessionID;  // the device id, "_" and the Unix time in ms when built
    std::optional<std::string> Adid;
    std::optional<std::string> Idfa;
    std::string OS = "Android";
    std::string DeviceID;
    std::string ClientVersion;
    std::string PhoneModel;
    std::string Country;

    std::string ToJsonText() const;
};

struct LogContent {
    std::string ProjectCode;
    std::string Userid;
    std::string EventName;
    std::chrono::system_clock::time_point Timestamp;
    std::shared_ptr<const UserProperty> UserProperties;
    std::optional<GrowthEventParams> EventParams;
    std::shared_ptr<const ::VexilFramework::Analytics::SystemInfo> SystemInfo;

    std::string ToJsonText() const;
    // The same with the device block given as text already, as a client that
    // writes many records with one block does.
    std::string ToJsonText(std::string_view systemInfoText) const;
};

// Appends the text as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

// The record's text with the identifiers that tell a person apart ("Userid",
// "DeviceID", "SessionID", "Adid", "Idfa") cut to their first characters, as
// a development build logs it. Text that is not a record comes back as a
// placeholder rather than unmasked.
std::string MaskIdentifiers(std::string_view recordJson);

}  // namespace VexilFramework::Analytics
