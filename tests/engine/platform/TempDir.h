/*
 * Makes a uniquely named folder on construction, hands out paths inside it and deletes it on
 * destruction.
 */
#pragma once
// A fresh folder per test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace PlatformTests {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrant-test-XXXXXX");
        // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer
        // ending in a null byte.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) != nullptr)
            _path = buffer.data();
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would share the folder and delete it while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so sorting makes results comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _path;
};

}  // namespace PlatformTests
