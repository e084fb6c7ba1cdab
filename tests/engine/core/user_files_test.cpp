#include "engine/core/user_files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>

#include "engine/core/atomic_file.hpp"
#include "tests/engine/core/temp_dir.hpp"

namespace {
namespace fs = std::filesystem;
using engine::UserFiles;

void write_file(const fs::path& path, const std::string& text = "x") {
    std::ofstream(path, std::ios::binary) << text;
}

class UserFilesTest : public ::testing::Test {
  protected:
    engine::test::TempDir dir{"user"};
    UserFiles files{dir.path()};

    std::vector<std::string> names(std::string_view rel = {}) {
        std::vector<std::string> out;
        for (const auto& e : files.list(rel)) out.push_back(e.name + (e.is_dir ? "/" : ""));
        return out;
    }
};

TEST_F(UserFilesTest, WritesReadsRenamesAndRemoves) {
    EXPECT_FALSE(files.read_text("a.txt").has_value());
    ASSERT_TRUE(files.write_text("a.txt", "Thần thoại\n"));
    EXPECT_EQ(files.read_text("a.txt"), "Thần thoại\n");
    ASSERT_TRUE(files.write_bytes("a.txt", std::vector<uint8_t>{0, 1, 255}));
    EXPECT_EQ(files.read_bytes("a.txt"), (std::vector<uint8_t>{0, 1, 255}));

    ASSERT_TRUE(files.write_text("b.txt", "old"));
    ASSERT_TRUE(files.rename("a.txt", "b.txt"));  // replaces the target
    EXPECT_FALSE(files.exists("a.txt"));
    EXPECT_EQ(files.read_bytes("b.txt"), (std::vector<uint8_t>{0, 1, 255}));
    EXPECT_FALSE(files.rename("a.txt", "c.txt"));

    EXPECT_TRUE(files.remove("b.txt"));
    EXPECT_FALSE(files.remove("b.txt"));
    EXPECT_TRUE(names().empty());
}

TEST_F(UserFilesTest, FoldersWithParentsAndSortedListing) {
    ASSERT_TRUE(files.make_dirs("acc_1f/deep"));
    EXPECT_TRUE(files.make_dirs("acc_1f"));  // already there
    EXPECT_TRUE(files.is_dir("acc_1f/deep"));
    EXPECT_FALSE(files.write_text("missing/x.cfg", "x"));  // no implicit folders
    ASSERT_TRUE(files.write_text("acc_1f/save_2.json", "{}"));
    ASSERT_TRUE(files.write_text("acc_1f/save_1.json", "{}"));
    EXPECT_EQ(names("acc_1f"), (std::vector<std::string>{"deep/", "save_1.json", "save_2.json"}));
    EXPECT_EQ(files.absolute("acc_1f/save_1.json"), (dir.path() / "acc_1f" / "save_1.json").string());
    EXPECT_EQ(files.absolute(""), dir.path().string());
}

TEST_F(UserFilesTest, RefusesPathsThatLeaveTheFolder) {
    fs::path outside = dir.path().parent_path() / (dir.path().filename().string() + "-outside.txt");
    for (std::string_view bad : {"../x.txt", "a/../../x.txt", "..", "/etc/passwd", "a\\..\\..\\x", "\\x"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_FALSE(UserFiles::is_safe_relative(bad));
        EXPECT_FALSE(files.write_text(bad, "x"));
        EXPECT_FALSE(files.read_text(bad).has_value());
        EXPECT_FALSE(files.remove(bad));
        EXPECT_FALSE(files.make_dirs(bad));
        EXPECT_EQ(files.absolute(bad), "");
    }
    EXPECT_FALSE(files.rename("x", "../x"));
    EXPECT_FALSE(fs::exists(outside));
    // Names that merely contain dots stay allowed.
    EXPECT_TRUE(UserFiles::is_safe_relative("patch/v3.pck.part"));
    EXPECT_TRUE(UserFiles::is_safe_relative("..hidden"));
}

TEST_F(UserFilesTest, WriteThatFailsMidwayLeavesOldFileByteForByte) {
    const std::string old_content = "{\n\t\"gold\": 10\n}\n#sig:abc";
    ASSERT_TRUE(files.write_text("save_1.json", old_content));

    // Cap the process's file size so the next write fails part-way through.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cap = saved;
    cap.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cap), 0);
    bool written = files.write_text("save_1.json", std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read_text("save_1.json"), old_content);
    EXPECT_EQ(names(), (std::vector<std::string>{"save_1.json"}));  // no temporary left
}

TEST_F(UserFilesTest, StaleTemporaryFromACrashDoesNotDisturbTheFile) {
    ASSERT_TRUE(files.write_text("settings.cfg", "old"));
    {
        // A write interrupted before commit: the temporary holds half the data.
        engine::AtomicFile half(dir.path() / "settings.cfg");
        ASSERT_TRUE(half.open());
        ASSERT_TRUE(half.write("[settings]\nmas"));
        EXPECT_EQ(files.read_text("settings.cfg"), "old");
        EXPECT_TRUE(fs::exists(half.temp_path()));
        EXPECT_EQ(half.temp_path().parent_path(), dir.path());
        // Simulate a crash: the temporary file stays behind.
        fs::copy_file(half.temp_path(), dir.path() / ".settings.cfg.tmp-crashed");
    }
    EXPECT_EQ(files.read_text("settings.cfg"), "old");
    ASSERT_TRUE(files.write_text("settings.cfg", "new"));
    EXPECT_EQ(files.read_text("settings.cfg"), "new");
}

