// Saving a level onto every kind of name a player may choose: what the file
// holds afterwards, its mode and owner, and the message.

#include "files/level_file_io.h"
#include "game/level_commands.h"
#include "game/level_file.h"

#include "tests/support/lease_holder.h"
#include "tests/support/odd_files.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace tumblo;
using namespace tumblo::test;
namespace fs = std::filesystem;

namespace {

// An unprivileged user for the cases where root's powers would hide the
// behaviour (the tests run as root in CI).
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
// Another user, who need not exist: only the number is written.
constexpr uid_t Stranger = 4242;

bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Who saves in a case: the program as it runs (root in CI), or an ordinary
// player: nobody when the tests run as root, else the user running them.
enum class Saver { asRun, player };

std::string savedBytes() {
    const auto bytes = levelFileBytes(DefaultLevel);
    return {bytes.begin(), bytes.end()};
}

struct Limits {
    // RLIMIT_FSIZE of the saving process, when set.
    std::optional<rlim_t> fileSize;
};

// Saves DefaultLevel under `name` in a child process as `saver` with
// `limits`, so that neither a lost privilege nor a limit stays with the test
// program. A child killed by a signal counts as a failure of the test.
std::error_code saveInChild(const std::string& name, Saver saver, Limits limits) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (saver == Saver::player && runningAsRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)) {
            ::_exit(255);
        }
        if (limits.fileSize) {
            const rlimit limit{*limits.fileSize, *limits.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::_exit(saveLevelFile(name, DefaultLevel).error.value());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) {
        ADD_FAILURE() << "the saving process ended by signal " << WTERMSIG(status);
        return std::make_error_code(std::errc::interrupted);
    }
    EXPECT_NE(WEXITSTATUS(status), 255) << "cannot become an ordinary user";
    return {WEXITSTATUS(status), std::generic_category()};
}

// A tmpfs of its own under `where`, for a full or read-only file system.
class Tmpfs {
  public:
    Tmpfs(const fs::path& where, const std::string& options) : where_(where) {
        fs::create_directory(where_);
        mounted_ = ::mount("tmpfs", where_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    ~Tmpfs() {
        if (mounted_) {
            ::umount2(where_.c_str(), MNT_DETACH);
        }
    }

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return ::mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    fs::path where_;
    bool mounted_ = false;
};

class SaveTargets : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("tumblo-save-" + std::to_string(random()));
        fs::create_directories(dir_);
        // The ordinary player must reach the files inside.
        fs::permissions(dir_, fs::perms::all);
    }
    void TearDown() override {
        tmpfs_.reset();
        // Folders made unwritable for a case must be writable to go.
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            if (!entry.is_symlink() && entry.is_directory()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::remove_all(dir_);
    }

    fs::path at(const std::string& name) const { return dir_ / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(at(name), std::ios::binary) << bytes;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(at(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    struct stat info(const std::string& name) const {
        struct stat result {};
        EXPECT_EQ(::lstat(at(name).c_str(), &result), 0) << name;
        return result;
    }

    std::vector<std::string> contents(const std::string& folder = "") const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(at(folder))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Gives a file or folder to the ordinary player.
    void giveToPlayer(const std::string& name) const {
        if (runningAsRoot()) {
            ASSERT_EQ(::lchown(at(name).c_str(), Nobody, NoGroup), 0);
        }
    }

    // A folder the ordinary player may enter but not write.
    void makeUnwritableFolder(const std::string& name) const {
        fs::create_directory(at(name));
        fs::permissions(at(name), fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    }

    // A tmpfs at `name`, or the reason the test cannot have one.
    std::optional<std::string> mountTmpfs(const std::string& name, const std::string& options) {
        tmpfs_.emplace(at(name), options);
        if (!tmpfs_->mounted()) {
            return "cannot mount a tmpfs here (that needs root)";
        }
        return std::nullopt;
    }

    std::string message(std::error_code error) const {
        return error ? saveFailedText(error) : std::string();
    }

    fs::path dir_;
    std::optional<Tmpfs> tmpfs_;
};

constexpr const char* NoPermission =
    "Konnte Datei nicht speichern!\nSie haben keine Berechtigung, hier zu schreiben.";

} // namespace

TEST_F(SaveTargets, SymlinkIsFollowedAndStaysALink) {
    write("real.rlv", "old");
    fs::create_symlink("real.rlv", at("chosen.rlv"));
    EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::asRun, {})), "");
    EXPECT_EQ(read("real.rlv"), savedBytes());
    EXPECT_EQ(fs::read_symlink(at("chosen.rlv")), "real.rlv");
    EXPECT_EQ(contents(), (std::vector<std::string>{"chosen.rlv", "real.rlv"}));
}

TEST_F(SaveTargets, DanglingSymlinkGetsItsFileCreated) {
    fs::create_directory(at("sub"));
    fs::create_symlink("sub/new.rlv", at("chosen.rlv"));
    EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::asRun, {})), "");
    EXPECT_EQ(read("sub/new.rlv"), savedBytes());
    EXPECT_TRUE(fs::is_symlink(at("chosen.rlv")));
    EXPECT_EQ(contents("sub"), (std::vector<std::string>{"new.rlv"}));
}

