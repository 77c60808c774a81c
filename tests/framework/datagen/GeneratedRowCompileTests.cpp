// The round trip: a sheet's generated row class compiles with the project's
// warnings as errors, links against this build and loads its table, numbered
// columns included; the generated enumeration file compiles with it. The
// compiler and the archives are those the build names in
// tools/datagen/row-compile.txt; without them the test is skipped.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/framework/datagen/DatagenTestSupport.h"

namespace {

using namespace DatagenTests;

// What the build recorded about compiling and linking. The lists keep the order of the recipe
// file, which matters for linker arguments.
struct BuildRecipe {
    std::string Compiler;
    std::vector<std::string> Flags;
    std::vector<std::string> Includes;
    std::vector<std::string> Archives;
    std::vector<std::string> LinkOptions;
    std::vector<std::string> Libraries;
};

// Reads one key=value pair per line; a repeated key adds to its list. No result means that the
// file is missing, while a file without a compiler line gives a recipe with an empty Compiler. The
// test skips in both cases.
std::optional<BuildRecipe> ReadRecipe() {
    auto text =
        Engine::Files::ReadText(ZembrantTest::BinaryDir() / "tools/datagen/row-compile.txt");
    if (!text)
        return std::nullopt;
    BuildRecipe recipe;
    // The map points into the local recipe, so the recipe must stay where it is until the last
    // line is read.
    std::map<std::string, std::vector<std::string>*> lists{
        {"flag", &recipe.Flags},        {"include", &recipe.Includes},
        {"archive", &recipe.Archives},  {"link", &recipe.LinkOptions},
        {"library", &recipe.Libraries},
    };
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        // On a last line without a newline, end is npos and the count is huge; substr cuts it off
        // at the end of the text, and the next statement ends the loop.
        std::string line = text->substr(start, end - start);
        start = end == std::string::npos ? text->size() : end + 1;
        // Splits at the first equals sign, so a value may contain more of them: flag=-std=c++20
        // gives the key flag and the value -std=c++20. Lines without a sign or without a value are
        // skipped.
        size_t equals = line.find('=');
        if (equals == std::string::npos || equals + 1 == line.size())
            continue;
        std::string key = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        if (key == "compiler")
            recipe.Compiler = value;
        else if (lists.count(key))
            lists[key]->push_back(value);
    }
    return recipe;
}

// Makes one shell word of any text. Inside single quotes the shell treats nothing as special, so
// just the quote itself needs care: it closes the string, adds an escaped quote and opens it
// again. For example, it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The status stays -1 if the command could not be started or did not exit normally, for instance
// when a signal ended it, so a check for 0 covers those cases too.
struct RunResult {
    int Status = -1;
    std::string Output;
};

RunResult RunCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer;
    size_t read;
    // The pipe is read to its end before pclose waits for the command; a command with much output
    // could otherwise block on a full pipe.
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.Output.append(buffer.data(), read);
    int status = ::pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Loads a table through the generated class, in both shapes of the table
// text, and prints what the rows hold.
constexpr const char* PROBE_MAIN = R"(#include <iostream>
#include <string>

#include "GeneratedScripts/_Enum.h"
#include "framework/data/BytesController.h"
#include "framework/data/DataContainerLoad.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/ProbeRoundData.h"

using namespace Vexil::Util::DataControl;
using Vexil::Mendro::ProbeRoundData;

static void Load(const std::string& text) {
    DataContainer<int32_t, ProbeRoundData>::LoadData(std::vector<uint8_t>(text.begin(), text.end()));
    for (const auto& row : GetData<ProbeRoundData>::FindAll()) {
        std::cout << row->ID << " " << row->name << " " << EnumText(row->EClass);
        for (auto unit : row->EUnit) std::cout << " " << EnumText(unit);
        for (int id : row->wave_ids) std::cout << " w" << id;
        for (float w : row->weights) std::cout << " f" << w;
        std::cout << (row->is_boss ? " boss" : " minion");
        for (float v : row->value) std::cout << " v" << v;
        std::cout << " reward";
        for (int r : row->reward) std::cout << " " << r;
        std::cout << "\n";
    }
}

int main() {
    BytesController::SetKeyForTests(std::vector<uint8_t>(16, 7));
    const std::string rows = R"json([
        {"ID": 7, "name": "dusk", "EClass": "Elite", "EUnit": "{Walker, Hound}",
         "wave_ids": "{1, 2}", "weights": "{0.5}", "is_boss": true, "value": [1.5, 2],
         "reward1": 10, "reward2": 20, "reward3": 30}])json";
    Load(rows);
    Load(R"json({"ProbeRound": )json" + rows + "}");
    std::cout << EnumText(DatagenProbe::EFruit::Pear) << " "
              << EnumNames<DatagenProbe::EFruit>().size() << "\n";
}
)";

