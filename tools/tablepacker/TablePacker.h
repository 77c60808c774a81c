#pragma once
// Checks every readable table source and writes the encrypted table assets.
#include <filesystem>
#include <iosfwd>

namespace TablePacker {

struct Options {
    std::filesystem::path SourceDir;   // content/tables
    std::filesystem::path OutDir;      // where <Asset>.bytes are written
    std::filesystem::path KeySetting;  // the BytesControllerSetting.json of the build
    std::filesystem::path Catalogue;   // content/catalogue.json; empty: no catalogue checks
    bool CheckOnly = false;            // check, write nothing
};

// 0 when every table passed and was written; 1 otherwise, with every problem
// written to `errors`, one per line.
int Run(const Options& options, std::ostream& out, std::ostream& errors);

}  // namespace TablePacker