// The second link is relative to its own folder, not to the first link's.
TEST_F(SaveTargets, ChainOfLinksAcrossFoldersEndsInTheRightFile) {
    fs::create_directory(at("sub"));
    write("sub/real.rlv", "old");
    fs::create_symlink("real.rlv", at("sub/link.rlv"));
    fs::create_symlink("sub/link.rlv", at("chosen.rlv"));
    EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::asRun, {})), "");
    EXPECT_EQ(read("sub/real.rlv"), savedBytes());
    EXPECT_TRUE(fs::is_symlink(at("sub/link.rlv")));
    EXPECT_EQ(contents("sub"), (std::vector<std::string>{"link.rlv", "real.rlv"}));
}

TEST_F(SaveTargets, HardLinkedFileIsWrittenInPlace) {
    write("real.rlv", std::string(500, 'x'));
    fs::create_hard_link(at("real.rlv"), at("chosen.rlv"));
    const ino_t inode = info("real.rlv").st_ino;
    EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::asRun, {})), "");
    EXPECT_EQ(read("real.rlv"), savedBytes());
    EXPECT_EQ(info("chosen.rlv").st_ino, inode);
    EXPECT_EQ(info("chosen.rlv").st_nlink, 2U);
}

TEST_F(SaveTargets, OwnerGroupAndModeOfAReplacedFileStay) {
    write("chosen.rlv", "old");
    fs::permissions(at("chosen.rlv"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only root can give the file to someone else; others keep their own.
    giveToPlayer("chosen.rlv");
    const struct stat before = info("chosen.rlv");
    EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::asRun, {})), "");
    const struct stat after = info("chosen.rlv");
    EXPECT_EQ(read("chosen.rlv"), savedBytes());
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(contents(), (std::vector<std::string>{"chosen.rlv"}));
}

TEST_F(SaveTargets, ReadOnlyFileOfThePlayerIsLeftAlone) {
    write("chosen.rlv", "old");
    giveToPlayer("chosen.rlv");
    fs::permissions(at("chosen.rlv"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::player, {})), NoPermission);
    EXPECT_EQ(read("chosen.rlv"), "old");
    EXPECT_EQ(info("chosen.rlv").st_mode & 07777, 0444U);
}

TEST_F(SaveTargets, WritableFileInAnUnwritableFolderIsWrittenInPlace) {
    fs::create_directory(at("sub"));
    write("sub/chosen.rlv", std::string(500, 'x'));
    giveToPlayer("sub/chosen.rlv");
    makeUnwritableFolder("sub");
    const ino_t inode = info("sub/chosen.rlv").st_ino;
    EXPECT_EQ(message(saveInChild(at("sub/chosen.rlv"), Saver::player, {})), "");
    EXPECT_EQ(read("sub/chosen.rlv"), savedBytes());
    EXPECT_EQ(info("sub/chosen.rlv").st_ino, inode);
    EXPECT_EQ(contents("sub"), (std::vector<std::string>{"chosen.rlv"}));
}

TEST_F(SaveTargets, NewFileInAnUnwritableFolderIsRefused) {
    makeUnwritableFolder("sub");
    EXPECT_EQ(message(saveInChild(at("sub/chosen.rlv"), Saver::player, {})), NoPermission);
    EXPECT_TRUE(contents("sub").empty());
}

// The temporary file's short name leaves room below the 255-byte limit.
TEST_F(SaveTargets, LongestNameIsReplacedAndOneMoreByteIsTooLong) {
    const std::string longest = std::string(251, 'n') + ".rlv";
    write(longest, "old");
    EXPECT_EQ(message(saveInChild(at(longest), Saver::asRun, {})), "");
    EXPECT_EQ(read(longest), savedBytes());

    EXPECT_EQ(message(saveInChild(at("n" + longest), Saver::asRun, {})),
              "Konnte Datei nicht speichern!\nDer Dateiname ist zu lang.");
    EXPECT_EQ(contents(), (std::vector<std::string>{longest}));
}

