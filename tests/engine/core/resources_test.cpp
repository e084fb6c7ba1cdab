/*
 * Tests file lookup over a base folder with packs mounted on top. Small zip archives are written
 * by hand and mounted, and the same path is then read before and after to see which layer answers.
 * Resources keeps its state statically, so the fixture pairs init with shutdown around each test.
 * InstallFiles is checked beside it as the reader that looks past the packs into the base folder.
 */
#include "engine/core/resources.hpp"

#include "engine/core/install_files.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "tests/engine/core/temp_dir.hpp"

namespace {
namespace fs = std::filesystem;
using engine::Resources;

// Writes an uncompressed zip archive: enough to stand in for a resource pack.
void write_zip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& files) {
    // The bitwise CRC-32 that zip requires. 0u - (crc & 1u) is all ones when the low bit is set
    // and zero otherwise, so the polynomial is mixed in without a branch.
    auto crc32 = [](const std::string& data) {
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : data) {
            crc ^= c;
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // One pass fills both parts: out takes a header and the data per file, central collects the
    // directory that must follow all of them.
    std::string out, central;
    // Zip numbers are little-endian, so the low byte goes first: 0x0102 is written as 02 01.
    // Writing bytes one by one keeps this true on any machine.
    auto u16 = [](std::string& s, uint32_t v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); };
    auto u32 = [&](std::string& s, uint32_t v) { u16(s, v & 0xFFFF), u16(s, v >> 16); };
    for (const auto& [name, data] : files) {
        // Must be read before the header is appended, since the directory entry points to where
        // this header starts.
        uint32_t offset = static_cast<uint32_t>(out.size()), crc = crc32(data);
        auto size = static_cast<uint32_t>(data.size());
        auto name_len = static_cast<uint32_t>(name.size());
        u32(out, 0x04034b50), u16(out, 10), u16(out, 0), u16(out, 0), u16(out, 0), u16(out, 0x21);
        // The size is written twice, as compressed and as plain size, which are equal because the
        // data is stored as it is.
        u32(out, crc), u32(out, size), u32(out, size), u16(out, name_len), u16(out, 0);
        out += name + data;
        u32(central, 0x02014b50), u16(central, 20), u16(central, 10), u16(central, 0), u16(central, 0);
        u16(central, 0), u16(central, 0x21), u32(central, crc), u32(central, size), u32(central, size);
        u16(central, name_len), u16(central, 0), u16(central, 0), u16(central, 0), u16(central, 0);
        u32(central, 0), u32(central, offset);
        central += name;
    }
    // Taken before the directory is appended, because the end record needs the place where it
    // starts.
    uint32_t central_offset = static_cast<uint32_t>(out.size());
    out += central;
    // The end record holds the file count twice, for this disk and for the whole archive, which
    // are the same here. The closing zero says that no comment follows.
    u32(out, 0x06054b50), u16(out, 0), u16(out, 0), u16(out, static_cast<uint32_t>(files.size()));
    u16(out, static_cast<uint32_t>(files.size())), u32(out, static_cast<uint32_t>(central.size()));
    u32(out, central_offset), u16(out, 0);
    // Binary mode keeps line-end bytes from being changed, which would break the sizes and
    // offsets. The temporary stream closes at the end of the statement, so the file is complete
    // before it is mounted.
    std::ofstream(path, std::ios::binary) << out;
}

void put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        put(base.path() / "assets/a.txt", "base a");
        put(base.path() / "assets/b.txt", "base b");
        put(base.path() / "assets/sub/c.txt", "c");
        ASSERT_TRUE(Resources::init(base.path().string()));
    }
    void TearDown() override { Resources::shutdown(); }
    engine::test::TempDir base{"res"};
    // Packs live apart from the base folder, so they never show up as ordinary files in it.
    engine::test::TempDir downloads{"pck"};
};

TEST_F(ResourcesTest, ReadsFromTheBaseFolder) {
    EXPECT_TRUE(Resources::ready());
    EXPECT_EQ(Resources::read_text("assets/a.txt"), "base a");
    EXPECT_EQ(Resources::read_bytes("assets/sub/c.txt"), (std::vector<uint8_t>{'c'}));
    EXPECT_TRUE(Resources::exists("assets/sub"));
    EXPECT_TRUE(Resources::is_dir("assets/sub"));
    EXPECT_FALSE(Resources::is_dir("assets/a.txt"));
    EXPECT_FALSE(Resources::exists("assets/none.txt"));
    EXPECT_FALSE(Resources::read_text("assets/none.txt").has_value());
    // A path that climbs out of the base gives an empty result, like a missing file.
    EXPECT_FALSE(Resources::read_text("../outside.txt").has_value());
    EXPECT_EQ(Resources::list("assets"), (std::vector<std::string>{"a.txt", "b.txt", "sub"}));
}

