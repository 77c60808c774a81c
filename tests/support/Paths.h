#pragma once
// Where the tests find the sources, the build and their fixtures.
#include <filesystem>

namespace ZembrantTest {

std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();
std::filesystem::path FixturesDir();

}  // namespace ZembrantTest
