/*
 * Builds the game's services in a fixed order when the node enters the tree, then drives the day
 * clock and autosave each frame. Other code reaches it through game(); the feedback helpers only
 * emit signals, so listeners do the actual drawing and shaking. Saving runs from the hero's record
 * through the slots to disk, and then marks the slot for the account to upload. Settings feed the
 * audio buses, key bindings and window through apply_settings(), which may run before or after
 * start-up is complete.
 */
#include "game/core/game.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_server.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/os.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/user_files.hpp"
#include "game/actors/player.hpp"
#include "game/core/account.hpp"
#include "game/core/music_player.hpp"
#include "game/core/online_rank.hpp"
#include "game/core/save_file.hpp"
#include "game/core/settings_file.hpp"
#include "game/core/updater.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/touch_scroll.hpp"

namespace lomavia {
namespace {

// Set by the public constructor only; the idle Game leaves it alone, so current() stays null while
// game() hands out the idle one.
Game* g_current = nullptr;

// Falls back to a default-built T both when no factory was given and when the factory returns
// null, so the result is never null.
template <class T>
std::unique_ptr<T> make_part(const std::function<std::unique_ptr<T>()>& factory) {
    std::unique_ptr<T> part = factory ? factory() : nullptr;
    return part ? std::move(part) : std::make_unique<T>();
}

// Full volume 1.0 gives 0 dB and 0.5 about -6 dB. The floor of 0.0001 turns 0 into -80 dB, where
// log10(0) would be minus infinity.
double bus_db(double volume) {
    return 20.0 * std::log10(std::max(volume, 0.0001));
}

// Desktop fullscreen, else a maximised window.
engine::WindowMode window_mode_of(const Settings& settings) {
    return settings.fullscreen ? engine::WindowMode::fullscreen : engine::WindowMode::maximized;
}

}  // namespace

Game::Game(GameParts parts) : Node("Game"), parts_(std::move(parts)), slots_(engine::user_files()) {
    g_current = this;
    keys_.changed.connect(this, [this] { keys_changed.emit(); });
}

Game::Game(Idle) : Node("Game"), slots_(engine::user_files()) {}

Game::~Game() {
    // A newer Game may already have taken the pointer; destroying the older one must not clear it.
    if (g_current == this) g_current = nullptr;
}

Game* Game::current() {
    return g_current;
}

Game& game() {
    if (g_current) return *g_current;
    // Built on the first call that finds no Game, then reused for later ones.
    static Game idle{Game::Idle{}};
    return idle;
}

// ---- start-up ---------------------------------------------------------------

void Game::trace(std::string_view step) {
    if (startup_trace) startup_trace(step);
}

void Game::_enter_tree() {
    // Entering the tree a second time would otherwise add every child again and connect the system
    // hooks twice.
    if (started_) return;
    started_ = true;
    start_up();
}

void Game::start_up() {
    engine::SceneTree* tree = get_tree();
    // The node keeps processing during a pause, so _process() has to test for the pause itself.
    set_process_mode(engine::ProcessMode::always);
    trace("process_mode");

    // Copies of saves and settings that a crash left half-written.
    engine::user_files().remove_stale_temps();

    keys_.register_actions(tree->input());
    trace("input_actions");

    // Made early but added to the tree later; until then music_player() returns this pending one,
    // so a request for music during start-up still has a target.
    pending_music_ = std::make_unique<MusicPlayer>();
    trace("music_player");

    // The buses have to exist before load_settings(), which sets their volume and mute through
    // apply_settings().
    if (engine::AudioServer* audio = engine::AudioServer::current()) {
        audio->ensure_bus(MusicPlayer::BUS);
        audio->ensure_bus(SfxPool::BUS);
    }
    trace("audio_buses");
    load_settings();
    trace("settings");

    slots_.move_legacy_save();
    trace("legacy_save");

    // Created before signed_install() is asked below, since that answers false while there is no
    // online_rank part.
    online_ = add_child(make_part(parts_.online_rank));
    trace("online_rank");
    account_ = add_child(make_part(parts_.account));
    trace("account");

    // Only once every old file is signed: an unsigned one left behind would
    // read as tampered from then on.
    if (!OnlineRank::is_test_run() && !signed_install()) {
        if (slots_.resign_legacy_saves()) online_->mark_signed_install();
        trace("resign_saves");
    }

    // The folder comes from the account and the slot from the loaded settings, so both must be
    // ready by this point.
    slots_.change_folder(account_->save_dir());
    slots_.select(settings.last_slot);
    trace("select_slot");

    updater_ = add_child(make_part(parts_.updater));
    trace("updater");

    pending_music_->set_bus(MusicPlayer::BUS);
    // The move leaves pending_music_ null, which switches music_player() over to the node now in
    // the tree.
    music_ = add_child(std::move(pending_music_));
    trace("music_on_bus");

    touch_scroll_ = add_child(make_part(parts_.touch_scroll));
    trace("touch_scroll");

    sfx_.create_players(*this);
    trace("sfx_pool");

    connect_system_hooks();
}

void Game::connect_system_hooks() {
    engine::Os& os = get_tree()->os();
    os.close_requested.connect(this, [this] { save_and_flush(); });
    os.app_paused.connect(this, [this] { save_and_flush(); });
    // Turned into a press and a release of "close", so the action does not stay held down.
    os.back_requested.connect(this, [this] {
        if (engine::SceneTree* tree = get_tree()) {
            tree->push_action("close", true);
            tree->push_action("close", false);
        }
    });
}

// Saving comes first because it marks the slot dirty, and the flush can then include that newest
// save.
void Game::save_and_flush() {
    save_game();
    if (Account* a = account_.get()) a->flush();
}

// ---- per frame ----------------------------------------------------------------

void Game::_process(double delta) {
    if (get_tree()->is_paused()) return;
    // A day lasts 720 seconds of delta, so 30 seconds move the clock by 1/24, one game hour. fmod
    // wraps 1.01 round to 0.01.
    day_time = std::fmod(day_time + delta / DAY_LENGTH, 1.0);
    // fmod keeps the sign of its input, so a negative time is lifted back into [0, 1).
    if (day_time < 0.0) day_time += 1.0;
    tick_autosave(delta);
}

void Game::tick_autosave(double delta) {
    autosave_left_ -= delta;
    if (autosave_left_ > 0.0) return;
    // Restarted even when nothing gets saved: with a dead or absent hero the next attempt is a
    // full interval away.
    autosave_left_ = AUTOSAVE_INTERVAL;
    Player* hero = player.get();
    if (hero && hero->is_alive() && hero->is_inside_tree()) save_game();
}

void Game::_unhandled_input(engine::InputEvent& event) {
    engine::SceneTree* tree = get_tree();
    if (event.kind != engine::InputKind::key) return;
    if (tree->input().event_is_action_pressed(event, "screenshot")) take_screenshot();
    const bool toggle = event.keycode == SDLK_F11 || (event.keycode == SDLK_RETURN && event.mods.alt);
    // Echo events are left out, or holding the key down would flip the window back and forth.
    if (event.pressed && !event.echo && toggle) {
        toggle_fullscreen();
        tree->set_input_as_handled();
    }
}

// ---- feedback helpers -----------------------------------------------------

void Game::message(const std::string& text) {
    message_posted.emit(text);
}

void Game::toast(const std::string& title, const std::string& text, engine::Color color) {
    toast_requested.emit(title, text, color);
}

void Game::popup(engine::Vector2 world_position, const std::string& text, engine::Color color, bool big) {
    popup_requested.emit(world_position, text, color, big);
}

void Game::reward(const std::string& text, engine::Color color) {
    reward_posted.emit(text, color);
}

void Game::shake(double strength) {
    if (settings.screen_shake) shake_requested.emit(strength);
}

void Game::hitstop(double duration, double time_scale) {
    engine::SceneTree* tree = get_tree();
    // A second request is dropped rather than extending the first, so only one timer ever restores
    // the time scale.
    if (hitstop_running_ || !tree) return;
    hitstop_running_ = true;
    tree->set_time_scale(time_scale);
    // Counts real time, since at scale 0.05 a scaled timer of 0.1 seconds would last 2. It also
    // runs during a pause, so normal speed returns even if the game is paused meanwhile.
    create_timer(duration,
                 [this] {
                     if (engine::SceneTree* t = get_tree()) t->set_time_scale(1.0);
                     hitstop_running_ = false;
                 },
                 {.clock = engine::TimerClock::real, .pause = engine::TimerPause::always});
}

void Game::rumble(float weak, float strong, double duration) {
    if (engine::SceneTree* tree = get_tree()) tree->input().start_rumble(weak, strong, duration);
}

void Game::change_map(const std::string& map_id, const std::string& portal_id) {
    map_change_requested.emit(map_id, portal_id);
}

// ---- clock and queries ------------------------------------------------------

bool Game::is_night_outdoors() const {
    const double h = hour();
    // Night runs from 20:00 up to, but not including, 05:00. Without a HUD to ask about the map,
    // the answer is false.
    if (h >= 5.0 && h < 20.0) return false;
    const Hud* h_ud = hud.get();
    return h_ud && h_ud->map_is_outdoor();
}

std::string Game::clock_text() const {
    // Converts the day fraction to whole minutes: 0.8125 gives 1170, shown as 19:30. As day_time
    // stays below 1, the hour never reaches 24.
    const int minutes = static_cast<int>(day_time * 1440.0);
    const int h = minutes / 60;
    // The moon shows from 19:00 to 06:00, wider than the night of is_night_outdoors(), so 19:30
    // has the moon but no bonus note.
    const char* sign = (h < 6 || h >= 19) ? "☾" : "☀";
    std::string text = engine::format("%s %02d:%02d", {sign, h, minutes % 60});
    if (is_night_outdoors()) text += " (Đêm: EXP +25%, quái +15%)";
    return text;
}

void Game::use_data_folder(engine::UserFiles& files) {
    const std::string name(GAME_TITLE);
    // Must precede the move: root() is read afterwards, so that it names the new data folder.
    files.set_app("", name);
    files.move_in(files.root() / name);
}

// Compares the whole name after trimming and lowercasing: " Admin " is reserved, "admin2" is not.
// A name of blanks only is not reserved.
bool Game::is_reserved_name(std::string_view hero_name) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = hero_name.find_first_not_of(blanks);
    if (first == std::string_view::npos) return false;
    const size_t last = hero_name.find_last_not_of(blanks);
    std::string name(hero_name.substr(first, last - first + 1));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(RESERVED_NAMES.begin(), RESERVED_NAMES.end(), name) != RESERVED_NAMES.end();
}

