#include "ui/data_files.h"

#include "tests/support/temp_directory.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

QString text(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A working folder, and a prefix with the game in bin/ and its data in
// share/tumblo/, all in a fresh folder.
class DataFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(work);
        fs::create_directories(programDir);
        fs::create_directories(data / "levels");
        fs::current_path(work);
    }

    WorkingTempDirectory dir;
    const fs::path work = dir.path() / "work";
    const fs::path programDir = dir.path() / "prefix" / "bin";
    const fs::path data = dir.path() / "prefix" / "share" / "tumblo";
};

// Each file from the first folder that has something of its name; the
// working folder only where it is among them (as an empty name).
TEST_F(DataFilesTest, TheFirstFolderThatHasTheFileGivesIt) {
    const fs::path second = dir.path() / "second";
    fs::create_directories(second);
    const QStringList installed{text(data), text(second)};
    const QStringList beside{QString()};
    struct Case {
        const char* what;
        std::vector<fs::path> present;
        QString installedFinds;
        QString besideFinds;
    };
    const Case cases[] = {
        {"nowhere", {}, "", ""},
        {"working folder only", {work / "stones.jpg"}, "", "stones.jpg"},
        {"working folder and installed",
         {work / "stones.jpg", data / "stones.jpg"},
         text(data / "stones.jpg"),
         "stones.jpg"},
        {"installed only", {data / "stones.jpg"}, text(data / "stones.jpg"), ""},
        {"both data folders",
         {second / "stones.jpg", data / "stones.jpg"},
         text(data / "stones.jpg"),
         ""},
        {"second data folder", {second / "stones.jpg"}, text(second / "stones.jpg"), ""},
        // Something of that name is there: the loader reports what it is.
        {"a folder in the first data folder",
         {data / "stones.jpg" / "x", second / "stones.jpg"},
         text(data / "stones.jpg"),
         ""},
    };
    for (const Case& c : cases) {
        for (const fs::path& folder : {work, data, second}) {
            fs::remove_all(folder / "stones.jpg");
        }
        for (const fs::path& file : c.present) {
            fs::create_directories(file.parent_path());
            writeFile(file, "jpeg");
        }
        EXPECT_EQ(locateDataFile("stones.jpg", installed).value_or(""), c.installedFinds) << c.what;
        EXPECT_EQ(locateDataFile("stones.jpg", beside).value_or(""), c.besideFinds) << c.what;
    }
}

// An installed game takes its data from beside its program folder and the
// XDG data folders, and a tile sheet also from the player's own data
// folder; never from where it was started. A copy beside its data reads
// the working folder, as the game always did.
TEST_F(DataFilesTest, InstalledDataLiesBesideTheProgramsFolderThenInTheXdgFolders) {
    setenv("XDG_DATA_HOME", (dir.path() / "home").c_str(), 1);
    const std::string shared =
        (dir.path() / "prefix" / "share").string() + ':' + (dir.path() / "usr").string();
    setenv("XDG_DATA_DIRS", shared.c_str(), 1);
    const QString program = text(programDir) + '/';
    const QString own = text(dir.path() / "home" / "tumblo");
    // The folder beside the program comes once, although it is an XDG
    // folder as well.
    const QStringList installed{text(data), text(dir.path() / "usr" / "tumblo")};
    EXPECT_EQ(installedDataDirs(program), installed);
    EXPECT_EQ(playerDataDir(), own);
    EXPECT_EQ(gameDataDirs(program), installed);
    EXPECT_EQ(tileSheetDirs(program), QStringList{own} + installed);

    writeFile(programDir / "stones.jpg", "jpeg");
    EXPECT_EQ(gameDataDirs(program), QStringList{QString()});
    EXPECT_EQ(tileSheetDirs(program), QStringList{QString()});
}

// The player's folders lie in a home of the test's own.
class LevelFoldersTest : public DataFilesTest {
  protected:
    void SetUp() override {
        DataFilesTest::SetUp();
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        // No user-dirs.dirs there: the documents folder is HOME/Documents.
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    }

