// zembrant-tablepacker --source <content/tables> --out <dir> --key-setting
// <BytesControllerSetting.json> [--catalogue <catalogue.json>] [--check-only]
#include <iostream>
#include <string>

#include "tools/tablepacker/TablePacker.h"

namespace {

// Returns 2, so a calling script can tell a bad command line from the 1 that stands for failed
// tables or an exception.
int Usage() {
    std::cerr << "usage: zembrant-tablepacker --source <folder> --out <folder> "
                 "--key-setting <BytesControllerSetting.json> [--catalogue <catalogue.json>] "
                 "[--check-only]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    TablePacker::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // A value flag in last place matches no branch and ends in the usage text, so argv is not
        // read past its end.
        bool hasValue = i + 1 < argc;
        if (argument == "--source" && hasValue) {
            // The value is taken unchecked: `--source --check-only` sets the folder to
            // "--check-only" and leaves CheckOnly false. A repeated flag overwrites the earlier
            // value.
            options.SourceDir = argv[++i];
        } else if (argument == "--out" && hasValue) {
            options.OutDir = argv[++i];
        } else if (argument == "--key-setting" && hasValue) {
            options.KeySetting = argv[++i];
        } else if (argument == "--catalogue" && hasValue) {
            options.Catalogue = argv[++i];
        } else if (argument == "--check-only") {
            options.CheckOnly = true;
        } else {
            return Usage();
        }
    }
    // An empty argument counts as missing; the catalogue stays optional.
    if (options.SourceDir.empty() || options.KeySetting.empty() ||
        (options.OutDir.empty() && !options.CheckOnly)) {
        return Usage();
    }
    try {
        return TablePacker::Run(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "zembrant-tablepacker: " << e.what() << "\n";
        return 1;
    }
}