bool Game::is_touch_device() {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) return false;
    const engine::Os& os = tree->os();
    return os.has_feature("mobile") || (!os.is_headless() && os.has_touchscreen());
}

bool Game::is_headless() const {
    // Having no tree at all counts as headless, which keeps play_music() and sfx() silent on an
    // idle Game.
    engine::SceneTree* tree = get_tree() ? get_tree() : engine::SceneTree::current();
    return !tree || tree->os().is_headless();
}

// ---- screenshots and the window ----------------------------------------

std::string Game::take_screenshot() {
    if (!screenshot_) return {};
    engine::UserFiles& files = engine::user_files();
    if (!files.make_dirs(SCREENSHOT_DIR)) return {};
    std::string stamp = engine::global_clock().local_date_time();  // 2025-03-09_21-05-33
    // The stamp becomes 2025-03-09T21-05-33, with no colons, which some file systems refuse in
    // names.
    std::replace(stamp.begin(), stamp.end(), '_', 'T');
    const std::string rel = std::string(SCREENSHOT_DIR) + "/lomavia_" + stamp + ".png";
    const std::string abs = files.absolute(rel);
    if (abs.empty()) return {};
    // The handler may finish after this Game is gone, so the callback holds a node reference and
    // tests it instead of using `this`. The path is returned without waiting for the result.
    screenshot_(abs, [self = ref<Game>(), abs](bool ok) {
        Game* g = self.get();
        if (!g || !ok) return;
        g->message(engine::format("Đã chụp màn hình: %s", {abs}));
        g->sfx("ui_accept", 0.0);
    });
    return rel;
}

