// The game installed under a fresh prefix: its files where a desktop looks
// for them, menu entry and AppStream data that the validators accept, and
// the installed game, started from an empty folder, finding its tile sheet,
// sounds and level pack.

#include "tests/support/run_program.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

const fs::path BuildDir = TUMBLO_BUILD_DIR;
const fs::path SourceDir = TUMBLO_SOURCE_DIR;

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto be32 = [&](std::size_t at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {be32(16), be32(20)};
}

std::set<std::string> levelFilesBelow(const fs::path& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() &&
            (path.extension() == ".rlv" || path.filename() == "levels.txt")) {
            names.insert(fs::relative(path, root).generic_string());
        }
    }
    return names;
}

// Installs the build once per test program into a private prefix.
class Installed : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<TempDirectory>();
        root = folder->path();
        prefix = root / "usr";
        // A umask that lets the group write, as many desktops set: the
        // installed modes must not follow it.
        const mode_t umaskBefore = ::umask(002);
        const ProgramRun install = runProgram(
            {CMAKE_COMMAND, "--install", BuildDir.string(), "--prefix", prefix.string()});
        ::umask(umaskBefore);
        ASSERT_EQ(install.status, 0) << install.out << install.err;
    }

    static void TearDownTestSuite() { folder.reset(); }

    static std::unique_ptr<TempDirectory> folder;
    static fs::path root;
    static fs::path prefix;
};

std::unique_ptr<TempDirectory> Installed::folder;
fs::path Installed::root;
fs::path Installed::prefix;

TEST_F(Installed, EveryFileLiesWhereTheDesktopLooksForIt) {
    for (const char* program : {"games/tumblo", "bin/tumblo-level"}) {
        EXPECT_EQ(access((prefix / program).c_str(), X_OK), 0) << program;
    }
    // Shells whose search path lacks games (root's) find the game in bin.
    EXPECT_TRUE(fs::is_symlink(prefix / "bin/tumblo"));
    EXPECT_EQ(fs::canonical(prefix / "bin/tumblo"), fs::canonical(prefix / "games/tumblo"));
    for (const char* file :
         {"share/tumblo/stones.jpg", "share/tumblo/stones@2x.jpg", "share/tumblo/sfx01.wav",
          "share/tumblo/sfx02.wav", "share/tumblo/sfx03.wav",
          "share/applications/example.velkor.tumblo.desktop",
          "share/metainfo/example.velkor.tumblo.metainfo.xml", "share/mime/packages/tumblo.xml",
          "share/man/de/man6/tumblo.6.gz", "share/man/man6/tumblo.6.gz",
          "share/man/man1/tumblo-level.1.gz", "share/doc/tumblo/copyright",
          "share/doc/tumblo/changelog.gz", "share/doc/tumblo/levels.txt.gz"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string edge = std::to_string(size);
        const fs::path icon =
            prefix / "share/icons/hicolor" / (edge + "x" + edge) / "apps/tumblo.png";
        ASSERT_TRUE(fs::is_regular_file(icon)) << icon;
        EXPECT_EQ(pngSize(icon), std::pair(size, size)) << icon;
    }
    // The levels as data, their table of measures as documentation.
    std::set<std::string> pack = levelFilesBelow(SourceDir / "assets/levels");
    EXPECT_EQ(pack.erase("levels.txt"), 1u);
    EXPECT_GT(pack.size(), 1u);
    EXPECT_EQ(levelFilesBelow(prefix / "share/tumblo/levels"), pack);
}

TEST_F(Installed, FoldersAndFilesHaveTheirModesWhateverTheUmask) {
    for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
        struct stat info {};
        ASSERT_EQ(::lstat(entry.path().c_str(), &info), 0);
        const unsigned mode = info.st_mode & 07777;
        const std::string name = fs::relative(entry.path(), prefix).string();
        if (S_ISDIR(info.st_mode)) {
            EXPECT_EQ(mode, 0755u) << name;
        } else if (S_ISREG(info.st_mode)) {
            EXPECT_TRUE(mode == 0644u || mode == 0755u) << name << " " << std::oct << mode;
        }
    }
}

TEST_F(Installed, DesktopEntryIsValid) {
    const ProgramRun check =
        runProgram({"desktop-file-validate",
                    (prefix / "share/applications/example.velkor.tumblo.desktop").string()});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out + check.err, "");
}

// A file manager starts the game with a level file, and a dock finds the
// entry of the running window by its class ("Tumblo 2000", the
// application's name).
TEST_F(Installed, DesktopEntryOpensLevelFilesAndNamesTheWindowsClass) {
    const std::string entry = readFile(prefix / "share/applications/example.velkor.tumblo.desktop");
    EXPECT_NE(entry.find("\nExec=tumblo %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-tumblo-level;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nStartupWMClass=Tumblo 2000\n"), std::string::npos);
    const std::string type = readFile(prefix / "share/mime/packages/tumblo.xml");
    EXPECT_NE(type.find("<mime-type type=\"application/x-tumblo-level\">"), std::string::npos);
    EXPECT_NE(type.find("<icon name=\"tumblo\"/>"), std::string::npos);
}

