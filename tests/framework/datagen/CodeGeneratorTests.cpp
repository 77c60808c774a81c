// The sheet-to-code generator: the files it writes for a few small sheets
// (compared with golden copies), the numbered column groups, and what it
// refuses to turn into code.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "framework/datagen/CodeGenerator.h"
#include "framework/datagen/GenerationRefused.h"
#include "framework/datagen/ScriptFileGenerator.h"
#include "tests/framework/datagen/DatagenTestSupport.h"

namespace {

using namespace DatagenTests;
using namespace Vexil::Util::DataControl;

// Adds the steps these tests share: generating a class from a fixture sheet, comparing its header
// and source with the golden copies, and running the JSON export path.
class CodeGeneratorTest : public DatagenTest {
protected:
    // A failed ASSERT leaves only this helper, so the calling test goes on to its comparisons and
    // reports those too.
    void GenerateClass(const std::string& sheet, const std::string& ns = "Vexil.Mendro") {
        ASSERT_TRUE(Generator().GenerateClassScript(FixtureSheet(sheet), sheet, Folder(), ns));
    }

    void ExpectClassGolden(const std::string& className) {
        ExpectGolden(Output(className + ".h"), className + ".h");
        ExpectGolden(Output(className + ".cpp"), className + ".cpp");
    }

    // The types file must be in JsonData under the output folder before FromExport runs. copy_file
    // fails on an existing target, so copy a given name once per test.
    void CopyTypesFile(const std::string& name) {
        fs::create_directories(fs::path(Folder()) / "JsonData");
        fs::copy_file(Fixtures() / "JsonData" / (name + "_Types.json"),
                      fs::path(Folder()) / "JsonData" / (name + "_Types.json"));
    }