// Each crash during a save left a hidden full copy beside the slot, and they
// piled up. Only our own temporary names that no running write can own go.
TEST_F(UserFilesTest, StaleTemporariesOfOurNamingAreRemovedAndNothingElse) {
    const std::string own = std::to_string(::getpid());
    const std::string gone = "4194305";  // above any Linux process id
    const auto put = [&](const std::string& rel) {
        write_file(dir.path() / rel);
        return dir.path() / rel;
    };
    // Left by crashes: a process that is gone, an earlier run with our id,
    // one in an account's folder, one of a running process but hours old.
    put(".save_1.json.tmp-" + gone + "-0");
    put(".settings.cfg.tmp-" + own + "-999999999");
    ASSERT_TRUE(files.make_dirs("acc_1f"));
    put("acc_1f/.save_2.json.tmp-" + gone + "-7");
    const fs::path old = put(".device.cfg.tmp-1-3");
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(3));
    // Kept: a fresh one of a running process, names that are not ours, a
    // folder and a link that look like ours.
    put(".device.cfg.tmp-1-4");
    for (const char* name : {"save_1.json", ".save_1.json.tmp-x-1",
                             "save_1.json.tmp-"
                             "4194305-1",
                             ".save_1.json.tmp-4194305-", ".tmp-4194305-1", "notes.txt"})
        put(name);
    ASSERT_TRUE(files.make_dirs(".save_3.json.tmp-4194305-1"));
    engine::test::TempDir outside{"outside"};
    write_file(outside.path() / "mine.txt");
    fs::create_symlink(outside.path() / "mine.txt", dir.path() / (".save_2.json.tmp-" + gone + "-2"));
    // A write of this process in progress survives and still commits.
    engine::AtomicFile open(dir.path() / "save_2.json");
    ASSERT_TRUE(open.open());
    ASSERT_TRUE(open.write("{}"));

    EXPECT_EQ(files.remove_stale_temps(), 4);
    std::vector<std::string> kept = {".device.cfg.tmp-1-4",
                                     ".save_1.json.tmp-4194305-",
                                     ".save_1.json.tmp-x-1",
                                     ".save_2.json.tmp-" + gone + "-2",
                                     open.temp_path().filename().string(),
                                     ".save_3.json.tmp-4194305-1/",
                                     ".tmp-4194305-1",
                                     "acc_1f/",
                                     "notes.txt",
                                     "save_1.json",
                                     "save_1.json.tmp-4194305-1"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
    EXPECT_TRUE(names("acc_1f").empty());
    EXPECT_TRUE(fs::exists(outside.path() / "mine.txt"));
    EXPECT_TRUE(open.commit());
    EXPECT_EQ(files.read_text("save_2.json"), "{}");
    EXPECT_TRUE(engine::AtomicFile::is_temp_name(".save_1.json.tmp-12-3"));
    EXPECT_FALSE(engine::AtomicFile::is_temp_name(".save_1.json.tmp-12"));
}

// Under a file-size limit the write raised SIGXFSZ, which ends a process by
// default: the game died instead of keeping the old save.
TEST_F(UserFilesTest, FileSizeLimitFailsTheWriteInsteadOfEndingTheGame) {
    const std::string old_content = "old";
    ASSERT_TRUE(files.write_text("save_1.json", old_content));
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit cap{};
            getrlimit(RLIMIT_FSIZE, &cap);
            cap.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &cap);
            const bool written = files.write_text("save_1.json", std::string(100000, 'x'));
            const bool kept = files.read_text("save_1.json") == old_content;
            std::_Exit(!written && kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A data folder removed during play made every later autosave fail.
TEST_F(UserFilesTest, DataFolderRemovedDuringPlayIsMadeAgainBeforeAWrite) {
    ASSERT_TRUE(files.write_text("settings.cfg", "a"));
    fs::remove_all(dir.path());
    ASSERT_TRUE(files.write_text("settings.cfg", "b"));
    EXPECT_EQ(files.read_text("settings.cfg"), "b");
    EXPECT_FALSE(files.write_text("acc_1f/save_1.json", "x")) << "folders inside stay the caller's";
}

// The account file is written owner-only through its own path, which once
// skipped making the vanished folder again.
TEST_F(UserFilesTest, OwnerOnlyWritesAlsoMakeARemovedDataFolderAgain) {
    fs::remove_all(dir.path());
    ASSERT_TRUE(files.write_private_text("account.cfg", "token"));
    EXPECT_EQ(files.read_text("account.cfg"), "token");
    EXPECT_EQ(fs::status(dir.path() / "account.cfg").permissions() & fs::perms::group_all, fs::perms::none);
}

TEST(UserFilesRoot, PreferenceFolderFromAppNames) {
    engine::test::TempDir home{"home"};
    const char* old_home = std::getenv("XDG_DATA_HOME");
    std::string saved = old_home ? old_home : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    UserFiles files;
    files.set_app("TestOrg", "TestApp");
    fs::path root = files.root();
    if (old_home)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(root.lexically_normal(), (home.path() / "TestOrg" / "TestApp" / "").lexically_normal());
    EXPECT_TRUE(fs::is_directory(root));

    UserFiles none;  // no names, no folder: everything fails quietly
    EXPECT_FALSE(none.write_text("x", "y"));
    EXPECT_FALSE(none.exists("x"));
}

}  // namespace
