#pragma once
// The hero's own guild. Before there is one: the founding form (level and
// gold asked, a name field filled with a name idea, "Lập bang"). Afterwards:
// the guild's level and experience, the hero's contribution, the guild
// quest, gold donations, the four buffs bought with contribution, the
// contribution shop and the member list. The guild's rules belong to the
// companion state; only the founding checks and the shop are the window's.
// It redraws whenever the companions change while it is shown.
//
//   auto window = std::make_unique<GuildWindow>();
//   window->player = hero;          // before it enters the tree
//   window->open();
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class Label;
class LineEdit;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class AutoScroll;
struct GuildRecord;
struct ShopOffer;

class GuildWindow : public GameWindow {
  public:
    static constexpr float MIN_WIDTH = 680.0f;
    static constexpr float LEFT_WIDTH = 320.0f;
    static constexpr float SCROLL_RESERVE = 80.0f;
    static constexpr engine::Vector2 NAME_FIELD_SIZE{300.0f, 32.0f};
    static constexpr engine::Color HEADER_COLOR{1.0f, 0.92f, 0.7f};
    static constexpr engine::Color LEADER_COLOR{1.0f, 0.86f, 0.4f};

    GuildWindow();

    // A fresh name idea in the founding form, then the usual opening.
    void open() override;

    // What the buttons do; each posts its refusal or its success as a
    // message and returns whether anything changed.
    bool found_guild(std::string_view name);
    bool donate(int64_t gold);
    bool upgrade_buff(std::string_view buff_id);
    bool buy(const ShopOffer& offer);

    // The name field while the founding form is shown, else null.
    engine::LineEdit* name_edit() const { return name_edit_.get(); }
    // The rebuilt content column (inside the scroll box).
    engine::VBoxContainer* column() const { return column_; }
    // The buttons of the overview, in table order; empty before founding.
    const std::vector<engine::Button*>& buff_buttons() const { return buff_buttons_; }
    const std::vector<engine::Button*>& shop_buttons() const { return shop_buttons_; }
    const std::vector<engine::Button*>& donate_buttons() const { return donate_buttons_; }

    void take_pointer() override;

    void _enter_tree() override;

  protected:
    void rebuild(Player& hero) override;

  private:
    void clear_column();
    void build_form();
    void build_overview(Player& hero, const GuildRecord& guild);
    std::unique_ptr<engine::Control> donation_row();
    std::unique_ptr<engine::Control> left_column(const GuildRecord& guild);
    std::unique_ptr<engine::Control> right_column(Player& hero, const GuildRecord& guild);
    std::string next_name_idea() const;

    engine::VBoxContainer* column_ = nullptr;
    AutoScroll* scroll_ = nullptr;
    engine::NodeRef<engine::LineEdit> name_edit_;
    // The name being typed survives redraws while the window stays open.
    std::optional<std::string> name_draft_;
    std::vector<engine::Button*> buff_buttons_;
    std::vector<engine::Button*> shop_buttons_;
    std::vector<engine::Button*> donate_buttons_;
    bool connected_ = false;
};

}  // namespace lomavia
