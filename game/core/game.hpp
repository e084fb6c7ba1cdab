#pragma once
// The one global game service: a node kept across scenes that processes
// while the game is paused. It is the event hub (the signals below), holds
// the fields the subsystems share, owns the day clock, the autosave, the
// settings and key bindings, the music and sound effects and the save
// slots, and creates the online clients and the touch scroller at start-up.
//
//   tree.add_autoload(std::make_unique<lomavia::Game>());   // starts up on entering the tree
//   lomavia::game().message("Xin chào");                     // from anywhere
//
// Tests construct their own Game with fakes of the online clients
// (GameParts); the latest Game made is the one game() returns.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/window_host.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/save_record.hpp"
#include "game/core/save_slots.hpp"
#include "game/core/settings.hpp"
#include "game/core/sfx_pool.hpp"
#include "game/core/world_boss_record.hpp"
#include "game/data/item_record.hpp"
#include "game/data/run_record.hpp"

namespace engine {
class ConfigFile;
class Os;
class UserFiles;
}  // namespace engine

namespace lomavia {

class Account;
class Hud;
class MusicPlayer;
class OnlineRank;
class Player;
class TouchScroll;
class Updater;

// What the game service creates at start-up; each defaults to the real one.
struct GameParts {
    std::function<std::unique_ptr<OnlineRank>()> online_rank;
    std::function<std::unique_ptr<Account>()> account;
    std::function<std::unique_ptr<Updater>()> updater;
    std::function<std::unique_ptr<TouchScroll>()> touch_scroll;
};

class Game : public engine::Node {
  public:
    static constexpr int VERSION_CODE = 3;
    static constexpr std::string_view VERSION_NAME = "1.2";
    static constexpr std::string_view GAME_TITLE = "Lomavia";
    // Makes the platform's folder named after the game the data folder, and
    // moves in the files of the folder that earlier versions used inside it
    // (the name doubled: ".../Lomavia/Lomavia/"), so no save is lost.
    static void use_data_folder(engine::UserFiles& files);
    static constexpr int SAVE_SLOTS = SaveSlots::SAVE_SLOTS;
    static constexpr double DAY_LENGTH = 720.0;
    static constexpr double AUTOSAVE_INTERVAL = 60.0;
    static constexpr std::array<std::string_view, 7> RESERVED_NAMES = {
        "admin", "administrator", "root", "mod", "moderator", "gm", "system"};
    static constexpr std::string_view SCREENSHOT_DIR = "screenshots";

    explicit Game(GameParts parts = {});
    ~Game() override;
    // The latest Game made that still exists, or nullptr.
    static Game* current();

    // ---- shared fields ------------------------------------------------------
    engine::NodeRef<Player> player;
    engine::NodeRef<Hud> hud;
    std::string current_map = "village";
    engine::NodeRef<engine::Node> instance;  // the running instance runner
    std::optional<WorldBossRecord> world_boss;
    engine::NodeRef<engine::Node> world_boss_director;
    double day_time = 8.0 / 24.0;  // fraction of the game day, [0, 1)
    engine::NodeRef<engine::Node> fx_layer;
    bool input_blocked = false;
    bool attack_blocked = false;
    std::string new_game_class;
    std::string new_game_name;
    Settings settings;

    OnlineRank* online() const { return online_.get(); }
    Account* account() const { return account_.get(); }
    Updater* updater() const { return updater_.get(); }
    TouchScroll* touch_scroll() const { return touch_scroll_.get(); }

    // ---- the event bus ----------------------------------------------------
    engine::Signal<engine::Vector2, const std::string&, engine::Color, bool> popup_requested;
    engine::Signal<const std::string&> message_posted;
    engine::Signal<double> shake_requested;
    engine::Signal<const std::string&> enemy_killed;
    engine::Signal<const std::string&, const std::string&> map_change_requested;
    engine::Signal<const RunRecord&> challenge_requested;
    engine::Signal<> crit_landed;
    engine::Signal<const ItemRecord&> loot_announced;
    engine::Signal<const std::string&, const std::string&, engine::Color> toast_requested;
    engine::Signal<> keys_changed;
    engine::Signal<const std::string&, engine::Color> reward_posted;

    // ---- feedback helpers -----------------------------------------------
    static constexpr engine::Color TOAST_COLOR{1.0f, 0.85f, 0.35f};
    static constexpr engine::Color REWARD_COLOR{1.0f, 0.86f, 0.4f};
    void message(const std::string& text);
    void toast(const std::string& title, const std::string& text, engine::Color color = TOAST_COLOR);
    void popup(engine::Vector2 world_position, const std::string& text,
               engine::Color color = engine::Color::white(), bool big = false);
    void reward(const std::string& text, engine::Color color = REWARD_COLOR);
    // Reaches the camera only while the `screen_shake` setting is on.
    void shake(double strength);
    // Global slow motion for `duration` real seconds; ignored while one runs.
    void hitstop(double duration, double time_scale = 0.05);
    bool hitstop_running() const { return hitstop_running_; }
    void rumble(float weak, float strong, double duration);
    void change_map(const std::string& map_id, const std::string& portal_id = "");

