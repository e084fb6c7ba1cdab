/*
 * Runs a real Game inside its own scene tree while everything that would reach the outside is
 * swapped for a test double. SetUp redirects the global user files and clock, and start() hands
 * the Game factories that build the fake clients. The fakes and the start-up trace append to one
 * log, so the order of events across them can be read from a single list. Between SetUp and
 * start() a test can put files in place for the start to find. add_player() and frames() need
 * start() first, since tree and game are null until then.
 */
#pragma once
// A game service in a fresh tree over a temporary data folder, with a
// recording audio backend, a fixed clock and fakes of the online clients
// that write into a shared log when they enter the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_server.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/config_file.hpp"
#include "engine/core/fake_clock.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"
#include "game/actors/player.hpp"
#include "game/core/account.hpp"
#include "game/core/game.hpp"
#include "game/core/online_rank.hpp"
#include "game/core/updater.hpp"
#include "game/ui/touch_scroll.hpp"
#include "tests/engine/audio/tone_files.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/support/test_resources.hpp"

namespace lomavia::test {

using Log = std::vector<std::string>;

// This fake passes on to the real _enter_tree after logging, whereas the account, updater and
// touch scroll fakes only log. The log is borrowed from the fixture, so the nodes have to be gone
// before it is.
class FakeOnlineRank : public OnlineRank {
  public:
    explicit FakeOnlineRank(Log* log) : log_(log) {}
    void _enter_tree() override {
        log_->push_back("enter:online_rank");
        OnlineRank::_enter_tree();
    }

  private:
    Log* log_;
};

// An account whose login a test sets directly.
class FakeAccount : public Account {
  public:
    explicit FakeAccount(Log* log) : log_(log) {}
    // Set directly, this decides the save folder and whether mark_dirty records. It is separate
    // from the login that log_in stores, which leaves this field as it is.
    std::string uid;
    std::vector<int> deleted;
    int flushes = 0;
    // The role the service confirmed this run.
    bool admin = false;
    bool is_admin() const override { return admin; }

    void _enter_tree() override { log_->push_back("enter:account"); }
    // With uid "7" the saves go to "acc_7/"; with none the prefix is empty and they stay in the
    // data folder itself.
    std::string save_dir() const override { return uid.empty() ? std::string() : "acc_" + uid + "/"; }
    void mark_dirty(int slot) override {
        // Marks count only with a uid set, unlike flush and delete_cloud, which record in either
        // case. Repeated marks are kept as separate entries.
        if (!uid.empty()) marked.push_back(slot);
    }
    void flush() override { ++flushes; }
    void delete_cloud(int slot) override { deleted.push_back(slot); }
    std::vector<int> marked;
    // A stored login, as the account file would give it at start.
    void log_in(const std::string& token, const std::string& login_uid) {
        // The login takes the real route through a file on disk and its reader. As _enter_tree
        // above skips the base class, the file has to be read explicitly here.
        engine::ConfigFile file;
        file.set_text("account", "token", token);
        file.set_text("account", "uid", login_uid);
        file.save(engine::user_files(), ACCOUNT_FILE);
        read_account_file();
    }

  private:
    Log* log_;
};

class FakeUpdater : public Updater {
  public:
    explicit FakeUpdater(Log* log) : log_(log) {}
    void _enter_tree() override { log_->push_back("enter:updater"); }

  private:
    Log* log_;
};

class FakeTouchScroll : public TouchScroll {
  public:
    explicit FakeTouchScroll(Log* log) : log_(log) {}
    void _enter_tree() override { log_->push_back("enter:touch_scroll"); }

  private:
    Log* log_;
};

// A hero with a tiny record and a life a test switches off.
class FakePlayer : public Player {
  public:
    SaveRecord to_save() const override {
        SaveRecord r = SaveRecord::object();
        r["version"] = 2;
        r["hero_name"] = hero_name;
        r["level"] = level;
        return r;
    }
    // Changes the inherited flag alone, so no other part of a death takes place.
    void set_dead(bool dead) { dead_ = dead; }
};

// A missing file reads as an empty string, not as an error, so a test that cares has to check that
// the file exists.
inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
    // An ofstream does not create folders; without this the write would fail without a word.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class GameFixture : public ::testing::Test {
  protected:
    engine::test::TempDir data{"gamesvc"};
    engine::test::ToneFolder sounds;
    // This is midnight UTC on 1 January 2026; the screenshot test relies on it for the name it
    // expects.
    engine::FakeClock clock{1767225600.0};
    // Points into the backend owned by audio, so it is valid only while audio lives.
    engine::RecordingBackend* audio_log = nullptr;
    std::unique_ptr<engine::AudioServer> audio;
    std::unique_ptr<engine::SceneTree> tree;
    Log log;
    Game* game = nullptr;
    FakeAccount* account = nullptr;

    void SetUp() override {
        engine::user_files().set_root(data.path());
        engine::set_global_clock(&clock);
        auto backend = std::make_unique<engine::RecordingBackend>();
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        audio_log = backend.get();
        audio = std::make_unique<engine::AudioServer>(std::move(backend));
        audio->set_base_dir(sounds.dir().string());
    }

    void TearDown() override {
        // The tree goes first, while the audio server, the clock and the log that its nodes may
        // use still exist. The global clock is cleared before the member it points to is
        // destroyed.
        tree.reset();
        audio.reset();
        engine::set_global_clock(nullptr);
        restore_test_resources();
    }

    std::filesystem::path file(const std::string& rel) const { return data.path() / rel; }

    // A fresh tree (headless or with a display) whose game starts at once.
    Game& start(bool headless = false) {
        // The old tree is gone before the new one is built, so two games never overlap. Pointers
        // from an earlier start() dangle after this, and the log keeps its old entries until a
        // test clears it.
        tree.reset();
        tree = std::make_unique<engine::SceneTree>();
        tree->os().set_headless(headless);
        tree->os().set_touchscreen_override(false);
        GameParts parts;
        parts.online_rank = [this] { return std::make_unique<FakeOnlineRank>(&log); };
        parts.account = [this] {
            auto a = std::make_unique<FakeAccount>(&log);
            account = a.get();
            return a;
        };
        parts.updater = [this] { return std::make_unique<FakeUpdater>(&log); };
        parts.touch_scroll = [this] { return std::make_unique<FakeTouchScroll>(&log); };
        auto g = std::make_unique<Game>(std::move(parts));
        // The trace has to be in place before add_autoload, because the start-up steps run inside
        // that call.
        g->startup_trace = [this](std::string_view step) { log.push_back(std::string(step)); };
        game = static_cast<Game*>(tree->add_autoload(std::move(g)));
        return *game;
    }

    // A living hero in the current scene, as the main scene makes it.
    FakePlayer* add_player(const std::string& name = "Lan") {
        auto scene = std::make_unique<engine::Node>("Main");
        engine::Node* root = scene.get();
        tree->root()->add_child(std::move(scene));
        auto* p = root->add_child(std::make_unique<FakePlayer>());
        p->hero_name = name;
        // A second call adds another scene and points the game at the newer hero.
        game->player = p;
        return p;
    }

    void frames(int count, double delta = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            // No real time passes: 60 calls with the default step make one game second, and the
            // audio server gets the same step as the tree.
            tree->process_frame(delta);
            audio->update(delta);
        }
    }
};

}  // namespace lomavia::test
