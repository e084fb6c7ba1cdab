// Save slots through the game service: writing the current slot, the old
// single save, re-signing once per installation, folders of accounts, and
// files that can't be read.
#include <gtest/gtest.h>

#include "engine/core/resources.hpp"

#include "engine/core/config_file.hpp"
#include "game/core/save_file.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using test::FakePlayer;
using test::read_file;
using test::write_file;

// Follows save files through the launches of an installation. Tests plant files in the user folder
// or let save_game() write them, then compare what the game reads with the raw bytes on disk. Old
// files have to be planted before start(), since moving and signing happen during start-up. A
// second start() in the same test plays the next launch on the same folder, where the flag in
// device.cfg decides whether an unsigned file is still accepted.
class SaveSlotsTest : public test::GameFixture {
  protected:
    // Has neither `sig_v` nor a signature, as an older save would. The same name gives the same
    // bytes each time, so tests can compare a file with a fresh call to prove that it was not
    // touched.
    std::string legacy_body(const std::string& name) {
        SaveRecord r = SaveRecord::object();
        r["hero_name"] = name;
        r["level"] = 7;
        return SaveFile::body_text(r);
    }
    // Reads the flag from disk instead of asking the game. A missing file or key counts as false,
    // so the result of load() needs no check.
    bool device_flag() {
        engine::ConfigFile device;
        device.load(engine::user_files(), "device.cfg");
        return device.get_bool("device", "signed_saves", false);
    }
};

TEST_F(SaveSlotsTest, SaveGameWritesTheHeroRecordWithMapTimeAndFormat) {
    start();
    FakePlayer* hero = add_player("Lan");
    game->current_map = "instance";
    game->save_game();
    SaveRecord r = game->read_slot(1);  // a missing key reads as null, not out of bounds
    EXPECT_EQ(r["_sig_state"], "ok");
    EXPECT_EQ(r["hero_name"], "Lan");
    EXPECT_EQ(r["map"], "village") << "a save never records the instance map";
    EXPECT_DOUBLE_EQ(r["saved_at"].get<double>(), clock.unix_time());
    EXPECT_EQ(r["sig_v"], 1);
    EXPECT_TRUE(device_flag()) << "a signed write marks the installation";

    game->current_map = "forest_1";
    hero->level = 9;
    game->save_game();
    EXPECT_EQ(game->load_game()["map"], "forest_1");
    EXPECT_EQ(game->load_game()["level"], 9);

    hero->queue_free();
    // queue_free() only marks the hero; it takes a frame until it is really gone. The slot file is
    // then removed so that has_save() can show whether the next save wrote one.
    frames(1);
    std::filesystem::remove(file("save_1.json"));
    game->save_game();  // the hero is gone: nothing is written
    EXPECT_FALSE(game->has_save());
}

TEST_F(SaveSlotsTest, OldSingleSaveMovesToSlotOneAndIsSignedOncePerInstallation) {
    const std::string old = legacy_body("Cũ");
    write_file(file("save.json"), old);
    write_file(file("save_3.json"), legacy_body("Ba"));
    write_file(file("acc_ab12/save_2.json"), legacy_body("Khách"));  // account folders are not visited
    start();
    EXPECT_FALSE(std::filesystem::exists(file("save.json")));
    const std::string moved = read_file(file("save_1.json"));
    // Signing an old save may change its body in one way, by adding `sig_v`. The text in front of
    // the marker is compared with a record built that way, so a lost or altered value would show.
    EXPECT_EQ(moved.substr(0, moved.find("\n#sig:")), SaveFile::body_text([&] {
                  SaveRecord r = SaveRecord::object();
                  r["hero_name"] = "Cũ";
                  r["level"] = 7;
                  r["sig_v"] = 1;
                  return r;
              }()));
    EXPECT_EQ(game->read_slot(1)["_sig_state"], "ok");
    EXPECT_EQ(game->read_slot(3)["_sig_state"], "ok");
    EXPECT_EQ(read_file(file("acc_ab12/save_2.json")), legacy_body("Khách"));
    EXPECT_TRUE(device_flag());

    // Copied in after the first start: now an unsigned file reads as bad,
    // and a second start signs nothing.
    write_file(file("save_2.json"), legacy_body("Hai"));
    // The flag written by the first start is still in device.cfg, so this launch no longer signs
    // what it finds.
    start();
    EXPECT_EQ(read_file(file("save_2.json")), legacy_body("Hai"));
    EXPECT_EQ(game->read_slot(2)["_sig_state"], "bad");
}

