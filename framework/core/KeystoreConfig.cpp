/*
 * Fills the config from JSON; a missing key gives an empty string.
 */
#include "framework/core/KeystoreConfig.h"

void from_json(const Engine::Json& json, KeystoreConfig& config) {
    config.keyStoreFile = json.value("keyStoreFile", std::string());
    config.keyAliasName = json.value("keyAliasName", std::string());
}
