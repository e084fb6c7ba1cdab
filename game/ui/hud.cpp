#include "game/ui/hud.hpp"

#include <utility>

#include "engine/render/canvas.hpp"
#include "game/core/game.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

// The full-screen black rectangle of the fades; its opacity is its alpha.
class FadeCover : public engine::CanvasItem {
  public:
    FadeCover() : CanvasItem("FadeCover") {}

  protected:
    void _draw(engine::Canvas& canvas) override {
        canvas.draw_rect(engine::Rect2(0.0f, 0.0f, Hud::SCREEN_W, Hud::SCREEN_H),
                         engine::Color(0.0f, 0.0f, 0.0f));
    }
};

}  // namespace

Hud::Hud() : CanvasLayer("Hud", LAYER) {
    cover_ = add_child(std::make_unique<FadeCover>());
    cover_->modulate.a = 1.0f;
}

void Hud::_enter_tree() {
    game().hud = this;
}

WorldMap* Hud::world_map() const {
    return dynamic_cast<WorldMap*>(map_.get());
}

void Hud::set_map(WorldMap* new_map) {
    if (!new_map) return;
    set_map(new_map, new_map->outdoor());
    map_name_text_ = new_map->def.name;
    if (!new_map->def.levels.empty()) map_name_text_ += "  [Lv " + new_map->def.levels + "]";
}

void Hud::set_map(engine::Node* map, bool outdoor) {
    map_ = map;
    map_outdoor_ = outdoor;
}

double Hud::fade_alpha() const {
    return cover_->modulate.a;
}

void Hud::fade_to(double alpha, double duration, std::function<void()> done) {
    // The running fade ends here; its caller's continuation may start a fade of its own.
    while (fade_ || fade_done_) {
        if (fade_) fade_->kill();
        fade_.reset();
        if (auto finished = std::exchange(fade_done_, {})) finished();
    }
    const float target = static_cast<float>(alpha);
    if (duration <= 0.0 || !is_inside_tree()) {
        cover_->modulate.a = target;
        if (done) done();
        return;
    }
    engine::CanvasItem* cover = cover_;
    fade_done_ = std::move(done);
    fade_ = create_tween();
    fade_->tween_property<float>([cover] { return cover->modulate.a; },
                                 [cover](float a) { cover->modulate.a = a; }, target, duration);
    fade_->tween_callback([this] {
        fade_.reset();
        if (auto finished = std::exchange(fade_done_, {})) finished();
    });
}

void Hud::show_dialog(const std::string& speaker, const std::string& text,
                      std::vector<DialogOption> options) {
    dialog_ = DialogRequest{
        .speaker = speaker, .text = text, .portrait = dialog_portrait, .options = std::move(options)};
    game().sfx("talk");
}

bool Hud::choose(size_t index) {
    if (!dialog_ || index >= dialog_->options.size()) return false;
    std::function<void()> callback = std::move(dialog_->options[index].callback);
    dialog_.reset();
    if (callback) callback();
    return true;
}

void Hud::close_windows() {
    dialog_.reset();
}

}  // namespace lomavia