void Game::toggle_fullscreen() {
    settings.fullscreen = !settings.fullscreen;
    apply_settings();
    save_settings();
}

// ---- settings ---------------------------------------------------------------

void Game::load_settings() {
    SettingsFile::load(engine::user_files(), settings, keys_, is_touch_device());
    apply_settings();
}

void Game::save_settings() {
    SettingsFile::save(engine::user_files(), settings, keys_);
}

void Game::apply_settings() {
    if (engine::AudioServer* audio = engine::AudioServer::current()) {
        const std::pair<const char*, double> buses[] = {{engine::AudioServer::kMaster, settings.master},
                                                        {MusicPlayer::BUS, settings.music},
                                                        {SfxPool::BUS, settings.sfx}};
        for (const auto& [bus, value] : buses) {
            // Clamped so that an out-of-range setting cannot boost a bus above 0 dB.
            const double v = std::clamp(value, 0.0, 1.0);
            audio->set_bus_volume_db(bus, static_cast<float>(bus_db(v)));
            // The decibel floor is only very quiet, so the lowest settings mute the bus outright.
            audio->set_bus_mute(bus, v <= 0.001);
        }
    }
    // Placed before the early return below, so it also applies on phones and without a display.
    keys_.apply_touch_rule(touch_mode());
    engine::SceneTree* tree = get_tree();
    if (!tree || tree->os().is_headless() || tree->os().has_feature("mobile")) return;
    const engine::WindowMode mode = window_mode_of(settings);
    // Compared first so that changing some other setting does not set the window mode again.
    if (tree->os().window_mode() != mode) tree->os().set_window_mode(mode);
}