    // ---- clock and queries ------------------------------------------------
    double hour() const { return day_time * 24.0; }
    bool is_night_outdoors() const;
    // "☀ 08:00", "☾ 23:59", with the night bonus note outdoors at night.
    std::string clock_text() const;
    double autosave_left() const { return autosave_left_; }
    static bool is_reserved_name(std::string_view hero_name);
    static bool is_touch_device();
    bool touch_mode() const { return settings.touch_controls; }
    bool is_headless() const;

    // ---- screenshots and the window ------------------------------------
    // Saves the next drawn frame as a PNG at an absolute path and reports
    // whether it worked. Without one (headless) no screenshot is taken.
    using ScreenshotHandler = std::function<void(const std::string& path, std::function<void(bool ok)> done)>;
    void set_screenshot_handler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }
    // The picture's path relative to the data folder; "" when none can be taken.
    std::string take_screenshot();
    void toggle_fullscreen();

    // ---- settings and key bindings --------------------------------------
    void load_settings();
    void save_settings();
    void apply_settings();
    // The window mode the saved settings ask for, read before the game
    // starts so that the window opens in it (windowed on phones, whose
    // windows are the whole screen anyway).
    static engine::WindowMode saved_window_mode(const engine::Os& os);
    KeyBindings& keys() { return keys_; }
    static bool is_rebindable(std::string_view action) { return KeyBindings::is_rebindable(action); }
    int main_key(std::string_view action) const { return keys_.main_key(action); }
    static std::string key_name(int key) { return KeyBindings::key_name(key); }
    std::string rebind(std::string_view action, int key) { return keys_.rebind(action, key); }
    void reset_keys() { keys_.reset_keys(); }
    void apply_key_bindings() { keys_.apply_key_bindings(); }
    void keys_to_config(engine::ConfigFile& file) const { keys_.keys_to_config(file); }
    void keys_from_config(const engine::ConfigFile& file) { keys_.keys_from_config(file); }
    const std::vector<std::pair<std::string, int>>& key_overrides() const { return keys_.key_overrides(); }

    // ---- save slots -------------------------------------------------------
    int save_slot() const { return slots_.save_slot(); }
    const std::string& save_path() const { return slots_.save_path(); }
    std::string slot_path(int slot) const { return slots_.slot_path(slot); }
    SaveSlots& slots() { return slots_; }
    void on_account_changed();
    void use_slot(int slot);
    SaveRecord read_slot(int slot) const;
    bool has_save() const { return slots_.has_save(); }
    void delete_save() { slots_.delete_save(); }
    void delete_slot(int slot);
    void save_game();
    SaveRecord load_game();
    SaveRecord read_save_file(std::string_view path) const;
    bool signed_install() const;
    static std::string save_hmac(std::string_view text);
    static std::string sign_save_text(std::string_view json_text);
    static SaveRecord parse_save_text(std::string_view text, bool signed_install = false);

    // ---- music and sound effects --------------------------------------
    void play_music(const std::string& path);
    void sfx(std::string_view sound, double pitch_jitter = 0.08);
    MusicPlayer* music_player() const;
    const SfxPool& sfx_pool() const { return sfx_; }

    // Called with the name of each start-up step once it is done.
    std::function<void(std::string_view step)> startup_trace;

    void _enter_tree() override;
    void _process(double delta) override;
    void _unhandled_input(engine::InputEvent& event) override;

  private:
    struct Idle {};
    explicit Game(Idle);
    friend Game& game();

    void start_up();
    void trace(std::string_view step);
    void connect_system_hooks();
    void save_and_flush();
    void tick_autosave(double delta);

    GameParts parts_;
    bool started_ = false;
    bool hitstop_running_ = false;
    double autosave_left_ = AUTOSAVE_INTERVAL;
    KeyBindings keys_;
    SaveSlots slots_;
    SfxPool sfx_;
    std::unique_ptr<MusicPlayer> pending_music_;  // made at step 3, in the tree from step 11
    engine::NodeRef<MusicPlayer> music_;
    engine::NodeRef<OnlineRank> online_;
    engine::NodeRef<Account> account_;
    engine::NodeRef<Updater> updater_;
    engine::NodeRef<TouchScroll> touch_scroll_;
    ScreenshotHandler screenshot_;
};

// The game service: the current Game, or an idle one that is in no tree
// (its signals reach nobody) when none exists.
Game& game();

}  // namespace lomavia