TEST_F(SaveTargets, MissingFolderIsNamed) {
    EXPECT_EQ(message(saveInChild(at("missing/chosen.rlv"), Saver::asRun, {})),
              "Konnte Datei nicht speichern!\nDer Ordner existiert nicht.");
    EXPECT_TRUE(contents().empty());
}

TEST_F(SaveTargets, PipeUnderTheNameIsNeverWritten) {
    makeFifo(at("chosen.rlv"));
    EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::asRun, {})),
              "Konnte Datei nicht speichern!\n"
              "Unter diesem Namen gibt es schon etwas, das keine Datei ist.");
    EXPECT_TRUE(S_ISFIFO(info("chosen.rlv").st_mode));
}

// A file-size limit below the level's 144 bytes: the save fails instead of
// the process ending by SIGXFSZ, and the old bytes stay.
TEST_F(SaveTargets, FileSizeLimitFailsTheSaveAndLeavesTheOldFile) {
    const std::string tooLarge = "Konnte Datei nicht speichern!\n"
                                 "Die Datei wäre größer, als das System erlaubt.";
    write("chosen.rlv", "old");
    write("real.rlv", "old");
    fs::create_hard_link(at("real.rlv"), at("linked.rlv"));
    for (const char* name : {"chosen.rlv", "linked.rlv", "new.rlv"}) {
        EXPECT_EQ(message(saveInChild(at(name), Saver::asRun, {100})), tooLarge) << name;
    }
    EXPECT_EQ(read("chosen.rlv"), "old");
    EXPECT_EQ(read("real.rlv"), "old");
    EXPECT_EQ(contents(), (std::vector<std::string>{"chosen.rlv", "linked.rlv", "real.rlv"}));
}

TEST_F(SaveTargets, FullDiskFailsTheSaveAndLeavesTheOldFile) {
    if (const auto reason = mountTmpfs("fs", "size=64k")) {
        GTEST_SKIP() << *reason;
    }
    write("fs/chosen.rlv", "old");
    // Fill the rest; the filler's last write fails for want of room.
    std::ofstream(at("fs/filler"), std::ios::binary) << std::string(1 << 20, 'f');
    EXPECT_EQ(message(saveInChild(at("fs/chosen.rlv"), Saver::asRun, {})),
              "Konnte Datei nicht speichern!\nDer Datenträger ist voll.");
    EXPECT_EQ(read("fs/chosen.rlv"), "old");
    EXPECT_EQ(contents("fs"), (std::vector<std::string>{"chosen.rlv", "filler"}));
}

