#include "support/Paths.h"

// Only this file is compiled with the folders' paths, so that every other
// test source compiles the same in any clone and a compiler cache shared
// between clones serves it.
namespace ZembrantTest {

std::filesystem::path SourceDir() {
    return ZEMBRANT_SOURCE_DIR;
}
std::filesystem::path BinaryDir() {
    return ZEMBRANT_BINARY_DIR;
}
std::filesystem::path FixturesDir() {
    return ZEMBRANT_FIXTURES_DIR;
}

}  // namespace ZembrantTest