TEST_F(ResourcesTest, MountedPackTakesPrecedenceUntilUnmounted) {
    fs::path pack = downloads.path() / "v4.pck";
    write_zip(pack, {{"assets/a.txt", "pack a"}, {"assets/new.txt", "new"}});
    ASSERT_TRUE(Resources::mount_pack(pack.string()));
    EXPECT_EQ(Resources::read_text("assets/a.txt"), "pack a");
    EXPECT_EQ(Resources::read_text("assets/b.txt"), "base b");  // untouched files still come from the base
    EXPECT_EQ(Resources::read_text("assets/new.txt"), "new");
    // The layers are merged and sorted, and a.txt is listed once although both hold it.
    EXPECT_EQ(Resources::list("assets"), (std::vector<std::string>{"a.txt", "b.txt", "new.txt", "sub"}));

    // A later pack wins over an earlier one.
    fs::path newer = downloads.path() / "v5.pck";
    write_zip(newer, {{"assets/a.txt", "newer a"}});
    ASSERT_TRUE(Resources::mount_pack(newer.string()));
    EXPECT_EQ(Resources::read_text("assets/a.txt"), "newer a");

    // A pack is taken off by the path it was mounted with. Once both are gone the base file shows
    // again and the file known only to the pack disappears.
    ASSERT_TRUE(Resources::unmount_pack(newer.string()));
    ASSERT_TRUE(Resources::unmount_pack(pack.string()));
    EXPECT_EQ(Resources::read_text("assets/a.txt"), "base a");
    EXPECT_FALSE(Resources::exists("assets/new.txt"));
}

TEST_F(ResourcesTest, BrokenOrMissingPackIsRefused) {
    put(downloads.path() / "broken.pck", "not an archive");
    EXPECT_FALSE(Resources::mount_pack((downloads.path() / "broken.pck").string()));
    EXPECT_FALSE(Resources::mount_pack((downloads.path() / "missing.pck").string()));
    // A refused pack leaves nothing behind: it is not listed and reads still come from the base.
    EXPECT_TRUE(Resources::packs().empty());
    EXPECT_EQ(Resources::read_text("assets/a.txt"), "base a");
}

TEST_F(ResourcesTest, InstallationFilesComeFromTheBaseEvenUnderAPack) {
    put(base.path() / "config/save.cfg", "the installation's");
    fs::path pack = downloads.path() / "v4.pck";
    write_zip(pack, {{"config/save.cfg", "the pack's"}, {"config/extra.cfg", "only in the pack"}});
    ASSERT_TRUE(Resources::mount_pack(pack.string()));
    // The same path gives two answers here, depending on the reader. A file found only in the pack
    // does not exist for InstallFiles.
    EXPECT_EQ(Resources::read_text("config/save.cfg"), "the pack's");
    EXPECT_EQ(engine::InstallFiles::read_text("config/save.cfg"), "the installation's");
    EXPECT_FALSE(engine::InstallFiles::read_text("config/extra.cfg").has_value());
    // This file exists, so its absolute path must be refused for lying outside the installation,
    // not for being absent. The last path, "config", is a folder and has no text.
    put(downloads.path() / "outside.txt", "outside");
    const std::string climb = "../" + downloads.path().filename().string() + "/outside.txt";
    for (const std::string& path :
         {climb, (downloads.path() / "outside.txt").string(), std::string("config")})
        EXPECT_FALSE(engine::InstallFiles::read_text(path).has_value()) << path;
}

TEST(ResourcesIdle, SafeWithoutInit) {
    // Called without an init of its own, which must be harmless. It also gives a known start
    // whatever ran before in this process.
    Resources::shutdown();
    EXPECT_FALSE(Resources::ready());
    EXPECT_FALSE(Resources::exists("assets/a.txt"));
    EXPECT_FALSE(Resources::read_bytes("assets/a.txt").has_value());
    EXPECT_FALSE(engine::InstallFiles::read_text("assets/a.txt").has_value());
    EXPECT_TRUE(Resources::list("assets").empty());
    EXPECT_FALSE(Resources::mount_pack("/nowhere/v1.pck"));
    EXPECT_FALSE(Resources::unmount_pack("/nowhere/v1.pck"));
}

}  // namespace