// Another program writing onto the same full disk takes every block the
// moment it is free. A save in place (the file has a second name) must then
// either fail with the old file whole or leave the new level: never an
// empty file or a mixture. An old file longer than a page has all the room
// a level needs; one whose first page is a hole has none, and its save
// fails before anything of it changes.
TEST_F(SaveTargets, FullDiskWithAnotherWriterLeavesAFileSavedInPlaceWholeOrNew) {
    if (const auto reason = mountTmpfs("fs", "size=64k")) {
        GTEST_SKIP() << *reason;
    }
    struct Case {
        const char* what;
        bool sparse; // the first page a hole
        bool saves;
    };
    constexpr int Tries = 50;
    for (const Case& c : {Case{"an old file of 5000 bytes", false, true},
                          Case{"an old file of 5000 bytes, its first page a hole", true, false}}) {
        int failed = 0;
        int saved = 0;
        int emptied = 0;
        int torn = 0;
        for (int attempt = 0; attempt < Tries; ++attempt) {
            fs::remove(at("fs/hog"));
            fs::remove(at("fs/linked.rlv"));
            {
                std::ofstream old(at("fs/chosen.rlv"), std::ios::binary | std::ios::trunc);
                if (c.sparse) {
                    old.seekp(4096);
                }
                old << std::string(c.sparse ? 904 : 5000, '#');
            }
            const std::string old = read("fs/chosen.rlv");
            fs::create_hard_link(at("fs/chosen.rlv"), at("fs/linked.rlv"));
            // The other writer fills the disk and keeps trying for more.
            const pid_t hog = ::fork();
            if (hog == 0) {
                const int fd = ::open(at("fs/hog").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
                const std::string block(4096, 'h');
                for (;;) {
                    const ssize_t written = ::write(fd, block.data(), block.size());
                    static_cast<void>(written);
                }
            }
            const auto full = [&] {
                struct statvfs room {};
                return ::statvfs(at("fs").c_str(), &room) == 0 && room.f_bavail == 0;
            };
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!full() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
            const bool filled = full();
            const std::error_code error =
                filled ? saveInChild(at("fs/chosen.rlv"), Saver::asRun, {}) : std::error_code();
            ::kill(hog, SIGKILL);
            ::waitpid(hog, nullptr, 0);
            ASSERT_TRUE(filled) << "the other writer never filled the disk";
            const std::string now = read("fs/chosen.rlv");
            if (error) {
                ++failed;
                EXPECT_EQ(message(error),
                          "Konnte Datei nicht speichern!\nDer Datenträger ist voll.");
            } else {
                ++saved;
            }
            emptied += now.empty() ? 1 : 0;
            torn += !now.empty() && now != (error ? old : savedBytes()) ? 1 : 0;
        }
        std::printf("%s: %d saves on a full disk with another writer: %d saved, %d failed, "
                    "%d files emptied, %d torn\n",
                    c.what, Tries, saved, failed, emptied, torn);
        EXPECT_EQ(emptied, 0) << c.what;
        EXPECT_EQ(torn, 0) << c.what;
        EXPECT_EQ(saved, c.saves ? Tries : 0) << c.what;
    }
}

// Names that another user put under the temporary files' names, in a
// shared folder say, cannot block a save: it takes a name of its own.
TEST_F(SaveTargets, NamesTakenByAnotherUserNeverBlockASave) {
    write("chosen.rlv", "old");
    for (int slot = 0; slot < 16; ++slot) {
        // Not the player's, not a file: never taken for a stale one.
        fs::create_directory(at(".tumblo-" + std::to_string(slot) + ".tmp"));
    }
    const std::vector<std::string> planted = contents();
    for (int save = 0; save < 3; ++save) {
        EXPECT_EQ(message(saveInChild(at("chosen.rlv"), Saver::asRun, {})), "");
        EXPECT_EQ(read("chosen.rlv"), savedBytes());
    }
    EXPECT_EQ(contents(), planted) << "no temporary file of the saves is left";
}

// A folder that keeps every name (chattr +a) lets no file be renamed over
// another, nor a temporary name be removed: a file there is written in
// place, and no temporary file gathers.
TEST_F(SaveTargets, AppendOnlyFolderGathersNoTemporaryFiles) {
    if (const auto reason = mountTmpfs("fs", "size=64k")) {
        GTEST_SKIP() << *reason;
    }
    fs::create_directory(at("fs/only-added"));
    write("fs/only-added/chosen.rlv", "old");
    const int folder = ::open(at("fs/only-added").c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    const bool appendOnly = folder >= 0 && ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 &&
                            (flags |= FS_APPEND_FL, ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0);
    if (!appendOnly) {
        ::close(folder);
        GTEST_SKIP() << "cannot make a folder append-only here";
    }
    for (int save = 0; save < 20; ++save) {
        EXPECT_EQ(message(saveInChild(at("fs/only-added/chosen.rlv"), Saver::asRun, {})), "");
    }
    EXPECT_EQ(read("fs/only-added/chosen.rlv"), savedBytes());
    EXPECT_EQ(contents("fs/only-added"), std::vector<std::string>{"chosen.rlv"});
    flags &= ~FS_APPEND_FL;
    EXPECT_EQ(::ioctl(folder, FS_IOC_SETFLAGS, &flags), 0);
    ::close(folder);
}

TEST_F(SaveTargets, ReadOnlyFileSystemIsNamed) {
    if (const auto reason = mountTmpfs("fs", "size=64k")) {
        GTEST_SKIP() << *reason;
    }
    write("fs/chosen.rlv", "old");
    ASSERT_TRUE(tmpfs_->makeReadOnly());
    EXPECT_EQ(message(saveInChild(at("fs/chosen.rlv"), Saver::asRun, {})),
              "Konnte Datei nicht speichern!\nDas Dateisystem ist schreibgeschützt.");
    EXPECT_EQ(read("fs/chosen.rlv"), "old");
}

namespace {

// Whether the kernel protects links in sticky shared folders
// (fs.protected_symlinks): where it does not, it follows every link, and so
// does the save.
bool kernelProtectsLinks() {
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 0;
    return setting >> value && value == 1;
}

struct PlantedLink {
    const char* what;
    // Whose link it is and whether its folder is sticky.
    enum Owner { stranger, player, folderOwner } owner;
    bool sticky;
    bool dangling;
    Saver saver;
    // Whether the kernel refuses to follow it, where it protects links.
    bool refused;
};

constexpr PlantedLink PlantedLinks[] = {
    {"a stranger's link in a sticky folder", PlantedLink::stranger, true, false, Saver::player,
     true},
    {"a stranger's dangling link in a sticky folder", PlantedLink::stranger, true, true,
     Saver::player, true},
    {"a stranger's link in a sticky folder, saved by root", PlantedLink::stranger, true, false,
     Saver::asRun, true},
    {"the player's own link in a sticky folder", PlantedLink::player, true, false, Saver::player,
     false},
    {"the folder owner's link in a sticky folder", PlantedLink::folderOwner, true, false,
     Saver::player, false},
    {"a stranger's link in a folder that is not sticky", PlantedLink::stranger, false, false,
     Saver::player, false},
    {"a stranger's dangling link in a folder that is not sticky", PlantedLink::stranger, false,
     true, Saver::player, false},
};

} // namespace

// A link under the name the player types, planted by someone else in a
// shared folder like /tmp, is followed only where the kernel itself would
// follow it: elsewhere a save through it would replace any file the player
// may write.
TEST_F(SaveTargets, LinksInSharedFoldersAreFollowedOnlyAsTheKernelWould) {
    if (!runningAsRoot()) {
        GTEST_SKIP() << "planting a link as another user needs root";
    }
    const bool protectedLinks = kernelProtectsLinks();
    int number = 0;
    for (const PlantedLink& link : PlantedLinks) {
        SCOPED_TRACE(link.what);
        const std::string folder = "shared" + std::to_string(++number);
        fs::create_directory(at(folder));
        ::chmod(at(folder).c_str(), link.sticky ? 01777 : 0777);
        // The player's file, which the link names.
        const std::string target = folder + "-target.rlv";
        if (!link.dangling) {
            write(target, "old");
            giveToPlayer(target);
        }
        const std::string chosen = folder + "/chosen.rlv";
        fs::create_symlink(at(target), at(chosen));
        const uid_t owner = link.owner == PlantedLink::stranger ? Stranger
                            : link.owner == PlantedLink::player ? Nobody
                                                                : ::geteuid();
        ASSERT_EQ(::lchown(at(chosen).c_str(), owner, owner), 0);

        const bool refused = link.refused && protectedLinks;
        EXPECT_EQ(message(saveInChild(at(chosen), link.saver, {})), refused ? NoPermission : "");
        if (refused) {
            EXPECT_EQ(fs::exists(at(target)), !link.dangling);
            if (!link.dangling) {
                EXPECT_EQ(read(target), "old");
            }
        } else {
            EXPECT_EQ(read(target), savedBytes());
        }
        EXPECT_TRUE(fs::is_symlink(at(chosen)));
        EXPECT_EQ(contents(folder), (std::vector<std::string>{"chosen.rlv"}));
    }
}

namespace {

std::string attribute(const fs::path& path, const char* name) {
    std::array<char, 256> value{};
    const ssize_t length = ::getxattr(path.c_str(), name, value.data(), value.size());
    return length < 0 ? std::string("(none)") : std::string(value.data(), length);
}

// The file's access control list, numbers for names.
std::string accessList(const fs::path& path) {
    acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr) {
        return "(none)";
    }
    char* text = ::acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string result = text != nullptr ? text : "(none)";
    ::acl_free(text);
    ::acl_free(acl);
    return result;
}

} // namespace

// A replaced file keeps what was noted on it and who else may write it,
// whoever saves; an attribute that cannot be copied does not fail the save.
TEST_F(SaveTargets, ExtendedAttributesAndAccessListStay) {
    const std::string strangerMayWrite =

        "user::rw-,user:" + std::to_string(Stranger) + ":rw-,group::r--,mask::rw-,other::r--";
    struct Case {
        const char* what;
        Saver saver;
        bool accessList;
        bool attributes;
    };
    const Case cases[] = {
        {"attributes and an access list, saved as run", Saver::asRun, true, true},
        {"attributes and an access list, saved by the player", Saver::player, true, true},
        {"attributes only", Saver::player, false, true},
        {"an access list only", Saver::player, true, false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "chosen" + std::to_string(++number) + ".rlv";
        write(name, "old");
        giveToPlayer(name);
        if (c.attributes &&
            (::setxattr(at(name).c_str(), "user.tumblo.author", "Anna", 4, 0) != 0 ||
             ::setxattr(at(name).c_str(), "user.tumblo.series", "Meister", 7, 0) != 0)) {
            GTEST_SKIP() << "this file system keeps no user attributes";
        }
        if (c.accessList) {
            acl_t acl = ::acl_from_text(strangerMayWrite.c_str());
            ASSERT_NE(acl, nullptr);
            const int set = ::acl_set_file(at(name).c_str(), ACL_TYPE_ACCESS, acl);
            ::acl_free(acl);
            if (set != 0) {
                GTEST_SKIP() << "this file system keeps no access lists";
            }
        }
        const ino_t inode = info(name).st_ino;
        const std::string listBefore = accessList(at(name));
        const mode_t modeBefore = info(name).st_mode;

        EXPECT_EQ(message(saveInChild(at(name), c.saver, {})), "");
        EXPECT_EQ(read(name), savedBytes());
        // Replaced by rename, not written in place.
        EXPECT_NE(info(name).st_ino, inode);
        EXPECT_EQ(info(name).st_mode, modeBefore);
        EXPECT_EQ(accessList(at(name)), listBefore);
        if (c.accessList) {
            EXPECT_EQ(accessList(at(name)), strangerMayWrite);
        }
        EXPECT_EQ(attribute(at(name), "user.tumblo.author"), c.attributes ? "Anna" : "(none)");
        EXPECT_EQ(attribute(at(name), "user.tumblo.series"), c.attributes ? "Meister" : "(none)");
    }
}

namespace {

// How the old file keeps its content from the saver.
enum class Hold { unreadable, leased };

struct GuardedFile {
    const char* what;
    Hold hold;
    Saver saver;
};

constexpr GuardedFile GuardedFiles[] = {
    {"a file only its owner may write, not read, saved by root", Hold::unreadable, Saver::asRun},
    {"a file only its owner may write, not read, saved by its owner", Hold::unreadable,
     Saver::player},
    {"a file another program holds a write lease on, saved by root", Hold::leased, Saver::asRun},
    {"a file another program holds a write lease on, saved by its owner", Hold::leased,
     Saver::player},
};

} // namespace

// The save reads the old file's attributes from the file it holds, which
// needs neither the right to read it nor the end of another program's
// lease; where they cannot be read, the file is written in place. Either
// way nothing noted on it is lost and nobody gains a right on it.
TEST_F(SaveTargets, AttributesOfAnUnreadableOrLeasedFileStay) {
    if (!runningAsRoot()) {
        GTEST_SKIP() << "giving the file to an ordinary owner needs root";
    }
    const std::string list =
        "user::rw-,user:" + std::to_string(Stranger) + ":rw-,group::r--,mask::rw-,other::---";
    int number = 0;
    for (const GuardedFile& c : GuardedFiles) {
        SCOPED_TRACE(c.what);
        const std::string name = "guarded" + std::to_string(++number) + ".rlv";
        write(name, std::string(300, '#'));
        giveToPlayer(name);
        if (::setxattr(at(name).c_str(), "user.tumblo.author", "Anna", 4, 0) != 0) {
            GTEST_SKIP() << "this file system keeps no user attributes";
        }
        acl_t acl = ::acl_from_text(list.c_str());
        ASSERT_NE(acl, nullptr);
        const int set = ::acl_set_file(at(name).c_str(), ACL_TYPE_ACCESS, acl);
        ::acl_free(acl);
        if (set != 0) {
            GTEST_SKIP() << "this file system keeps no access lists";
        }
        if (c.hold == Hold::unreadable) {
            // u=w: the mask and the others keep their rights from the list.
            ASSERT_EQ(::chmod(at(name).c_str(), S_IWUSR | S_IRGRP | S_IWGRP), 0);
        }
        const std::string listBefore = accessList(at(name));
        const struct stat before = info(name);
        std::optional<LeaseHolder> lease;
        if (c.hold == Hold::leased) {
            lease.emplace(at(name));
            ASSERT_TRUE(lease->held());
        }

        EXPECT_EQ(message(saveInChild(at(name), c.saver, {})), "");
        lease.reset();
        EXPECT_EQ(read(name), savedBytes());
        const struct stat after = info(name);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(accessList(at(name)), listBefore);
        EXPECT_EQ(attribute(at(name), "user.tumblo.author"), "Anna");
        const std::vector<std::string> names = contents();
        EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                [](const std::string& n) { return n.rfind(".tumblo-", 0) == 0; }),
                  0)
            << "no temporary file is left";
    }
}
