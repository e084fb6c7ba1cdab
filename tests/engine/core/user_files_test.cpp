#include "engine/core/user_files.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/atomic_file.hpp"
#include "tests/engine/core/temp_dir.hpp"

namespace {
namespace fs = std::filesystem;
using engine::UserFiles;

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
