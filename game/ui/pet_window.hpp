#pragma once
// The hero's pet eggs and pets: hatching, choosing the pet that follows, and
// training a pet one level for gold. Each owned pet shows its stage name,
// grade, level, bonus, experience, bite, skill and next evolution level. The
// rules are the hero's CompanionState (the follower in the world is the
// hero's Pet); the window redraws whenever the companions change while it
// is shown, and when the hero's gold moves (it decides the train buttons).
//
//   auto window = std::make_unique<PetWindow>();
//   window->player = hero;                      // before it enters the tree
//   pets->open();
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

struct PetProgress;

class PetWindow : public GameWindow {
  public:
    static constexpr float MIN_WIDTH = 640.0f;
    // Keeps the box near 600 px tall on the base screen.
    static constexpr float SCROLL_RESERVE = 120.0f;
    static constexpr float TEXT_WIDTH = 440.0f;
    static constexpr float HINT_WIDTH = 600.0f;
    static constexpr float FOLLOWER_ALPHA = 0.95f;
    static constexpr float OTHER_ALPHA = 0.45f;
    static constexpr engine::Color EGG_COLOR{1.0f, 0.9f, 0.6f};
    static constexpr engine::Color ROW_BG{0.1f, 0.1f, 0.15f, 0.9f};

    // One owned pet as the last rebuild drew it.
    struct PetRow {
        std::string id;
        engine::PanelContainer* panel = nullptr;
        engine::Label* title = nullptr;
        engine::Label* text = nullptr;
        engine::Button* follow = nullptr;  // "Cất đi" or "Cho theo"
        engine::Button* train = nullptr;   // null at the last level
    };

    PetWindow();

    // The actions behind the buttons. hatch spends an egg (the companion
    // state announces what hatched) and returns the species, empty without
    // eggs; train returns an empty text or the reason, also posted.
    std::string hatch();
    void toggle_follow(std::string_view id);
    std::string train(std::string_view id);

    // "Tiến hóa tiếp ở Lv20", "Lv50: Chân Hình", "Đã đạt Chân Hình".
    static std::string stage_text(int level);

    // What the last rebuild made.
    engine::VBoxContainer* content() const { return column_; }
    engine::Label* egg_label() const { return eggs_; }
    engine::Button* hatch_button() const { return hatch_button_; }
    engine::Label* empty_hint() const { return hint_; }
    const std::vector<PetRow>& pet_rows() const { return rows_; }
    // The row of an owned species, or null.
    const PetRow* row_of(std::string_view id) const;

    void take_pointer() override;
    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    void rebuild(Player& hero) override;

  private:
    void clear_content();
    void add_egg_row(int64_t eggs);
    void add_pet_row(const Player& hero, std::string_view id, const PetProgress& pet);
    static std::string pet_title(std::string_view id, int level, bool follows);
    static std::string pet_details(std::string_view id, const PetProgress& pet);

    engine::Control* scroll_ = nullptr;
    engine::VBoxContainer* column_ = nullptr;
    engine::Label* eggs_ = nullptr;
    engine::Button* hatch_button_ = nullptr;
    engine::Label* hint_ = nullptr;
    std::vector<PetRow> rows_;
    engine::Connection companions_link_;
    // The gold the last rebuild priced the training against.
    int64_t shown_gold_ = -1;
};

}  // namespace lomavia