    // Hands back the generator's result instead of asserting on it, so the test can stop with its
    // own ASSERT before it compares any files.
    bool FromExport(const std::string& name) {
        return Generator().GenerateScriptFromJson(
            ReadFile(Fixtures() / "exports" / (name + ".json")), name, Folder(), "Vexil.Mendro");
    }
};

// The generator logs the full path of the file it wrote, so the expected line is built from
// Output.
TEST_F(CodeGeneratorTest, EnumerationSheetGivesTheEnumerationFile) {
    WriteEnumFile();
    ExpectGolden(Output("_Enum.h"), "_Enum.h");
    EXPECT_TRUE(Log().Contains("스크립트 파일 생성 완료: " + Output("_Enum.h").string()));
}

TEST_F(CodeGeneratorTest, SheetsGiveTheirRowClasses) {
    WriteEnumFile();
    for (const char* sheet : {"Stage", "ProbeReward", "ProbeUnit", "ProbeRound"}) {
        SCOPED_TRACE(sheet);
        GenerateClass(sheet);
        ExpectClassGolden(std::string(sheet) + "Data");
    }
}

// Ties the generator to the checked-in rows. The comparison is exact, whitespace included, so a
// change to the generated form fails here until StageData.h and StageData.cpp in
// framework/data/rows have the same text below the notice.
TEST_F(CodeGeneratorTest, AGeneratedRowClassHasTheFormOfTheGameRows) {
    // The game's own StageData is what its sheet generates, but for the
    // notice at the top.
    WriteEnumFile();
    GenerateClass("Stage");
    std::string notice = std::string(ScriptFileGenerator::AUTO_GENERATED_MESSAGE) + "\n\n";
    for (const char* file : {"StageData.h", "StageData.cpp"}) {
        EXPECT_EQ(ReadFile(Output(file)),
                  notice + ReadFile(ZembrantTest::SourceDir() / "framework/data/rows" / file))
            << file;
    }
}

TEST_F(CodeGeneratorTest, ExportWithTypesFileGivesTypedFields) {
    WriteEnumFile();
    CopyTypesFile("ProbeHero");
    ASSERT_TRUE(FromExport("ProbeHero"));
    ExpectClassGolden("ProbeHeroData");
}

// ProbeConfig has no types file copied beside it, and generation still succeeds; the missing file
// is not an error.
TEST_F(CodeGeneratorTest, ExportWithoutTypesFileGivesTextFieldsAndAStringId) {
    ASSERT_TRUE(FromExport("ProbeConfig"));
    ExpectClassGolden("ProbeConfigData");
}

// Letter case does not matter for int, since INT gives the same base, but Int32 is not taken as a
// synonym and falls to the string base. The searched text ends in a blank and a brace, so that
// BaseDatatable does not also match inside BaseDatatableStringID.
TEST_F(CodeGeneratorTest, TheIdColumnTypeChoosesTheBase) {
    const std::pair<const char*, const char*> cases[] = {
        {"int", "BaseDatatable {"},
        {"INT", "BaseDatatable {"},
        {"Int32", "BaseDatatableStringID {"},
        {"string", "BaseDatatableStringID {"},
    };
    for (const auto& [type, base] : cases) {
        Sheet sheet{{"ID", "name"}, {type, "string"}};
        ASSERT_TRUE(Generator().GenerateClassScript(sheet, "Probe", Folder(), "Vexil.Mendro"));
        EXPECT_NE(ReadFile(Output("ProbeData.h")).find(base), std::string::npos) << type;
    }
}

// A group is a run of columns with the same prefix and a trailing number, and its type is that of
// the last column in the run. In the first case reward1 to reward3 have the types int, int and
// float, which gives reward:float:3. In the third, a1 is int and a2 is bool, so the group is
// a:bool:2 although two other columns lie between them. In the last, the underscore stays in the
// prefix hp_, and the plain hp column is not counted.
TEST_F(CodeGeneratorTest, NumberedColumnsFormGroupsInColumnOrder) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> types;
        std::vector<std::string> groups;  // "name:type:count"
    };
    const Case cases[] = {
        {{"ID", "reward1", "reward2", "reward3", "ratio"},
         {"int", "int", "int", "float", "float"},
         {"reward:float:3"}},
        // A single numbered column is no group.
        {{"ID", "reward1", "ratio"}, {"int", "int", "float"}, {}},
        // Columns without a prefix or with a hyphen neither count nor end a run.
        {{"ID", "a1", "7", "a-note", "a2", "b1", "b2"},
         {"int", "int", "x", "x", "bool", "string", "string"},
         {"a:bool:2", "b:string:2"}},
        {{"ID", "hp_1", "hp_2", "hp"}, {"int", "int", "int", "int"}, {"hp_:int:2"}},
    };
    for (const auto& c : cases) {
        // Each group is flattened to one string, so a single vector comparison checks names,
        // types, counts and order, and a failure prints them readably.
        std::vector<std::string> found;
        for (const auto& group : Generator().FindColCount(c.names, c.types, Folder()))
            found.push_back(group.Name + ":" + group.Type + ":" + std::to_string(group.Count));
        EXPECT_EQ(found, c.groups) << c.names[1];
    }
}

// The words EnumArray and Enum do not reach the groups: both end up with an enumeration name as
// their type. The enumeration file is written first because the lookup is given the same folder.
TEST_F(CodeGeneratorTest, EnumerationGroupsTakeTheAnalysedTypeOrTheirName) {
    WriteEnumFile();
    auto groups = Generator().FindColCount(
        {"ID", "EUnit1", "EUnit2", "x", "ECurrency1", "ECurrency2"},
        {"int", "EnumArray", "EnumArray", "int", "Enum", "Enum"}, Folder());
    // The size is asserted, not just expected, because the lines below index into the vector.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Type, "EUnit");
    EXPECT_EQ(groups[1].Type, "ECurrency");
    EXPECT_TRUE(Log().Contains("FindColCount - Enum 타입 감지: EUnit, 원본 타입: EnumArray"));
    EXPECT_TRUE(Log().Contains("FindColCount - 최종 타입: EUnit"));
}

// Three names against two types is answered with an empty result and one logged error, not an
// exception. Comparing the whole list of error texts also proves that nothing else was logged as
// an error.
TEST_F(CodeGeneratorTest, NameAndTypeRowsOfDifferentLengthGiveNoGroups) {
    EXPECT_TRUE(Generator().FindColCount({"ID", "a1", "a2"}, {"int", "int"}, Folder()).empty());
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error), std::vector<std::string>{"Invalid data."});
}

