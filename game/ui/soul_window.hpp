#pragma once
// The hero's martial soul: species, grade, tier and stars, the bonus it
// gives now and at the next star, the star upgrade, the tier evolution once
// ten stars are reached, and the ten soul skills with their locks, from which
// the player picks the one the soul-skill key casts. Awakening happens at the
// astrologer, not here. The rules are the hero's CompanionState; the window
// redraws whenever it changes while shown, and when the hero's gold or level
// moves (they decide what the evolution asks for).
//
//   auto window = std::make_unique<SoulWindow>();
//   window->player = hero;                      // before it enters the tree
//   souls->open();
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/render/vector2.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class CompanionState;
struct SoulRecord;

class SoulWindow : public GameWindow {
  public:
    static constexpr float MIN_WIDTH = 640.0f;
    // Keeps the box near 600 px tall on the base screen.
    static constexpr float SCROLL_RESERVE = 120.0f;
    static constexpr float TEXT_WIDTH = 490.0f;
    static constexpr float POPUP_RISE = 46.0f;
    static constexpr double EVOLVE_SHAKE = 4.0;
    static constexpr float FUTURE_TIER_ALPHA = 0.35f;
    static constexpr float ACTIVE_ROW_ALPHA = 0.9f;
    static constexpr float OPEN_ROW_ALPHA = 0.45f;
    static constexpr float LOCKED_ROW_ALPHA = 0.15f;
    static constexpr engine::Color STAR_COLOR{1.0f, 0.85f, 0.3f};
    static constexpr engine::Color STONE_COLOR{0.55f, 0.8f, 1.0f};
    static constexpr engine::Color MET_COLOR{0.55f, 1.0f, 0.6f};
    static constexpr engine::Color UNMET_COLOR{1.0f, 0.5f, 0.45f};
    static constexpr engine::Color TRUE_FORM_COLOR{1.0f, 0.93f, 0.65f};
    static constexpr engine::Color ROW_BG{0.1f, 0.1f, 0.15f, 0.9f};

    // One soul skill as the last rebuild drew it.
    struct SkillRow {
        engine::PanelContainer* panel = nullptr;
        engine::Label* title = nullptr;
        engine::Label* text = nullptr;
        engine::Button* equip = nullptr;  // null for the active or a locked skill
    };

    SoulWindow();

    // The soul reached a new tier: its id and the hero's world position, the
    // point the soul's apparition rises from (SoulApparition::spawn).
    engine::Signal<const std::string&, engine::Vector2> soul_evolved;

    // The actions behind the buttons: an empty text on success, otherwise
    // the companion state's reason, which is also posted as a message.
    std::string upgrade_star();
    std::string evolve();
    std::string choose_skill(int index);

    // A multiplier rounded to 0.01 without trailing zeros: "1", "2.14".
    static std::string multiplier_text(double mult);
    // The skill shown as active: the chosen one while unlocked, else the first.
    static int active_skill(const CompanionState& companions);

    // What the last rebuild made.
    engine::VBoxContainer* content() const { return column_; }
    engine::Label* stars_label() const { return stars_; }
    engine::Label* summary_label() const { return summary_; }
    engine::Button* star_button() const { return star_button_; }
    engine::PanelContainer* evolution_panel() const { return evolution_; }
    engine::Button* evolve_button() const { return evolve_button_; }
    // Level, soul stones and gold asked by the evolution (null without the panel).
    const std::array<engine::Label*, 3>& requirement_labels() const { return requirements_; }
    const std::vector<engine::Label*>& ladder_labels() const { return ladder_; }
    const std::vector<SkillRow>& skill_rows() const { return rows_; }

    void take_pointer() override;
    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    void rebuild(Player& hero) override;

  private:
    void clear_content();
    void add_soul_sections(const Player& hero, const SoulRecord& soul);
    void add_head_row(const CompanionState& c, const SoulRecord& soul);
    void add_tier_ladder(int tier);
    void add_summary(const CompanionState& c, const SoulRecord& soul);
    void add_star_row(const Player& hero);
    void add_evolution_panel(const Player& hero);
    void add_evolution_steps(engine::VBoxContainer& box, const Player& hero);
    void add_skills(const CompanionState& c, const SoulRecord& soul);
    void add_skill_row(const CompanionState& c, const SoulRecord& soul, int index, int active);
    void celebrate_evolution(Player& hero);

    engine::Control* scroll_ = nullptr;
    engine::VBoxContainer* column_ = nullptr;
    engine::Label* stars_ = nullptr;
    engine::Label* summary_ = nullptr;
    engine::Button* star_button_ = nullptr;
    engine::PanelContainer* evolution_ = nullptr;
    engine::Button* evolve_button_ = nullptr;
    std::array<engine::Label*, 3> requirements_{};
    std::vector<engine::Label*> ladder_;
    std::vector<SkillRow> rows_;
    engine::Connection companions_link_;
    // The gold and level the last rebuild showed.
    int64_t shown_gold_ = -1;
    int shown_level_ = -1;
};

}  // namespace lomavia
