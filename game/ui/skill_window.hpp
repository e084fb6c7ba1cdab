#pragma once
// Where the hero spends skill points, gold and materials: three tabs over
// one frame. Skills: the twelve skills of the current book with their next
// step (learn, raise, refine, ascend), the schools of the class and the
// five-slot loadout. Attributes: the free points put into any stat, 1, 5 or
// 10 a press, and a bought reset. Talents: the grades held, the odds of a
// draw and the grade raises. Every rule is the hero's; the window shows the
// blockers the hero gives and posts the refusals it returns.
//
//   auto window = std::make_unique<SkillWindow>();
//   window->player = hero;        // before it enters the tree
//   skills->open();               // on the tab used last
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.hpp"
#include "game/data/skill_db.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class SkillWindow : public GameWindow {
  public:
    enum class Tab : uint8_t { skills, attributes, talents };

    static constexpr float MIN_WIDTH = 900.0f;
    static constexpr float LIST_WIDTH = 880.0f;
    // The header and the list under it, one height for every tab: the
    // skills tab's header (schools and loadout) takes the most. It leaves
    // the centred window's tab row clear of the tutorial's hint bar, which
    // is drawn over the windows.
    static constexpr float BODY_HEIGHT = 520.0f;
    static constexpr float LIST_MIN_HEIGHT = 300.0f;
    static constexpr float ACTION_WIDTH = 250.0f;
    static constexpr float ICON_SIZE = 44.0f;
    static constexpr float SCHOOL_WIDTH = 200.0f;
    static constexpr float SCHOOL_HEIGHT = 28.0f;
    static constexpr int SCHOOL_COLUMNS = 4;
    static constexpr float BADGE_WIDTH = 70.0f;
    static constexpr std::array<int, 3> ATTR_STEPS = {1, 5, 10};
    static constexpr float RING_RADIUS = 60.0f;
    static constexpr double RING_TIME = 1.0;
    static constexpr float RING_RISE = 8.0f;
    static constexpr double STEP_SHAKE = 5.0;

    static constexpr engine::Color TAB_IDLE{0.6f, 0.6f, 0.65f};
    static constexpr engine::Color SLATE{0.4f, 0.45f, 0.6f};
    static constexpr engine::Color DIMMED{0.55f, 0.55f, 0.6f};
    static constexpr engine::Color GAIN{0.6f, 1.0f, 0.6f};
    static constexpr engine::Color NEWS{0.6f, 1.0f, 0.7f};
    static constexpr engine::Color TOP{1.0f, 0.95f, 0.7f};
    static constexpr engine::Color BLOCKED{1.0f, 0.55f, 0.5f};
    static constexpr engine::Color CHOSEN{1.0f, 0.85f, 0.4f};
    static constexpr engine::Color GOLD{1.0f, 0.86f, 0.4f};

    // The controls of one skill row; the step button is null at the top of
    // the ladder, and the equip buttons while the skill is not learned.
    struct SkillRow {
        engine::Control* panel = nullptr;
        engine::Label* title = nullptr;
        engine::Label* state = nullptr;
        engine::Label* preview = nullptr;  // null when the step has none
        engine::Button* step = nullptr;
        engine::Label* top = nullptr;      // "TỐI THƯỢNG"
        engine::Label* blocker = nullptr;  // the refusal written under the button
        std::array<engine::Button*, SkillDB::LOADOUT_SIZE> equip{};
    };
    struct SchoolButton {
        std::string id;
        engine::Button* button = nullptr;
    };
    struct AttributeCell {
        std::string key;
        engine::Label* name = nullptr;
        engine::Label* gain = nullptr;
        engine::Button* plus = nullptr;
    };
    struct TalentRow {
        std::string id;
        engine::Label* badge = nullptr;
        engine::Label* bonus = nullptr;
        engine::Label* preview = nullptr;  // null at the grade limit
        engine::Button* upgrade = nullptr;
        engine::Label* top = nullptr;  // "TỐI ĐA"
    };

    SkillWindow();

    Tab tab() const { return tab_; }
    // As a press of the tab's button: the list back at the top, rebuilt.
    void set_tab(Tab tab);
    int attr_step() const { return attr_step_; }

    // What the buttons do, callable alike from a press and a test.
    void press_step(int index);
    void press_equip(int index, int slot);
    void press_unequip(int slot);
    void press_school(std::string_view school);
    void press_attr_step(int step);
    void press_attribute(std::string_view key);
    void press_reset();
    void press_talent(std::string_view id);

    // The controls of the tab last built (empty for the other tabs).
    engine::Button* tab_button(Tab tab) const { return tabs_[static_cast<size_t>(tab)]; }
    const std::vector<engine::Label*>& header_lines() const { return header_lines_; }
    const std::vector<SkillRow>& skill_rows() const { return skill_rows_; }
    const std::vector<SchoolButton>& school_buttons() const { return school_buttons_; }
    const std::array<engine::Button*, SkillDB::LOADOUT_SIZE>& loadout_buttons() const { return loadout_; }
    const std::vector<AttributeCell>& attribute_cells() const { return attr_cells_; }
    const std::array<engine::Button*, ATTR_STEPS.size()>& attr_step_buttons() const { return attr_steps_; }
    engine::Button* reset_button() const { return reset_; }
    const std::vector<TalentRow>& talent_rows() const { return talent_rows_; }
    engine::ScrollContainer* list_scroll() const { return scroll_; }

    void take_pointer() override;

  protected:
    void rebuild(Player& hero) override;

  private:
    static engine::Color color_of(Rgba c) { return {c.r, c.g, c.b, c.a}; }
    void clear_tab();
    void style_tabs();
    engine::Label* header_line(std::string text, int size, engine::Color color, bool wrap = false);

    // ---- skills tab ----
    void build_skills(const Player& hero);
    void build_schools(const Player& hero);
    void build_loadout(const Player& hero);
    std::unique_ptr<engine::Control> make_skill_row(const Player& hero, int index);
    std::unique_ptr<engine::Control> make_action_column(const Player& hero, int index, SkillRow& row);
    void announce_step(const Player& hero, int index, std::string_view step);

    // ---- attributes and talents tabs ----
    void build_attributes(const Player& hero);
    std::unique_ptr<engine::Control> make_attribute_cell(const Player& hero, std::string_view key);
    void build_talents(const Player& hero);
    std::unique_ptr<engine::Control> make_talent_row(const Player& hero, std::string_view id, int grade);

    Tab tab_ = Tab::skills;
    int attr_step_ = 1;
    std::array<engine::Button*, 3> tabs_{};
    engine::VBoxContainer* header_ = nullptr;
    engine::VBoxContainer* list_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;

    std::vector<engine::Label*> header_lines_;
    std::vector<SkillRow> skill_rows_;
    std::vector<SchoolButton> school_buttons_;
    std::array<engine::Button*, SkillDB::LOADOUT_SIZE> loadout_{};
    std::vector<AttributeCell> attr_cells_;
    std::array<engine::Button*, ATTR_STEPS.size()> attr_steps_{};
    engine::Button* reset_ = nullptr;
    std::vector<TalentRow> talent_rows_;
};

}  // namespace lomavia