TEST_F(CodeGeneratorTest, ColumnsWithAHyphenOrNoNameGiveNoField) {
    Sheet sheet{{"ID", "name", "design-note", "", "hp"}, {"int", "string", "string", "int", "int"}};
    ASSERT_TRUE(Generator().GenerateClassScript(sheet, "Probe", Folder(), "Vexil.Mendro"));
    std::string header = ReadFile(Output("ProbeData.h"));
    // The searched text runs from name straight to hp and on to a blank line. It would not match
    // if the hyphenated or the unnamed column had left a field between them, or if another field
    // followed hp.
    EXPECT_NE(header.find("    std::string name;\n    int32_t hp = 0;\n\n"), std::string::npos);
    EXPECT_EQ(header.find("design"), std::string::npos);
}

// Too few rows is a fault of the caller and throws invalid_argument, for class sheets and for an
// empty enumeration sheet alike. The check precedes any output, so not even the GeneratedScripts
// folder exists afterwards.
TEST_F(CodeGeneratorTest, ASheetOfFewerThanTwoRowsIsInvalid) {
    try {
        Generator().GenerateClassScript({{"ID"}}, "Probe", Folder(), "Vexil.Mendro");
        FAIL() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid sheet data.");
    }
    EXPECT_THROW(Generator().GenerateEnumScript({}, Folder(), "Vexil.Mendro"),
                 std::invalid_argument);
    EXPECT_TRUE(NothingWritten());
}

// The sheet has its two rows, so it passes the row count check; an empty type row is then reported
// by a false result and a log line instead of an exception.
TEST_F(CodeGeneratorTest, AnEmptyTypeRowWritesNothing) {
    EXPECT_FALSE(
        Generator().GenerateClassScript({{"ID", "name"}, {}}, "Probe", Folder(), "Vexil.Mendro"));
    EXPECT_TRUE(Log().Contains("No field type found."));
    EXPECT_TRUE(NothingWritten());
}

// One sheet that must be refused, with the arguments it is generated with. The column is empty
// where the refusal concerns the sheet name or the namespace and no column is to blame.
struct RefusalCase {
    const char* what;
    Sheet sheet;
    const char* sheetName;
    const char* ns;
    const char* column;  // named in the refusal
};

TEST_F(CodeGeneratorTest, TextThatCannotBecomeCodeIsRefusedBeforeAnythingIsWritten) {
    WriteEnumFile();
    // Deleting the file leaves GeneratedScripts in place but empty. The loop can therefore check
    // the folder with is_empty, where NothingWritten would fail because the folder exists.
    fs::remove_all(fs::path(Folder()) / "GeneratedScripts" / "_Enum.h");
    // The last field is what the refusal must report as its column. For a numbered group that is
    // the shared prefix: w1 and w2 of type int[] are reported as w, and EUnit1 and EUnit2 as
    // EUnit.
    const RefusalCase cases[] = {
        {"blank in a name",
         {{"ID", "wave ids"}, {"int", "int[]"}},
         "Probe",
         "Vexil.Mendro",
         "wave ids"},
        {"code in a name",
         {{"ID", "x;system(\"rm\")"}, {"int", "int"}},
         "Probe",
         "Vexil.Mendro",
         "x;system(\"rm\")"},
        {"keyword", {{"ID", "class"}, {"int", "int"}}, "Probe", "Vexil.Mendro", "class"},
        {"reserved", {{"ID", "__x"}, {"int", "int"}}, "Probe", "Vexil.Mendro", "__x"},
        {"unknown type", {{"ID", "pos"}, {"int", "Vector3"}}, "Probe", "Vexil.Mendro", "pos"},
        {"code in a type", {{"ID", "hp"}, {"int", "int; int y"}}, "Probe", "Vexil.Mendro", "hp"},
        {"type rows cannot hold", {{"ID", "big"}, {"int", "long"}}, "Probe", "Vexil.Mendro", "big"},
        {"no converter", {{"ID", "big"}, {"int", "long[]"}}, "Probe", "Vexil.Mendro", "big"},
        {"list of a non-type",
         {{"ID", "Reward0"}, {"int", "int"}},
         "Probe",
         "Vexil.Mendro",
         "Reward0"},
        {"group of arrays",
         {{"ID", "w1", "w2"}, {"int", "int[]", "int[]"}},
         "Probe",
         "Vexil.Mendro",
         "w"},
        {"group of enums",
         {{"ID", "EUnit1", "EUnit2"}, {"int", "EnumArray", "EnumArray"}},
         "Probe",
         "Vexil.Mendro",
         "EUnit"},
        {"path in the sheet name", {{"ID", "hp"}, {"int", "int"}}, "../Probe", "Vexil.Mendro", ""},
        {"separator in the sheet name", {{"ID", "hp"}, {"int", "int"}}, "a/b", "Vexil.Mendro", ""},
        {"bad namespace", {{"ID", "hp"}, {"int", "int"}}, "Probe", "Vexil.;Mendro", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Generator().GenerateClassScript(c.sheet, c.sheetName, Folder(), c.ns);
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "not refused";
        } catch (const GenerationRefused& e) {
            EXPECT_EQ(e.Sheet(), c.sheetName);
            EXPECT_EQ(e.Column(), c.column);
            EXPECT_FALSE(e.Reason().empty());
            // rfind with start position 0 can match only at the beginning, so this checks that the
            // message starts with the sheet.
            EXPECT_EQ(std::string(e.what()).rfind("Sheet \"", 0), 0u) << e.what();
        }
        EXPECT_TRUE(fs::is_empty(fs::path(Folder()) / "GeneratedScripts"));
    }
}

