#pragma once
// The real Account and OnlineRank of a real Game, talking to the service
// stand-in on loopback. The installation is a temporary folder holding the
// save key and a leaderboard signing key made for this run.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/crypto.hpp"
#include "engine/core/json.hpp"
#include "engine/core/resources.hpp"
#include "game/core/save_file.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "tests/support/stand_in_service.hpp"

namespace lomavia::test {

class OnlineFixture : public GameFixture {
  protected:
    engine::test::TempDir install{"install"};
    StandInService service;
    std::string sign_key = engine::Crypto::to_hex(engine::Crypto::random_bytes(32));
    Account* acc = nullptr;
    OnlineRank* rank = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        write_file(install.path() / "config/save.cfg",
                   read_file(std::string(LOMAVIA_TEST_RESOURCES) + "/config/save.cfg"));
        write_file(install.path() / "core/online_key",
                   "# leaderboard key of this test run\n" + sign_key + "\n");
        engine::Resources::init(install.path().string());
        service.set_sign_key(sign_key);
    }

    void TearDown() override {
        GameFixture::TearDown();
        engine::Resources::init(LOMAVIA_TEST_RESOURCES);
    }

    // A game with the real online clients; `args` are the user arguments
    // (the stand-in's address unless given).
    Game& start_online(std::vector<std::string> args = {}, bool headless = false) {
        if (args.empty()) args = {"--api=" + service.base_url()};
        tree.reset();
        tree = std::make_unique<engine::SceneTree>();
        tree->os().set_headless(headless);
        tree->os().set_touchscreen_override(false);
        tree->os().set_user_args(std::move(args));
        GameParts parts;
        parts.updater = [this] { return std::make_unique<FakeUpdater>(&log); };
        parts.touch_scroll = [this] { return std::make_unique<FakeTouchScroll>(&log); };
        game = static_cast<Game*>(tree->add_autoload(std::make_unique<Game>(std::move(parts))));
        acc = game->account();
        rank = game->online();
        acc->timeout_s = 2.0;
        return *game;
    }

    // The next start finds no stored session.
    void forget_session() {
        tree.reset();
        std::filesystem::remove(file("account.cfg"));
    }

    // Lets every running call finish (callbacks run here, on this thread).
    void settle() {
        for (int i = 0; i < 500 && acc->http().pending() > 0; ++i) acc->http().poll(10);
        ASSERT_EQ(acc->http().pending(), 0u) << "a call never finished";
    }

    // Logs in (creating the account) and lets the first synchronisation end.
    std::string log_in(const std::string& user = "lan_01", const std::string& role = "player") {
        if (service.uid_of(user).empty()) service.add_account(user, "secret1", role);
        bool ok = false;
        acc->login(user, "secret1", [&](bool success, const std::string&) { ok = success; });
        settle();
        EXPECT_TRUE(ok);
        return service.uid_of(user);
    }

    // A save file text as the game writes it; signed unless `how` says
    // "legacy" (no signature) or "bad" (a wrong one).
    static std::string save_text(double saved_at, const std::string& name = "Lan",
                                 const std::string& how = "ok") {
        SaveRecord r = SaveRecord::object();
        r["hero_name"] = name;
        r["saved_at"] = saved_at;
        r["sig_v"] = 1;
        if (how == "legacy") return SaveFile::body_text(r);
        if (how == "bad")
            return SaveFile::body_text(r) + std::string(SaveFile::SAVE_SIG_PREFIX) + std::string(64, '0');
        return SaveFile::to_text(r);
    }
};

}  // namespace lomavia::test
