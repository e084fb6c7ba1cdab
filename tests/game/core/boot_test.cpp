/*
 * Checks how an update pack gets from a file in the data folder to being mounted over the game's
 * resources. The tests sign packs with the run's keys, store them, and describe them in a state
 * file, written by hand or by Boot::install. Boot::mount reads that state, checks name, code,
 * base, digest and signature, and mounts the pack or drops the state. The mount and the data root
 * are shared by the whole process, so the fixture sets the root for each test and unmounts at its
 * end.
 */
#include "game/core/boot.hpp"

#include <gtest/gtest.h>

#include "engine/core/config_file.hpp"
#include "engine/core/crypto.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/game.hpp"
#include "game/core/game_version.hpp"
#include "game/core/save_file.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/support/patch_pack.hpp"

namespace lomavia {
namespace {
namespace fs = std::filesystem;
using test::PatchKeys;
using test::SignedPack;

// A fresh data folder and installation; a pack for the next version.
class BootTest : public ::testing::Test {
  protected:
    // The temporary folder is a member, so it exists by the time this body points the shared user
    // files at it.
    BootTest() { engine::user_files().set_root(data.path()); }
    // Runs before the members are destroyed, so the pack is let go while its folder still exists,
    // and the next test starts with nothing mounted.
    ~BootTest() override { Boot::unmount(); }

    // One above the base is the lowest code that can mount, since a code equal to the base is
    // refused.
    SignedPack next_pack(std::vector<test::PackEntry> entries = {}) {
        return test::make_pack(PatchKeys::run_keys(), Boot::base_code() + 1, std::move(entries));
    }
    // Puts only the bytes in place. Without a state file the pack has no effect.
    fs::path store(const SignedPack& pack) {
        const fs::path path = Boot::pack_path(pack.file);
        test::write_bytes(path, pack.bytes);
        return path;
    }
    // Writes whatever it is given without checking it, so that a test can describe a state
    // Boot::install would not produce. With no base the key is left out altogether, which is
    // different from a wrong number.
    void write_state(const std::string& file, int64_t code, std::optional<int64_t> base,
                     const std::string& sha, const std::string& sig) {
        engine::user_files().make_dirs(Boot::PATCH_DIR);
        engine::ConfigFile state;
        state.set_text("patch", "file", file);
        state.set_int("patch", "code", code);
        if (base) state.set_int("patch", "base", *base);
        state.set_text("patch", "sha256", sha);
        state.set_text("patch", "sig", sig);
        ASSERT_TRUE(state.save(engine::user_files(), Boot::STATE_FILE));
    }
    bool state_exists() { return engine::user_files().exists(Boot::STATE_FILE); }