// In an enumeration sheet a row is one enumeration: its first cell is the name and the rest are
// members. The refusal names the enumeration even if a member is at fault, so Bow Hunter, delete
// and the empty cell before Slinger are all reported as EUnit. The sheet is reported as _Enum.
TEST_F(CodeGeneratorTest, EnumerationSheetNamesAndMembersMustBeIdentifiers) {
    const std::pair<Sheet, const char*> cases[] = {
        {{{"EUnit", "None"}, {"E Unit", "A"}}, "E Unit"},
        {{{"EUnit", "None", "Bow Hunter"}, {"EClass"}}, "EUnit"},
        {{{"EUnit", "None", "", "Slinger"}, {"EClass"}}, "EUnit"},
        {{{"EUnit", "delete"}, {"EClass"}}, "EUnit"},
    };
    for (const auto& [sheet, column] : cases) {
        try {
            Generator().GenerateEnumScript(sheet, Folder(), "Vexil.Mendro");
            ADD_FAILURE() << "not refused: " << column;
        } catch (const GenerationRefused& e) {
            EXPECT_EQ(e.Sheet(), "_Enum");
            EXPECT_EQ(e.Column(), column);
        }
    }
    EXPECT_TRUE(NothingWritten());
}

TEST_F(CodeGeneratorTest, EnumerationFileNameOutsideTheFolderIsRefused) {
    // The file name comes from the settings, so this test builds its own generator; the fixture's
    // generator has default settings.
    auto config = std::make_shared<VexilGoogleSheetImportConfig>();
    config->EnumScriptFileName = "../../escaped.h";
    CodeGenerator generator(config);
    EXPECT_THROW(generator.GenerateEnumScript({{"EUnit", "None"}, {}}, Folder(), "Vexil.Mendro"),
                 std::runtime_error);
    EXPECT_TRUE(NothingWritten());
    EXPECT_FALSE(fs::exists(fs::path(Folder()).parent_path().parent_path() / "escaped.h"));
}

// The export path turns its failures into a false result and a single error line, unlike
// GenerateClassScript, which throws. The cases are text that is not JSON, an object without the
// table's key, a table with no rows, a column name with a blank, and a table name that is a path.
TEST_F(CodeGeneratorTest, ExportFailuresAreLoggedAndWriteNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "ProbeHero"},
        {R"({"Other": []})", "ProbeHero"},
        {R"({"ProbeHero": []})", "ProbeHero"},
        {R"({"ProbeHero": [{"ID": 1, "bad name": 2}]})", "ProbeHero"},
        {R"({"../x": [{"ID": 1}]})", "../x"},
    };
    for (const auto& [json, name] : cases) {
        // The capture keeps earlier lines, so it is cleared for each case; otherwise the count of
        // one below would fail from the second case on.
        Log().Clear();
        EXPECT_FALSE(Generator().GenerateScriptFromJson(json, name, Folder(), "Vexil.Mendro"));
        auto errors = Log().Texts(Engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << json;
        EXPECT_EQ(
            errors[0].rfind(std::string("JSON에서 스크립트 생성 실패 (파일: ") + name + "): ", 0),
            0u)
            << errors[0];
    }
    EXPECT_TRUE(NothingWritten());
    // Nothing at all happens for empty arguments.
    EXPECT_FALSE(Generator().GenerateScriptFromJson("", "ProbeHero", Folder(), "Vexil.Mendro"));
    EXPECT_FALSE(Generator().GenerateScriptFromJson("{}", "", Folder(), "Vexil.Mendro"));
    EXPECT_FALSE(Generator().GenerateScriptFromJson("{}", "ProbeHero", "", "Vexil.Mendro"));
}

