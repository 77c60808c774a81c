#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// Every failure to load from the catalogue: an unknown key, a missing file, a
// file of the wrong kind or with bad content. The message names the key.
class AssetLoadError : public std::runtime_error {
public:
    AssetLoadError(std::string key, const std::string& message)
        : std::runtime_error(message), _key(std::move(key)) {}
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}  // namespace Engine