    const QString program = text(programDir) + '/';
    const fs::path home = dir.path() / "home";
    const QString inDocuments = text(home / "Documents" / "Tumblo-Level");
    const QString inHome = text(home / "Tumblo-Level");
};

TEST_F(LevelFoldersTest, PlayersOwnFolderIsInTheDocumentsFolderElseInTheHomeFolder) {
    EXPECT_EQ(playerLevelDir(), inHome) << "no documents folder";
    EXPECT_EQ(otherPlayerLevelDir(), "");
    fs::create_directories(home / "Documents");
    EXPECT_EQ(playerLevelDir(), inDocuments);

    // Levels saved before the documents folder came stay in use, until the
    // player has a levels folder in the documents folder too; then both
    // are offered.
    fs::create_directories(home / "Tumblo-Level");
    writeFile(home / "Tumblo-Level" / "alt.rlv", "");
    EXPECT_EQ(playerLevelDir(), inHome);
    EXPECT_EQ(otherPlayerLevelDir(), "");
    fs::create_directories(home / "Documents" / "Tumblo-Level");
    EXPECT_EQ(playerLevelDir(), inDocuments);
    EXPECT_EQ(otherPlayerLevelDir(), inHome);
    fs::remove(home / "Tumblo-Level" / "alt.rlv");
    EXPECT_EQ(otherPlayerLevelDir(), "") << "no levels in it";
    fs::remove(home / "Tumblo-Level");

    fs::create_directories(home / ".config");
    writeFile(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    fs::create_directories(home / "Dokumente");
    EXPECT_EQ(playerLevelDir(), text(home / "Dokumente" / "Tumblo-Level")) << "named by the user";
}

// A game ended while a dialog showed the player's folder leaves it empty;
// the next start takes it away. A folder with anything in it stays.
TEST_F(LevelFoldersTest, EmptyLevelFoldersAreTakenAway) {
    fs::create_directories(home / "Documents" / "Tumblo-Level");
    fs::create_directories(home / "Tumblo-Level");
    removeEmptyPlayerLevelDirs();
    EXPECT_FALSE(fs::exists(home / "Documents" / "Tumblo-Level"));
    EXPECT_FALSE(fs::exists(home / "Tumblo-Level"));

    fs::create_directories(home / "Documents" / "Tumblo-Level" / "Serie");
    fs::create_directories(home / "Tumblo-Level");
    writeFile(home / "Tumblo-Level" / "notiz.txt", "");
    removeEmptyPlayerLevelDirs();
    EXPECT_TRUE(fs::is_directory(home / "Documents" / "Tumblo-Level" / "Serie"));
    EXPECT_TRUE(fs::is_regular_file(home / "Tumblo-Level" / "notiz.txt"));
}

TEST_F(LevelFoldersTest, InstalledGameNeverOffersItsProgramFolder) {
    // Writable and holding levels, as the games folder is to root after a save.
    writeFile(programDir / "eins.rlv", "");
    ASSERT_FALSE(runsBesideItsData(program));
    const QStringList dataDirs{text(data)};

    EXPECT_EQ(openDialogStart(program, dataDirs), text(data / "levels")) << "the installed pack";
    EXPECT_EQ(openDialogStart(program, {text(work)}), text(home)) << "no pack, no own folder";
    fs::create_directories(home / "Tumblo-Level");
    EXPECT_EQ(openDialogStart(program, {text(work)}), inHome) << "no pack";

    EXPECT_EQ(saveDialogStart(program), inHome);
    fs::remove(home / "Tumblo-Level");
    fs::create_directories(home / "Documents");
    EXPECT_EQ(saveDialogStart(program), inDocuments);
}

TEST_F(LevelFoldersTest, CopyBesideItsDataKeepsLevelsInItsOwnFolder) {
    writeFile(programDir / "stones.jpg", "jpeg");
    ASSERT_TRUE(runsBesideItsData(program));
    EXPECT_EQ(openDialogStart(program, {text(data)}), program);
    EXPECT_EQ(saveDialogStart(program), program);
}

} // namespace