TEST_F(SaveSlotsTest, InstallationCountsAsSigningOnlyOnceEveryOldFileIsSigned) {
    write_file(file("save_2.json"), legacy_body("Hai"));
    engine::Resources::shutdown();  // without the key nothing can be signed
    start();
    EXPECT_EQ(read_file(file("save_2.json")), legacy_body("Hai"));
    // Had the flag been set although the file stayed unsigned, the file would read as "bad" from
    // then on. It has to wait until signing has succeeded.
    EXPECT_FALSE(device_flag());

    ASSERT_TRUE(engine::Resources::init(LOMAVIA_BUILD_DIR));
    // With the key back, this start does what the first one could not: it signs the file and then
    // sets the flag.
    start();
    EXPECT_EQ(game->read_slot(2)["_sig_state"], "ok");
    EXPECT_TRUE(device_flag());
}

TEST_F(SaveSlotsTest, OldSaveStaysWhenSlotOneIsTakenAndHeadlessRunsSignNothing) {
    write_file(file("save.json"), legacy_body("Cũ"));
    write_file(file("save_1.json"), legacy_body("Một"));
    start(/*headless=*/true);
    // Moving the old save would overwrite the hero in slot 1, so both files keep their bytes.
    EXPECT_EQ(read_file(file("save.json")), legacy_body("Cũ"));
    EXPECT_EQ(read_file(file("save_1.json")), legacy_body("Một"));
    EXPECT_EQ(game->read_slot(1)["_sig_state"], "legacy");
    EXPECT_FALSE(device_flag());
}

TEST_F(SaveSlotsTest, UnreadableSaveIsAnEmptySlotAndIsLeftUntouched) {
    // Twenty bytes end in the middle of the JSON text, so the record can't be parsed.
    const std::string truncated = legacy_body("Lan").substr(0, 20);
    const std::string garbage = "\x01\x02 not json at all";
    write_file(file("save_1.json"), truncated);
    write_file(file("save_2.json"), garbage);
    start();
    EXPECT_TRUE(game->read_slot(1).empty());
    EXPECT_TRUE(game->read_slot(2).empty());
    EXPECT_TRUE(game->load_game().empty());
    // Start-up looks for old files to sign, and signing rewrites a file. One that can't be parsed
    // must be passed over, or its remaining bytes would be lost.
    EXPECT_EQ(read_file(file("save_1.json")), truncated);
    EXPECT_EQ(read_file(file("save_2.json")), garbage);
}

TEST_F(SaveSlotsTest, UseSlotSelectsAndRemembersTheSlot) {
    start();
    game->use_slot(3);
    EXPECT_EQ(game->save_path(), "save_3.json");
    game->use_slot(9);
    EXPECT_EQ(game->save_slot(), 3) << "slots are clamped to 1..3";
    // A second launch, which has to take the slot from what use_slot() stored and not from memory.
    start();
    EXPECT_EQ(game->save_slot(), 3) << "the last used slot is selected at start-up";
}

TEST_F(SaveSlotsTest, HeroInPlayKeepsItsFolderWhenTheLoginChanges) {
    start();
    account->uid = "ab12";
    game->on_account_changed();
    EXPECT_EQ(game->save_path(), "acc_ab12/save_1.json");
    EXPECT_TRUE(std::filesystem::is_directory(file("acc_ab12")));
    add_player("Tài khoản");
    // The load and the save happen while the account folder is in use, which ties the hero in play
    // to acc_ab12.
    game->load_game();
    game->save_game();
    EXPECT_EQ(account->marked, std::vector<int>{1});

    // The login is lost: slot 1 of the guest folder holds another hero.
    write_file(file("save_1.json"), legacy_body("Khách"));
    account->uid.clear();
    game->on_account_changed();
    // save_path() follows the login at once, while save_game() still writes to the folder the hero
    // came from. The next save therefore leaves the guest's file byte for byte as it was and lands
    // in acc_ab12.
    EXPECT_EQ(game->save_path(), "save_1.json");
    game->save_game();
    EXPECT_EQ(read_file(file("save_1.json")), legacy_body("Khách"));
    EXPECT_EQ(game->read_save_file("acc_ab12/save_1.json")["hero_name"], "Tài khoản");

    // The next slot choice uses the new folder.
    game->use_slot(2);
    game->load_game();
    game->save_game();
    EXPECT_EQ(game->read_slot(2)["hero_name"], "Tài khoản");
}

TEST_F(SaveSlotsTest, DeletingASlotAlsoAsksTheAccountEvenWithoutAFile) {
    start();
    add_player();
    game->use_slot(2);
    game->save_game();
    game->delete_slot(2);
    // Slot 3 never held a file, yet the request still reaches the account, in the order of the
    // calls: 2, then 3.
    game->delete_slot(3);
    EXPECT_FALSE(game->has_save());
    EXPECT_EQ(account->deleted, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace lomavia
