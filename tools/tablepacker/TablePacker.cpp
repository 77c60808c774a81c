/*
 * Turns a folder of JSON table sources into packed .bytes assets, and writes them only when the
 * whole set has passed its checks. Run goes through the key setting, the sources one by one, a
 * trial load, the checks between tables and, if asked, those against the catalogue, and writes
 * last. The steps before the writing add to one Problems list; at three points Run stops if
 * something was found, prints the list through Report and returns 1. The parsed documents travel
 * in one vector from reading through loading to writing.
 */
#include "tools/tablepacker/TablePacker.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "framework/data/BytesController.h"
#include "framework/data/DataLoader.h"
#include "tools/tablepacker/CatalogueChecks.h"
#include "tools/tablepacker/ReferenceChecks.h"
#include "tools/tablepacker/SourceChecks.h"

namespace TablePacker {
namespace {

namespace fs = std::filesystem;
using Vexil::Util::DataControl::BytesController;
using Vexil::Util::DataControl::DataLoader;

bool UseKeySetting(const fs::path& setting, Problems& problems) {
    std::string shown = setting.string();
    if (setting.filename() != std::string(BytesController::SETTING_NAME) + ".json") {
        problems.Add({shown,
                      std::nullopt,
                      {},
                      {},
                      "the key setting must be named " +
                          std::string(BytesController::SETTING_NAME) +
                          ".json, as the game loads it"});
        return false;
    }
    if (!fs::is_regular_file(setting)) {
        problems.Add({shown, std::nullopt, {}, {}, "the key setting does not exist"});
        return false;
    }
    // The order matters: the resource root is set to the setting's folder and the key held so far
    // is reset before KEYS() is asked. An empty result is reported as a setting of the wrong form.
    Engine::Resources::SetRoots({setting.parent_path()});
    BytesController::ResetKey();
    if (BytesController::KEYS().empty()) {
        problems.Add({shown, std::nullopt, {}, {}, "expected {\"Key\": \"<32 hex digits>\"}"});
        return false;
    }
    return true;
}

// Looks at the folder itself, not at subfolders. With the error code, a folder that cannot be
// opened gives an empty list instead of an exception. Sorting makes the order of messages
// independent of the order in which the file system lists the files.
std::vector<fs::path> SourceFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Returns only the tables that passed CheckSource. A bad file is reported and skipped, so that the
// others are still checked in the same run.
std::vector<SourceTable> ReadSources(const Options& options, Problems& problems) {
    std::vector<SourceTable> tables;
    if (!fs::is_directory(options.SourceDir)) {
        problems.Add(
            {options.SourceDir.string(), std::nullopt, {}, {}, "the source folder does not exist"});
        return tables;
    }
    for (const fs::path& file : SourceFiles(options.SourceDir)) {
        SourceTable table;
        table.File = file.string();
        table.RowClass = DataLoader::FindRowClass(file.stem().string());
        if (table.RowClass == nullptr) {
            problems.Add({table.File,
                          std::nullopt,
                          {},
                          {},
                          "no row class has the asset name \"" + file.stem().string() + "\""});
            continue;
        }
        auto text = Engine::Files::ReadText(file);
        if (!text) {
            problems.Add({table.File, std::nullopt, {}, {}, "cannot be read"});
            continue;
        }
        if (CheckSource(table, *text, problems))
            tables.push_back(std::move(table));
    }
    return tables;
}

// The opposite of the lookup in ReadSources: that one finds files without a row class, this one
// row classes without a file.
void RequireEverySource(const Options& options, Problems& problems) {
    for (const auto& rowClass : DataLoader::Registry()) {
        fs::path expected = options.SourceDir / (rowClass.AssetName + ".json");
        if (!fs::is_regular_file(expected)) {
            problems.Add({expected.string(),
                          std::nullopt,
                          {},
                          {},
                          "missing: every row class needs its table source"});
        }
    }
}

void LoadTables(const std::vector<SourceTable>& tables, Problems& problems) {
    Engine::LogCapture log;
    for (const SourceTable& table : tables) {
        // The same dump is packed by WriteAssets, so the text tried here is the text that gets
        // written.
        std::string text = table.Document.dump();
        table.RowClass->Load(std::vector<uint8_t>(text.begin(), text.end()));
        for (const std::string& line : log.Texts(Engine::LogLevel::Error)) {
            problems.Add({table.File, std::nullopt, {}, {}, "the game cannot load it: " + line});
        }
        // Without this, the errors of one table would be reported again under the file of the
        // next.
        log.Clear();
    }
}

// A folder that cannot be created throws instead of adding a Problem, since the sources are not at
// fault.
void WriteAssets(const std::vector<SourceTable>& tables, const fs::path& outDir) {
    if (!Engine::Files::EnsureDirectory(outDir)) {
        throw std::runtime_error("Cannot create the output folder " + outDir.string());
    }
    for (const SourceTable& table : tables) {
        BytesController::CompressFile(outDir / (table.RowClass->AssetName + ".bytes"),
                                      table.Document.dump());
    }
}

int Report(const Problems& problems, std::ostream& errors) {
    for (const Problem& problem : problems.All())
        errors << problem.Text() << "\n";
    errors << problems.Count() << " problem" << (problems.Count() == 1 ? "" : "s")
           << " in the table sources; no table was written.\n";
    return 1;
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& errors) {
    Problems problems;
    if (!UseKeySetting(options.KeySetting, problems))
        return Report(problems, errors);
    std::vector<SourceTable> tables = ReadSources(options, problems);
    RequireEverySource(options, problems);
    // Loading and the checks between tables need the full set; with a table missing, its absence
    // would show up again as many missing rows.
    if (!problems.Empty())
        return Report(problems, errors);

    LoadTables(tables, problems);
    std::map<std::string, std::string> fileOfAsset;
    for (const SourceTable& table : tables)
        fileOfAsset[table.RowClass->AssetName] = table.File;
    CheckReferences(fileOfAsset, problems);
    if (!options.Catalogue.empty())
        CheckCatalogue(options.Catalogue, fileOfAsset, problems);
    // The last gate before writing, so a single problem in one table keeps all of them from being
    // written.
    if (!problems.Empty())
        return Report(problems, errors);

    // A check-only run ends here with 0 and prints nothing.
    if (!options.CheckOnly) {
        WriteAssets(tables, options.OutDir);
        out << "Packed " << tables.size() << " tables into " << options.OutDir.string() << "\n";
    }
    return 0;
}

}  // namespace TablePacker
