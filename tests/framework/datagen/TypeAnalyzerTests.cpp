// The column type analysis: which field a column's type text and name give,
// how type texts normalise, and which enumeration a bare "Enum" column means.
#include <gtest/gtest.h>

#include "framework/datagen/TypeAnalyzer.h"
#include "tests/framework/datagen/DatagenTestSupport.h"

namespace {

using namespace DatagenTests;
using namespace Vexil::Util::DataControl;

class TypeAnalyzerTest : public DatagenTest {
protected:
    // Each call makes a new analyzer on a default configuration, so no test sees state kept by
    // another one's analyzer.
    TypeAnalyzer Analyzer() {
        return TypeAnalyzer(std::make_shared<VexilGoogleSheetImportConfig>());
    }
};

// The type text and column name are the input; the remaining members are the expected result.
struct AnalysisCase {
    const char* type;
    const char* name;
    const char* codeType;
    const char* converter;
    // True for array type texts only. A list that comes from a name ending in zero, such as
    // Reward0, is not an array and has no converter.
    bool isArray;
    bool isEnum;
    // For a plain column this follows the text as written: "INT" is basic, but "Int32" is not,
    // although both give int. For a list it follows the name without its number, so float0 is
    // basic and Reward0 is not, whatever the type cell says.
    bool isBasic;
};

TEST_F(TypeAnalyzerTest, TypeTextAndNameGiveTheField) {
    // Must come before the analysis: EClass counts as an enumeration only because the generated
    // file lists it.
    WriteEnumFile();
    const AnalysisCase cases[] = {
        {"int", "hp", "int", "", false, false, true},
        {"INT", "hp", "int", "", false, false, true},
        {"Int32", "hp", "int", "", false, false, false},
        {"Boolean", "flag", "bool", "", false, false, false},
        {"string", "name", "string", "", false, false, true},
        {"int[]", "wave_ids", "int[]", "StringToIntArrayConverter", true, false, true},
        {"intArray", "wave_ids", "int[]", "StringToIntArrayConverter", true, false, true},
        {"float[]", "w", "float[]", "StringToFloatArrayConverter", true, false, true},
        {"string[]", "w", "string[]", "StringToStringArrayConverter", true, false, true},
        {"bool[]", "w", "bool[]", "StringToBoolArrayConverter", true, false, true},
        {"double[]", "w", "double[]", "StringToDoubleArrayConverter", true, false, true},
        // The converter's name follows the text as written, existing or not.
        {"long[]", "w", "long[]", "StringToLongArrayConverter", true, false, true},
        {"EnumArray", "EUnit", "EUnit", "StringToEnumArrayConverter<EUnit>", true, true, false},
        {"enumarray", "EUnit", "enumarray", "", false, false, false},
        {"EClass", "EClass", "EClass", "", false, true, false},
        {"Vector3", "pos", "Vector3", "", false, false, false},
        // A name ending in the number 0 is a list whatever its type cell says.
        {"int[]", "Reward0", "List<Reward>", "", false, false, false},
        {"string", "float0", "List<float>", "", false, false, true},
        {"string", "EClass00", "List<EClass>", "", false, true, false},
        {"int", "Reward1", "int", "", false, false, true},
        {"List<Int32>", "value", "List<int>", "", false, false, false},
    };
    TypeAnalyzer analyzer = Analyzer();
    // One analyzer serves all cases, so an answer must not depend on the columns analysed before
    // it.
    for (const auto& c : cases) {
        TypeInfo info = analyzer.AnalyzeType(c.type, c.name, Folder());
        SCOPED_TRACE(std::string(c.type) + " on " + c.name);
        EXPECT_EQ(info.OriginalType, c.type);
        EXPECT_EQ(info.CodeType, c.codeType);
        EXPECT_EQ(info.JsonConverter, c.converter);
        EXPECT_EQ(info.IsArray, c.isArray);
        EXPECT_EQ(info.IsEnum, c.isEnum);
        EXPECT_EQ(info.IsBasicType, c.isBasic);
        // The size stays 0 in every case, arrays and lists included, so it cannot be used to tell
        // an array from a single value.
        EXPECT_EQ(info.ArraySize, 0);
    }
}

TEST_F(TypeAnalyzerTest, AnArrayWithoutElementTypeFails) {
    // None of these texts names an element type, not even "Array[]", which consists of array marks
    // alone. The analysis throws instead of giving a field with a blank type.
    for (const char* type : {"Array", "[]", "Array[]"}) {
        EXPECT_THROW(Analyzer().AnalyzeType(type, "w", Folder()), std::runtime_error) << type;
    }
}

TEST_F(TypeAnalyzerTest, TypeTextsNormalise) {
    // Type names are replaced inside brackets and nested generics as well, and arguments come out
    // separated by a comma and a space even when the input had none:
    // "Dictionary<String,List<Int32>>" gives "Dictionary<string, List<int>>". Names without a
    // mapping, such as Int64, and the empty text pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Int32", "int"},
        {"INT", "int"},
        {"int", "int"},
        {"Boolean", "bool"},
        {"String", "string"},
        {"Int32[]", "int[]"},
        {"List<Int32, Boolean>", "List<int, bool>"},
        {"Dictionary<String,List<Int32>>", "Dictionary<string, List<int>>"},
        {"Int64", "Int64"},
        {"", ""},
    };
    for (const auto& [type, code] : cases)
        EXPECT_EQ(TypeAnalyzer::ToCodeType(type), code) << type;
}

