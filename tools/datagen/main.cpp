// zembrant-datagen: the sheet-to-code generator on the command line.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/datagen/CodeGenerator.h"
#include "framework/datagen/VexilGoogleSheetImportConfig.h"

namespace {

using namespace Vexil::Util::DataControl;

// Printed exactly as it stands, line breaks included. The commands, options and exit statuses it
// lists are implemented in ParseOptions, Run and main, so a change there needs one here.
constexpr const char* HELP =
    R"(zembrant-datagen: writes row classes and the enumeration file from design sheets.

Usage:
  zembrant-datagen [options] class NAME SHEET.json
  zembrant-datagen [options] enums SHEET.json
  zembrant-datagen [options] export NAME EXPORT.json

  class   SHEET.json is one sheet as a JSON array of rows of cells: the first
          row holds the column names, the second the column types; column 1 is
          the ID. Writes NAMEData.h and NAMEData.cpp.
  enums   SHEET.json is the enumeration sheet: each row is an enumeration's
          name followed by its members. Writes the enumeration file (the
          setting EnumScriptFileName, "_Enum.h" by default).
  export  EXPORT.json is an exported table: an object whose property NAME
          holds the rows as objects. The column types come from
          FOLDER/JsonData/NAME_Types.json when it exists; otherwise every
          column is a string.

Everything is written to FOLDER/GeneratedScripts; the enumeration file there
tells the column types which enumerations exist, so write it first. Names
that are not identifiers and column types the tables cannot hold are refused
with the sheet, the column and the reason, and nothing is written. A row
class for the game goes into framework/data/rows/ and is listed in
framework/data/DataLoaderRegistry.cpp, which binds its table asset.

Options:
  --folder DIR      the data table folder (default: DataTableFolderPath of the
                    settings)
  --namespace NS    namespace of the generated code, as Vexil.Mendro (default:
                    CodeNamespace of the settings, Vexil.Util.DataControl)
  --settings FILE   the VexilGoogleSheetImportConfig settings, a JSON object
                    with the fields of that class; absent fields keep their
                    defaults
  --help            this text

The sheet service's credential:
  The settings field clientSecretJson is the PATH of the sheet importer's
  OAuth client file on your machine, never the credential itself. Keep that
  file outside the repository and outside content/resources, so it is never
  committed or built into the game. This program never reads it; the sheet
  importer reads it from that path when it runs.

Exit status: 0 when the files were written, 1 when the input was refused or a
file could not be written, 2 for a wrong command line.
)";

// The optionals tell an option that was not given from one given as empty text: --folder "" still
// overrides the folder of the settings, and Run then refuses it.
struct Options {
    std::string Command;
    std::vector<std::string> Arguments;
    std::optional<std::string> Folder;
    std::optional<std::string> Namespace;
    std::optional<std::string> Settings;
};

// Returns the exit status for a wrong command line, so that callers can report and return in one
// statement.
int Usage(const std::string& problem) {
    std::cerr << "zembrant-datagen: " << problem << "\nTry zembrant-datagen --help.\n";
    return 2;
}

// Returns the problem as text, or nullopt when the line is usable. Options may stand before,
// between or after the command and its arguments, because the first plain word becomes the command
// and later ones its arguments. On success the number of arguments fits the command, which Run
// relies on when it indexes them.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        bool hasValue = i + 1 < argc;
        if ((argument == "--folder" || argument == "--namespace" || argument == "--settings") &&
            hasValue) {
            // The next word is taken as the value whatever it looks like: "--folder --namespace"
            // sets the folder to "--namespace".
            std::string value = argv[++i];
            if (argument == "--folder")
                options.Folder = value;
            else if (argument == "--namespace")
                options.Namespace = value;
            else
                options.Settings = value;
        } else if (argument.rfind("--", 0) == 0) {
            return "unknown or incomplete option " + argument;
        } else if (options.Command.empty()) {
            options.Command = argument;
        } else {
            options.Arguments.push_back(argument);
        }
    }
    // The 2 also covers unknown commands, but those are refused before the count is compared.
    // "class Item" has one argument of two and is refused; "enums Sheet.json" passes.
    size_t wanted = options.Command == "enums" ? 1 : 2;
    if (options.Command != "class" && options.Command != "enums" && options.Command != "export")
        return options.Command.empty() ? "no command given" : "unknown command " + options.Command;
    if (options.Arguments.size() != wanted)
        return "the command " + options.Command + " takes " + std::to_string(wanted) + " argument" +
               (wanted == 1 ? "" : "s");
    return std::nullopt;
}

// Throws when the file cannot be read; main turns that into a message and exit status 1.
std::string ReadInput(const std::string& path) {
    auto text = Engine::Files::ReadText(path);
    if (!text)
        throw std::runtime_error("cannot read " + path);
    return *text;
}

Sheet ReadSheet(const std::string& path) {
    // Conversion to a Sheet happens inside the try as well, so a JSON exception raised there is
    // also reported with the path.
    try {
        return CodeGenerator::SheetFromJson(Engine::Json::parse(ReadInput(path)));
    } catch (const Engine::Json::exception& e) {
        throw std::runtime_error(path + " is not JSON: " + e.what());
    }
}

int Run(const Options& options) {
    // Stays null without --settings. The settings reference below then points to defaults, and
    // both are locals here, so the reference holds until Run returns.
    std::shared_ptr<const VexilGoogleSheetImportConfig> config;
    if (options.Settings)
        config = std::make_shared<VexilGoogleSheetImportConfig>(
            VexilGoogleSheetImportConfig::FromFile(*options.Settings));
    VexilGoogleSheetImportConfig defaults;
    const VexilGoogleSheetImportConfig& settings = config ? *config : defaults;
    // The command line comes first, then the settings file, then the defaults of the config class;
    // the namespace follows the same order.
    std::string folder = options.Folder.value_or(settings.DataTableFolderPath);
    std::string ns = options.Namespace.value_or(settings.CodeNamespace);
    // Can be tested only now, since the folder may come from the settings. It counts as a wrong
    // command line, so Run returns 2 here.
    if (folder.empty())
        return Usage("no data table folder: give --folder or DataTableFolderPath");
    // The generator is given a config in both cases, a default one when no settings file was
    // named.
    CodeGenerator generator(config ? config : std::make_shared<VexilGoogleSheetImportConfig>());
    if (options.Command == "enums") {
        // No result is tested here, so a failure changes the exit status only if it is thrown and
        // reaches main. The other two commands return a bool, which becomes 0 or 1.
        generator.GenerateEnumScript(ReadSheet(options.Arguments[0]), folder, ns);
        return 0;
    }
    const std::string& name = options.Arguments[0];
    if (options.Command == "class")
        return generator.GenerateClassScript(ReadSheet(options.Arguments[1]), name, folder, ns) ? 0
                                                                                                : 1;
    // Passes the raw text of the export and leaves the parsing to the generator, unlike the two
    // sheet commands, which go through ReadSheet.
    return generator.GenerateScriptFromJson(ReadInput(options.Arguments[1]), name, folder, ns) ? 0
                                                                                               : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Looks for --help before parsing, so it works beside an otherwise wrong command line, and
    // even where it stands as the value of an option.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help") {
            std::cout << HELP;
            return 0;
        }
    }
    Options options;
    if (auto problem = ParseOptions(argc, argv, options))
        return Usage(*problem);
    // Settings, input and generator errors that are thrown as std::exception end here as one line
    // on stderr and exit status 1.
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::cerr << "zembrant-datagen: " << e.what() << "\n";
        return 1;
    }
}