TEST_F(CodeGeneratorTest, WritingFailuresAreLoggedAndPassedOn) {
    // A file where the output folder should be.
    ASSERT_TRUE(Engine::Files::WriteAtomic(fs::path(Folder()) / "GeneratedScripts", "x", false));
    EXPECT_THROW(Generator().GenerateClassScript({{"ID", "hp"}, {"int", "int"}}, "Probe", Folder(),
                                                 "Vexil.Mendro"),
                 std::runtime_error);
    // The exception does not replace the log line: the failure is logged first and still reaches
    // the caller.
    EXPECT_TRUE(Log().ContainsSubstring("스크립트 파일 생성 실패: "));
}

TEST_F(CodeGeneratorTest, SettingsFileKeepsOnlyThePathOfTheCredential) {
    fs::path settings = fs::path(Folder()) / "settings.json";
    ASSERT_TRUE(Engine::Files::WriteAtomic(
        settings, R"({"clientSecretJson": "/home/dev/.config/sheets/client.json",
                      "EnumScriptFileName": "TableEnums.h", "DataStartRowOffset": 3})",
        false));
    auto config = VexilGoogleSheetImportConfig::FromFile(settings.string());
    EXPECT_EQ(config.clientSecretJson, "/home/dev/.config/sheets/client.json");
    EXPECT_EQ(config.EnumScriptFileName, "TableEnums.h");
    EXPECT_EQ(config.DataStartRowOffset, 3);
    // Neither this setting nor the next is in the file, so both show that absent keys keep their
    // defaults.
    EXPECT_EQ(config.CodeNamespace, "Vexil.Util.DataControl");
    EXPECT_EQ(config.ExcludeColumnKeyword, "주석");

    // Overwrites the same settings file with the credential itself, an object where the path
    // string belongs. Loading must throw.
    ASSERT_TRUE(Engine::Files::WriteAtomic(
        settings, R"({"clientSecretJson": {"web": {"client_id": "x", "client_secret": "y"}}})",
        false));
    try {
        VexilGoogleSheetImportConfig::FromFile(settings.string());
        FAIL() << "a credential in the settings was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("path of the credential file"), std::string::npos);
        // The message has to explain the rule without echoing the settings text, since error
        // messages end up in logs.
        EXPECT_EQ(std::string(e.what()).find("client_secret"), std::string::npos);
    }
}

TEST_F(CodeGeneratorTest, TheSharedGeneratorReadsTheSettingsAsset) {
    fs::path resources = fs::path(Folder()) / "resources";
    fs::create_directories(resources);
    ASSERT_TRUE(Engine::Files::WriteAtomic(resources / "VexilGoogleSheetImportConfig.json",
                                           R"({"EnumScriptFileName": "Names.h"})", false));
    // The resource roots are shared by the whole process, so they are saved here and put back
    // before the expectations run.
    auto roots = Engine::Resources::Roots();
    Engine::Resources::SetRoots({resources});
    // The roots must be set before this call, because the shared generator takes its settings from
    // the asset found under them.
    CodeGeneratorFactory::GetInstance().GenerateEnumScript({{"EUnit", "None"}, {}}, Folder(),
                                                           "Vexil.Mendro");
    Engine::Resources::SetRoots(roots);
    EXPECT_TRUE(fs::exists(Output("Names.h")));
    // _Enum.h is the default name, so its absence shows that the asset's name replaced the default
    // and was not used in addition.
    EXPECT_FALSE(fs::exists(Output("_Enum.h")));
}

}  // namespace