TEST_F(TypeAnalyzerTest, OnlyANameEndingInTheNumberZeroIsAList) {
    // The whole trailing number counts, not its last digit. Reward000 is zero and makes a list,
    // while Reward10 is ten and does not. A long run of zeros must still be accepted.
    EXPECT_TRUE(TypeAnalyzer::IsListType("Reward0"));
    EXPECT_TRUE(TypeAnalyzer::IsListType("Reward000"));
    EXPECT_TRUE(TypeAnalyzer::IsListType("Reward00000000000000000000000"));
    EXPECT_FALSE(TypeAnalyzer::IsListType("Reward1"));
    EXPECT_FALSE(TypeAnalyzer::IsListType("Reward10"));
    EXPECT_FALSE(TypeAnalyzer::IsListType("Reward"));
    // A number alone leaves no name for the list's element, so it is not a list.
    EXPECT_FALSE(TypeAnalyzer::IsListType("0"));
}

TEST_F(TypeAnalyzerTest, BestMatchingEnumerationFollowsTheRulesInOrder) {
    // The order of this list matters when several names fit, and exact equality is tried first:
    // "EUnit" gives EUnit although EUnitType contains it too.
    const std::vector<std::string> enums{"EUnit", "EUnitType", "ECurrency", "Sound_Effect"};
    const std::pair<const char*, const char*> cases[] = {
        {"EUnit", "EUnit"},                 // the same name
        {"ECurrencyType", "ECurrency"},     // one common suffix cut off
        {"EUnitKind", "EUnit"},             // ditto
        {"UnitType", "EUnitType"},          // contains, in file order (EUnit does not)
        {"currency", "ECurrency"},          // contained, letter case ignored
        {"effect_volume", "Sound_Effect"},  // a shared word
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(TypeAnalyzer::FindBestMatchingEnum(name, enums), expected) << name;
    // No match is reported as nullopt, both for an unrelated name and for an empty list, so
    // callers must check before using the result.
    EXPECT_EQ(TypeAnalyzer::FindBestMatchingEnum("memo", enums), std::nullopt);
    EXPECT_EQ(TypeAnalyzer::FindBestMatchingEnum("EUnit", {}), std::nullopt);
    // Only one suffix is cut per call: Type goes, and Category stays although it now ends the
    // name. The second case shows that a lower-case "id" is cut as well.
    EXPECT_EQ(TypeAnalyzer::RemoveCommonSuffixes("RarityCategoryType"), "RarityCategory");
    EXPECT_EQ(TypeAnalyzer::RemoveCommonSuffixes("unitid"), "unit");
}

TEST_F(TypeAnalyzerTest, EnumerationNamesComeFromTheGeneratedFileInItsOrder) {
    WriteEnumFile();
    EXPECT_EQ(Analyzer().GetEnumTypesFromGeneratedScript(Folder()),
              (std::vector<std::string>{"EUnit", "EUnitType", "ECurrency", "EEmpty", "EClass"}));
    // The game's own enumeration header reads the same way.
    auto config = std::make_shared<VexilGoogleSheetImportConfig>();
    // Set before the analyzer is made from this configuration, so that it looks for the copied
    // header and not the default file.
    config->EnumScriptFileName = "TableEnums.h";
    // copy_file does not create parent folders, so the target folder has to exist first.
    fs::create_directories(fs::path(Folder()) / "GeneratedScripts");
    fs::copy_file(ZembrantTest::SourceDir() / "framework/data/TableEnums.h",
                  Output("TableEnums.h"));
    auto names = TypeAnalyzer(config).GetEnumTypesFromGeneratedScript(Folder());
    // Stops the test on a wrong count, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(names.size(), 18u);
    EXPECT_EQ(names.front(), "ECampTeam");
    EXPECT_EQ(names.back(), "ESFX");
}

TEST_F(TypeAnalyzerTest, WithoutTheEnumerationFileNothingIsAnEnumerationAndEachQuestionWarns) {
    // WriteEnumFile is deliberately not called in this test, so the folder holds no enumeration
    // file.
    TypeAnalyzer analyzer = Analyzer();
    EXPECT_FALSE(analyzer.IsEnumType("EUnit", Folder()));
    EXPECT_FALSE(analyzer.AnalyzeType("EClass", "EClass", Folder()).IsEnum);
    EXPECT_FALSE(analyzer.IsEnumType("int", Folder()));  // a basic type asks no file
    EXPECT_FALSE(analyzer.IsEnumType("EUnit", ""));      // nor does a missing folder
    // Two warnings for four questions: the first IsEnumType call and the AnalyzeType call each
    // look for the file and warn, even on the same analyzer. The other two return false before
    // looking.
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Warning),
              std::vector<std::string>(
                  2, "GetEnumTypesFromGeneratedScript - Enum 스크립트 파일이 존재하지 않습니다."));
}

TEST_F(TypeAnalyzerTest, TheEnumerationFileNameMustStayInsideTheFolder) {
    // Parent steps, absolute paths and subfolders are all refused with an exception; only a bare
    // file name is accepted. The empty name is no error and falls back to "_Enum.h".
    for (const char* name : {"../_Enum.h", "/tmp/_Enum.h", "sub/_Enum.h", "..", ""}) {
        auto config = std::make_shared<VexilGoogleSheetImportConfig>();
        config->EnumScriptFileName = name;
        if (std::string(name).empty()) {
            EXPECT_EQ(TypeAnalyzer(config).EnumScriptFileName(), "_Enum.h");
        } else {
            EXPECT_THROW(TypeAnalyzer(config).EnumScriptFileName(), std::runtime_error) << name;
        }
    }
}

}  // namespace
