#pragma once
// Names the keystore file and key alias that a signed build uses; read by
// build tools only.
#include <string>

#include "engine/assets/SettingsAsset.h"
#include "engine/platform/Json.h"

class KeystoreConfig : public Engine::SettingsAsset {
public:
    std::string keyStoreFile;
    std::string keyAliasName;
};

void from_json(const Engine::Json& json, KeystoreConfig& config);