engine::WindowMode Game::saved_window_mode(const engine::Os& os) {
    if (os.has_feature("mobile")) return engine::WindowMode::windowed;
    // Loaded into throwaway objects, so no Game is needed and none is altered.
    Settings saved;
    KeyBindings keys;
    SettingsFile::load(engine::user_files(), saved, keys, false);
    return window_mode_of(saved);
}

// ---- save slots -------------------------------------------------------------

bool Game::signed_install() const {
    const OnlineRank* o = online_.get();
    return o && o->signed_install();
}

void Game::on_account_changed() {
    const Account* a = account_.get();
    slots_.change_folder(a ? a->save_dir() : std::string());
}

void Game::use_slot(int slot) {
    slots_.select(slot);
    // Reads the slot back from slots_ instead of storing the argument, so the settings hold what
    // was really selected.
    settings.last_slot = slots_.save_slot();
    save_settings();
}

SaveRecord Game::read_slot(int slot) const {
    return slots_.read_slot(slot, signed_install());
}

void Game::delete_slot(int slot) {
    slots_.delete_slot(slot);
    if (Account* a = account_.get()) a->delete_cloud(slot);
}

void Game::save_game() {
    Player* hero = player.get();
    if (!hero) return;
    SaveRecord record = hero->to_save();
    // "instance" stands for a running instance, which a save does not contain, so the hero is
    // recorded in the village.
    record["map"] = current_map == "instance" ? std::string("village") : current_map;
    record["saved_at"] = engine::global_clock().unix_time();
    record["sig_v"] = 1;
    // Can differ from save_path() after an account change, which the upload test below relies on.
    const std::string path = slots_.write_path();
    // A failed write stops here, so neither the signed mark nor an upload follows from a save that
    // is not on disk.
    if (!slots_.write(path, record)) return;
    if (OnlineRank* o = online_.get()) o->mark_signed_install();
    // A hero still writing to the folder it was loaded from is not the
    // current account's slot: nothing to upload.
    if (Account* a = account_.get(); a && path == slots_.save_path()) a->mark_dirty(slots_.save_slot());
}

// The flag passed on tells the reader whether this installation's files are expected to carry a
// signature; read_slot() and read_save_file() do the same.
SaveRecord Game::load_game() {
    return slots_.load_game(signed_install());
}

SaveRecord Game::read_save_file(std::string_view path) const {
    return slots_.read_file(path, signed_install());
}

std::string Game::save_hmac(std::string_view text) {
    return SaveFile::save_hmac(text);
}

std::string Game::sign_save_text(std::string_view json_text) {
    return SaveFile::sign_save_text(json_text);
}

SaveRecord Game::parse_save_text(std::string_view text, bool signed_install) {
    return SaveFile::parse_save_text(text, signed_install);
}

// ---- music and sound effects ---------------------------------------------

MusicPlayer* Game::music_player() const {
    return pending_music_ ? pending_music_.get() : music_.get();
}

void Game::play_music(const std::string& path) {
    if (is_headless()) return;
    if (MusicPlayer* m = music_player()) m->play_music(path);
}

void Game::sfx(std::string_view sound, double pitch_jitter) {
    if (is_headless()) return;
    // Monotonic time does not jump when the system clock is changed.
    sfx_.play(sound, pitch_jitter, engine::global_clock().monotonic_ms());
}

}  // namespace lomavia