    engine::test::TempDir data{"boot"};
    test::TempInstall install{LOMAVIA_TEST_RESOURCES};
};

TEST_F(BootTest, VerifyPackTable) {
    const SignedPack pack = next_pack();
    const fs::path path = store(pack);
    std::string upper = pack.sha256;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A digest of digits alone would look the same in upper case and leave that row testing
    // nothing.
    ASSERT_NE(upper, pack.sha256);
    std::string wrong_sig = pack.sig;
    // Picks a character that surely differs and keeps the length, so the signature is wrong only
    // in its value.
    wrong_sig[8] = wrong_sig[8] == '0' ? '1' : '0';
    // Signed by the same keys but for other content: a good signature has to belong to this very
    // digest.
    const SignedPack other = test::make_pack(PatchKeys::run_keys(), 9, {{"x.txt", "other"}});

    struct Case {
        const char* name;
        fs::path path;
        std::string sha;
        std::string sig;
        bool ok;
    };
    // The digest has to be written exactly as 64 lower-case digits. The upper-case row names the
    // same number and is still refused, as is the row with 63 characters.
    const Case cases[] = {
        {"valid", path, pack.sha256, pack.sig, true},
        {"upper-case digest", path, upper, pack.sig, false},
        {"short digest", path, pack.sha256.substr(0, 63), pack.sig, false},
        {"empty signature", path, pack.sha256, "", false},
        {"wrong signature", path, pack.sha256, wrong_sig, false},
        {"another pack's signature", path, pack.sha256, other.sig, false},
        {"missing file", Boot::pack_path("v99.pck"), pack.sha256, pack.sig, false},
        {"a folder", data.path(), pack.sha256, pack.sig, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Boot::verify_pack(c.path, c.sha, c.sig), c.ok) << c.name;

    std::string changed = pack.bytes;
    changed[changed.size() / 2] ^= 0x01;
    test::write_bytes(path, changed);
    EXPECT_FALSE(Boot::verify_pack(path, pack.sha256, pack.sig)) << "one byte changed";
    // The good bytes go back, so the refusals below can come only from the key.
    test::write_bytes(path, pack.bytes);

    for (const char* key : {"garbage", ""}) {
        install.add_file(std::string(Boot::PUBLIC_KEY_FILE), key);
        EXPECT_FALSE(Boot::verify_pack(path, pack.sha256, pack.sig)) << "key '" << key << "'";
    }
    // This is a well-formed key from a fresh pair, unlike the two texts above, so the check fails
    // on the signature and not on reading the key.
    install.add_file(std::string(Boot::PUBLIC_KEY_FILE), PatchKeys().public_pem());
    EXPECT_FALSE(Boot::verify_pack(path, pack.sha256, pack.sig)) << "another installation's key";
}

TEST_F(BootTest, MountOverStateFixtures) {
    const SignedPack pack = next_pack();
    const int base = Boot::base_code();
    struct Case {
        const char* name;
        std::string file;
        int64_t code;
        std::optional<int64_t> base;
        bool bytes_intact;
        bool mounts;
        bool state_kept;
    };
    // A state mounts only if its base is the running one, its code is above that base, its file
    // name is the one the code gives, and the bytes match. Comparing the base makes a pack lapse
    // once the game itself is updated. Every refused row loses its state, so the next start does
    // not try it again.
    const Case cases[] = {
        {"recorded for this base", pack.file, pack.code, base, true, true, true},
        {"another base", pack.file, pack.code, base - 1, true, false, false},
        {"base missing", pack.file, pack.code, std::nullopt, true, false, false},
        {"code equal to the base", "v" + std::to_string(base) + ".pck", base, base, true, false, false},
        {"file not named by the code", "../../evil.pck", pack.code, base, true, false, false},
        {"file of another code", "v7.pck", pack.code, base, true, false, false},
        {"one byte changed", pack.file, pack.code, base, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = pack.bytes;
        if (!c.bytes_intact) bytes[bytes.size() / 3] ^= 0x20;
        // The pack always lies under its proper name, even when the state names another file, so
        // those rows test the state and not a lost pack.
        test::write_bytes(Boot::pack_path(pack.file), bytes);
        write_state(c.file, c.code, c.base, pack.sha256, pack.sig);
        Boot::mount();
        EXPECT_EQ(Boot::mounted_code(), c.mounts ? pack.code : 0);
        EXPECT_EQ(state_exists(), c.state_kept);
        EXPECT_TRUE(fs::exists(Boot::pack_path(pack.file))) << "the pack file stays until the next install";
        // Each row has to start unmounted, or the code of the first row would show up in the
        // second.
        Boot::unmount();
    }
}

TEST_F(BootTest, NoStateFileChangesNothing) {
    store(next_pack());
    // A valid pack is there, but nothing in the data folder says to use it.
    Boot::mount();
    EXPECT_EQ(Boot::mounted_code(), 0);
    EXPECT_TRUE(engine::Resources::packs().empty());
}

TEST_F(BootTest, PackThatWillNotMountKeepsItsState) {
    // Verifies (digest and signature are of these bytes) but is no archive.
    const std::string bytes = "not an archive";
    const std::string sha = engine::Crypto::sha256_hex(bytes);
    const std::string file = Boot::pack_file_name(Boot::base_code() + 1);
    test::write_bytes(Boot::pack_path(file), bytes);
    // Digest and signature are right for these bytes, so the checks pass and only opening the
    // archive fails. That keeps the state, while a refused check removes it.
    write_state(file, Boot::base_code() + 1, Boot::base_code(), sha, PatchKeys::run_keys().sign_digest(sha));
    Boot::mount();
    EXPECT_EQ(Boot::mounted_code(), 0);
    EXPECT_TRUE(state_exists());
}

TEST_F(BootTest, MountedPackWinsOverResourcesButNotInstallationFiles) {
    install.add_file("assets/ui/banner.txt", "the game's own");
    const std::string forged_key = "[save]\nkey = \"" + std::string(64, 'a') + "\"\n";
    // The pack replaces one ordinary resource and also tries to bring its own save key and public
    // key. Those two are read from the installation, so they must not change.
    const SignedPack pack = next_pack({{"assets/ui/banner.txt", "the pack's"},
                                       {std::string(SaveFile::KEY_RESOURCE), forged_key},
                                       {std::string(Boot::PUBLIC_KEY_FILE), PatchKeys().public_pem()}});
    const std::string key_before = SaveFile::save_key();
    const std::string pem_before = *engine::Resources::read_installed_text(Boot::PUBLIC_KEY_FILE);
    // With nothing mounted the version comes from the constants in Game; once the pack is mounted
    // its code and name are reported instead.
    EXPECT_EQ(GameVersion::code(), Game::VERSION_CODE);
    EXPECT_EQ(GameVersion::name(), Game::VERSION_NAME);

    store(pack);
    // Installing only records the pack; its content shows up after the mount.
    ASSERT_TRUE(Boot::install(pack.file, pack.code, pack.sha256, pack.sig));
    Boot::mount();
    ASSERT_EQ(Boot::mounted_code(), pack.code);
    EXPECT_EQ(engine::Resources::read_text("assets/ui/banner.txt"), "the pack's");
    EXPECT_EQ(GameVersion::code(), pack.code);
    EXPECT_EQ(GameVersion::name(), "1." + std::to_string(pack.code));
    EXPECT_EQ(SaveFile::save_key(), key_before);
    EXPECT_EQ(*engine::Resources::read_installed_text(Boot::PUBLIC_KEY_FILE), pem_before);
    // The next start still verifies against the installation's key.
    Boot::unmount();
    Boot::mount();
    // Had the pack's public key taken over, this second check would fail, because that key belongs
    // to another pair.
    EXPECT_EQ(Boot::mounted_code(), pack.code);
}

TEST_F(BootTest, InstallLeavesOnePackAndClearOnlyTheState) {
    engine::UserFiles& files = engine::user_files();
    files.make_dirs(Boot::PATCH_DIR);
    // Two old packs, an unfinished one and a file that is no pack, to see which of them an install
    // removes.
    for (const char* name : {"v2.pck", "v3.pck", "v4.pck.part", "notes.txt"})
        files.write_text(std::string("patch/") + name, "old");
    const SignedPack pack = next_pack();
    store(pack);

    EXPECT_FALSE(Boot::install("v9.pck", pack.code, pack.sha256, pack.sig))
        << "a name the code does not give";
    // A refused install must not have cleaned up already, or the player would lose the old packs
    // and get no new one.
    EXPECT_TRUE(files.exists("patch/v2.pck"));
    ASSERT_TRUE(Boot::install(pack.file, pack.code, pack.sha256, pack.sig));

    std::vector<std::string> packs;
    for (const auto& entry : files.list(Boot::PATCH_DIR)) {
        // The name "v4.pck.part" does not end in ".pck", so this list says nothing about
        // unfinished files.
        if (entry.name.ends_with(".pck")) packs.push_back(entry.name);
    }
    EXPECT_EQ(packs, std::vector<std::string>{pack.file});
    EXPECT_TRUE(files.exists("patch/notes.txt"));
    engine::ConfigFile state;
    ASSERT_TRUE(state.load(files, Boot::STATE_FILE));
    EXPECT_EQ(state.get_text("patch", "file", ""), pack.file);
    EXPECT_EQ(state.get_int("patch", "code", 0), pack.code);
    // The fallbacks, 0 for the code and -1 for the base, are not the expected numbers, so a
    // missing key is noticed.
    EXPECT_EQ(state.get_int("patch", "base", -1), Boot::base_code());
    EXPECT_EQ(state.get_text("patch", "sha256", ""), pack.sha256);
    EXPECT_EQ(state.get_text("patch", "sig", ""), pack.sig);

    Boot::clear();
    EXPECT_FALSE(state_exists());
    // The pack may stay on disk, since a mount without the state ignores it.
    EXPECT_TRUE(files.exists("patch/" + pack.file));
}

}  // namespace
}  // namespace lomavia