// The id is the maker's domain reversed; "example", a top-level domain
// reserved for examples, is missing from the validator's list of known
// ones, which it notes as information. Nothing else may be reported.
TEST_F(Installed, AppStreamDataIsValid) {
    const ProgramRun check =
        runProgram({"appstreamcli", "validate", "--no-net",
                    (prefix / "share/metainfo/example.velkor.tumblo.metainfo.xml").string()});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    std::istringstream lines(check.out + check.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 2 && line[1] == ':') {
            EXPECT_EQ(line.rfind("I: example.velkor.tumblo:", 0), 0u) << line;
            EXPECT_NE(line.find(" cid-maybe-not-rdns "), std::string::npos) << line;
        }
    }
}

// Watches folders for files being opened; which process opened them does
// not matter, since nothing but the game knows the private prefix.
class OpenWatch {
  public:
    OpenWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    ~OpenWatch() { close(fd_); }

    bool watch(const fs::path& dir, const std::string& label) {
        const int wd = inotify_add_watch(fd_, dir.c_str(), IN_OPEN);
        if (wd < 0) {
            return false;
        }
        labels_.resize(std::max<std::size_t>(labels_.size(), static_cast<std::size_t>(wd) + 1));
        labels_[static_cast<std::size_t>(wd)] = label;
        return true;
    }

    // Adds what was opened since the last call, as "label/name" for a file
    // in a watched folder and "label" for the folder itself (listed).
    void collect(std::set<std::string>& opened) {
        alignas(inotify_event) std::array<char, 8192> buffer{};
        ssize_t n;
        while ((n = read(fd_, buffer.data(), buffer.size())) > 0) {
            for (char* at = buffer.data(); at < buffer.data() + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const std::string& label = labels_[static_cast<std::size_t>(event->wd)];
                opened.insert(event->len > 0 ? label + "/" + event->name : label);
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

  private:
    int fd_;
    std::vector<std::string> labels_;
};

struct Start {
    const char* how;
    const char* program;  // in the prefix
    bool copyElsewhere;   // run a copy outside the prefix, with no data beside it
    bool prefixInXdgDirs; // the prefix's share folder among the XDG data folders
};

class InstalledGameStart : public Installed, public testing::WithParamInterface<Start> {};

TEST_P(InstalledGameStart, FindsTilesSoundsAndLevelPackFromAnEmptyFolder) {
    const Start start = GetParam();
    const fs::path home = root / start.how / "home";
    const fs::path work = root / start.how / "work";
    fs::create_directories(home);
    fs::create_directories(work);
    fs::path game = prefix / start.program;
    if (start.copyElsewhere) {
        fs::create_directories(root / start.how / "bin");
        fs::copy_file(game, root / start.how / "bin/tumblo");
        game = root / start.how / "bin/tumblo";
    }

    // Files of the game's names in the folder it starts in, as anyone may
    // leave them in a home folder: an installed game never reads them.
    for (const char* planted : {"stones.jpg", "sfx01.wav"}) {
        std::ofstream(work / planted) << "junk";
    }
    OpenWatch watch;
    ASSERT_TRUE(watch.watch(prefix / "share/tumblo", "data"));
    ASSERT_TRUE(watch.watch(prefix / "share/tumblo/levels", "levels"));
    ASSERT_TRUE(watch.watch(work, "work"));

    const std::string xdgDirs =
        start.prefixInXdgDirs ? (prefix / "share").string() : (root / "nowhere").string();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setpgid(0, 0);
        if (chdir(work.c_str()) != 0) {
            _exit(127);
        }
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        setenv("XDG_DATA_DIRS", xdgDirs.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(game.c_str(), "tumblo", static_cast<char*>(nullptr));
        _exit(127);
    }

    // The sounds are opened only after the tile sheet has been loaded: had
    // it failed, the error box would have ended the start there.
    const std::set<std::string> expected{"data/stones.jpg", "data/sfx01.wav", "data/sfx02.wav",
                                         "data/sfx03.wav", "levels"};
    std::set<std::string> opened;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool exited = false;
    while (!std::includes(opened.begin(), opened.end(), expected.begin(), expected.end()) &&
           std::chrono::steady_clock::now() < deadline &&
           !(exited = waitpid(pid, nullptr, WNOHANG) == pid)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        watch.collect(opened);
    }
    if (!exited) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_FALSE(exited) << "the game ended by itself";
    for (const std::string& name : expected) {
        EXPECT_TRUE(opened.contains(name)) << name << " not opened";
    }
    for (const char* planted : {"work/stones.jpg", "work/sfx01.wav"}) {
        EXPECT_FALSE(opened.contains(planted)) << planted << " was opened";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 2)
        << "the game writes nothing at start";
}

INSTANTIATE_TEST_SUITE_P(FromItsPrefixOrTheXdgDataFolders, InstalledGameStart,
                         testing::Values(Start{"beside", "games/tumblo", false, false},
                                         Start{"link", "bin/tumblo", false, false},
                                         Start{"xdg", "games/tumblo", true, true}),
                         [](const testing::TestParamInfo<Start>& info) {
                             return std::string(info.param.how);
                         });

} // namespace
