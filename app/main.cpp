// Program entry: reads the engine's options, opens the window (or runs
// headless), starts the game service and the first scene, and runs the loop.
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_server.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/core/engine_args.hpp"
#include "engine/core/main_loop.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"
#include "engine/core/window_host.hpp"
#include "engine/render/sdl_window_host.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/window_platform.hpp"
#include "game/core/boot.hpp"
#include "game/core/game.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/ui/title_scene.hpp"

namespace {

// The loop's platform plus the audio server's per-frame update. The sound
// device opens only once the first frames are on the screen: finding it
// (the sound system probes its outputs) would hold up the first picture,
// and the first frames play nothing the player could miss (the scenes
// fade in from black, the music from quiet).
class AudioPumpPlatform : public engine::Platform {
  public:
    static constexpr int FRAMES_BEFORE_SOUND = 2;

    AudioPumpPlatform(engine::Platform& inner, engine::AudioServer& audio) : inner_(inner), audio_(audio) {}

    void poll_events(engine::SceneTree& tree) override { inner_.poll_events(tree); }
    void draw(engine::SceneTree& tree) override {
        inner_.draw(tree);
        audio_.update(tree.last_real_delta());
    }
    void present() override {
        inner_.present();
        if (++presented_ == FRAMES_BEFORE_SOUND) open_sound();
    }
    bool paces_frames() const override { return inner_.paces_frames(); }

  private:
    void open_sound() {
        std::unique_ptr<engine::OpenAlBackend> device = engine::OpenAlBackend::open_device();
        if (!device) std::fprintf(stderr, "lomavia: no sound device, sound is off\n");
        audio_.use_backend(std::move(device));
    }

    engine::Platform& inner_;
    engine::AudioServer& audio_;
    int presented_ = 0;
};

// The slot of a "--play-slot=N" argument, 0 when there is none or N is not a slot.
int requested_slot(const std::vector<std::string>& user_args) {
    constexpr std::string_view prefix = "--play-slot=";
    for (const std::string& arg : user_args) {
        if (!std::string_view(arg).starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(arg).substr(prefix.size());
        int slot = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
        if (ec == std::errc() && end == digits.data() + digits.size() && slot >= 1 &&
            slot <= lomavia::Game::SAVE_SLOTS)
            return slot;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const engine::EngineArgs args = engine::EngineArgs::parse(argc, argv);
    for (const std::string& error : args.errors)
        std::fprintf(stderr, "lomavia: bad option %s\n", error.c_str());

    lomavia::Game::use_data_folder(engine::user_files());
    engine::Resources::init();
    // A verified patch pack goes over the resources before anything reads them.
    const lomavia::Boot boot;

    engine::SceneTree tree;
    std::unique_ptr<engine::WindowPlatform> window;
    if (!args.headless) {
        std::string error;
        // Opened in the saved mode: no switch after the first frame.
        const engine::WindowSettings settings{.title = "Lomavia",
                                              .mode = lomavia::Game::saved_window_mode(tree.os())};
        window = engine::WindowPlatform::open(tree, settings, &error);
        if (!window) std::fprintf(stderr, "lomavia: no window (%s), running headless\n", error.c_str());
    }
    if (window) {
        // The window's context lasts the whole run: atlas pages need no CPU
        // copy once the driver holds theirs.
        engine::Texture::release_uploaded_pages(true);
        tree.os().set_window_host(&window->display().context().window_host());
    }

    // Silent until the window's platform opens the sound device.
    auto audio = engine::AudioServer::create(/*headless=*/true);
    std::unique_ptr<AudioPumpPlatform> platform;
    if (window) platform = std::make_unique<AudioPumpPlatform>(*window, *audio);
    // Without a platform the loop runs headless.
    engine::MainLoop loop(tree, platform.get());
    loop.apply_args(args);

    auto service = std::make_unique<lomavia::Game>();
    lomavia::Game* game = service.get();
    tree.add_autoload(std::move(service));
    if (window) {
        game->set_screenshot_handler([display = &window->display()](const std::string& path, auto done) {
            display->request_screenshot(path, [done](bool ok, const std::string&) { done(ok); });
        });
    }

    // The game opens on the title scene, which changes to the main scene;
    // "--play-slot=N" goes straight into slot N, as Continue would (timing
    // the load path, scripted runs).
    tree.register_scene("title", [] { return std::make_unique<lomavia::TitleScene>(); });
    tree.register_scene("main", [] { return std::make_unique<lomavia::MainScene>(); });
    const int play_slot = requested_slot(args.user_args);
    if (play_slot > 0) game->use_slot(play_slot);
    tree.change_scene(play_slot > 0 ? "main" : "title");

    const int exit_code = loop.run();

    tree.os().set_window_host(nullptr);
    const bool restart = tree.os().restart_on_exit();
    if (restart) tree.os().restart();
    engine::Resources::shutdown();
    return exit_code;
}