TEST_F(DatagenTest, AGeneratedRowClassCompilesAndLoadsItsTable) {
    auto recipe = ReadRecipe();
    if (!recipe || recipe->Compiler.empty() || !fs::exists(recipe->Compiler))
        GTEST_SKIP() << "no C++ compiler recorded by the build";
    for (const auto& archive : recipe->Archives) {
        if (!fs::exists(archive))
            GTEST_SKIP() << "the build's archive " << archive << " is missing";
    }
    // This file gets a namespace of its own, apart from the row class. The probe asks it for the
    // text of Pear and the number of EFruit names, which must print as Pear 3.
    Generator().GenerateEnumScript(
        {{"EClass", "Normal", "Elite", "Boss"}, {"EFruit", "Apple", "Pear", "Quince"}}, Folder(),
        "DatagenProbe");
    ASSERT_TRUE(Generator().GenerateClassScript(FixtureSheet("ProbeRound"), "ProbeRound", Folder(),
                                                "Vexil.Mendro"));
    // The source includes its header from the folder of the row classes.
    fs::path rows = fs::path(Folder()) / "include/framework/data/rows";
    fs::create_directories(rows);
    fs::copy_file(Output("ProbeRoundData.h"), rows / "ProbeRoundData.h");
    fs::path main = fs::path(Folder()) / "main.cpp";
    ASSERT_TRUE(Engine::Files::WriteAtomic(main, PROBE_MAIN, false));

    // The two sources compile side by side, then link.
    std::string compile = Quoted(recipe->Compiler);
    // The recorded flags make the objects match the archives they are linked with. The options
    // added below come later, so -O0 overrides an optimisation level among them.
    for (const auto& flag : recipe->Flags)
        compile += " " + Quoted(flag);
    compile += " -O0 -Wall -Wextra -Wpedantic -Werror";
    // The temporary folders go ahead of the recorded include paths, so the fresh ProbeRoundData.h
    // is found first. The second one resolves GeneratedScripts/_Enum.h for the probe.
    compile += " -I" + Quoted((fs::path(Folder()) / "include").string());
    compile += " -I" + Quoted(Folder());
    for (const auto& include : recipe->Includes)
        compile += " -I" + Quoted(include);
    fs::path mainObject = fs::path(Folder()) / "main.o";
    fs::path rowObject = fs::path(Folder()) / "row.o";
    // Both compilations run in the background, and their process ids are kept so that each can be
    // waited for by id. That way wait returns the compiler's own exit status; a bare wait would
    // return 0 even after a failed compilation. The link appended below with && runs only if both
    // succeeded.
    std::string command = compile + " -c " + Quoted(main.string()) + " -o " +
                          Quoted(mainObject.string()) + " & first=$!; " + compile + " -c " +
                          Quoted(Output("ProbeRoundData.cpp").string()) + " -o " +
                          Quoted(rowObject.string()) + " & second=$!; wait $first && wait $second";
    std::string link = Quoted(recipe->Compiler);
    for (const auto& flag : recipe->Flags)
        link += " " + Quoted(flag);
    link += " " + Quoted(mainObject.string()) + " " + Quoted(rowObject.string());
    link += " -o " + Quoted((fs::path(Folder()) / "probe").string());
    for (const auto& option : recipe->LinkOptions)
        link += " " + Quoted(option);
    // Inside a group the linker searches the archives repeatedly until no new symbols resolve, so
    // archives that need each other link in any order.
    link += " -Wl,--start-group";
    for (const auto& archive : recipe->Archives)
        link += " " + Quoted(archive);
    link += " -Wl,--end-group";
    // Libraries follow the archives, because a linker working from left to right takes from a
    // library what the inputs before it still need.
    for (const auto& library : recipe->Libraries)
        link += " " + Quoted(library);
    command += " && " + link;
    RunResult build = RunCommand(command);
    ASSERT_EQ(build.Status, 0) << command << "\n" << build.Output;

    RunResult probe = RunCommand(Quoted((fs::path(Folder()) / "probe").string()));
    ASSERT_EQ(probe.Status, 0) << probe.Output;
    // One line per loaded row. The texts {1, 2} and {0.5} arrive as lists, and reward1 to reward3
    // arrive as the single list 10 20 30. The line is expected twice, since the probe loads the
    // same row first as a bare array and then under the ProbeRound key; the second load must leave
    // one row, not two.
    const std::string row = "7 dusk Elite Walker Hound w1 w2 f0.5 boss v1.5 v2 reward 10 20 30\n";
    EXPECT_EQ(probe.Output, row + row + "Pear 3\n");
}

}  // namespace
