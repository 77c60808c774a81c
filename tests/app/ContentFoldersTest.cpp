// The program finds its content from its own folder: the generated folder
// before the checked-in one, and a clear message naming the missing piece
// and where it was looked for.
#include <gtest/gtest.h>

#include <fstream>

#include "app/ContentFolders.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway install tree on disk and checks what FindContentFolders makes of it. Lay
// chooses which pieces exist; each test then passes a program folder and a relative data path, and
// reads either the returned folder lists or the error text. The parameterised suite repeats one
// failing check over different gaps, while the last test lays nothing because an empty program
// folder must fail by itself.
class ContentFoldersTest : public ::testing::Test {
protected:
    // <root>/bin is the program's folder, <root>/share/zembrant the data folder.
    void Lay(bool catalogue, bool tables) {
        fs::create_directories(Bin());
        // Both parent folders exist in each layout, so a gap is the catalogue file or the tables
        // folder itself.
        fs::create_directories(Data() / "content");
        fs::create_directories(Data() / "generated");
        if (catalogue)
            std::ofstream(Data() / "content" / "catalogue.json") << "{\"assets\": []}";
        if (tables)
            fs::create_directories(Data() / "generated" / "tables");
    }
    fs::path Bin() const { return _root.Path() / "bin"; }
    fs::path Data() const { return _root.Path() / "share" / "zembrant"; }

    ZembrantTest::TempDir _root;
};

TEST_F(ContentFoldersTest, AnInstalledLayoutGivesTheGeneratedFolderFirst) {
    Lay(true, true);
    std::string error;
    // SDL's base path ends with a separator.
    auto folders = Zembrant::FindContentFolders(Bin() / "", "../share/zembrant", error);
    ASSERT_TRUE(folders.has_value()) << error;
    // Paths compare element by element, so <root>/bin/../share/zembrant would not match: the ".."
    // has to be resolved in the result.
    EXPECT_EQ(folders->contentRoots,
              (std::vector<fs::path>{Data() / "generated", Data() / "content"}));
    // Lay makes no resources folders, so these are expected in the list even though they are
    // absent on disk.
    EXPECT_EQ(folders->resourceRoots, (std::vector<fs::path>{Data() / "generated" / "resources",
                                                             Data() / "content" / "resources"}));
}

struct Missing {
    const char* name;
    bool catalogue;
    bool tables;
    const char* missing;  // relative to the data folder
};

class ContentFoldersMissingTest : public ContentFoldersTest,
                                  public ::testing::WithParamInterface<Missing> {};

TEST_P(ContentFoldersMissingTest, NamesWhatIsMissingAndWhere) {
    Lay(GetParam().catalogue, GetParam().tables);
    std::string error;
    EXPECT_FALSE(Zembrant::FindContentFolders(Bin(), "../share/zembrant", error).has_value());
    EXPECT_NE(error.find("content is not found"), std::string::npos) << error;
    // The message has to spell the resolved path too, without "bin/..".
    EXPECT_NE(error.find((Data() / GetParam().missing).string() + " is missing"), std::string::npos)
        << error;
    EXPECT_NE(error.find(Bin().string()), std::string::npos) << error;
}

// With both pieces gone, the message must still name the catalogue.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ContentFoldersMissingTest,
    ::testing::Values(Missing{"Catalogue", false, true, "content/catalogue.json"},
                      Missing{"GeneratedTables", true, false, "generated/tables"},
                      Missing{"Both", false, false, "content/catalogue.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentFoldersTest, AnUnknownProgramFolderIsReported) {
    std::string error;
    EXPECT_FALSE(Zembrant::FindContentFolders({}, "../share/zembrant", error).has_value());
    EXPECT_NE(error.find("cannot tell which folder the program is in"), std::string::npos);
}

}  // namespace
