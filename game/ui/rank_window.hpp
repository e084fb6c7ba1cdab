#pragma once
// The leaderboards: five boards on which the hero is ranked against the 60
// rivals of its own server (and real players once the online board
// answers), the daily reward each rank earns with its claim button, and a
// short feed of server news. An unnamed hero signed in to an account is
// asked for a name, since the online board takes no unnamed heroes.
//
//   auto window = std::make_unique<RankWindow>();
//   window->player = hero;          // before it enters the tree
//   rank_window->open();            // submits, fetches the shown board, rebuilds
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "game/data/rank_db.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class Label;
class LineEdit;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class RankWindow : public GameWindow {
  public:
    // Gold, silver and bronze for the first three places.
    static constexpr std::array<engine::Color, 3> RANK_COLORS = {engine::Color{1.0f, 0.82f, 0.25f},
                                                                 engine::Color{0.85f, 0.88f, 0.95f},
                                                                 engine::Color{0.85f, 0.55f, 0.3f}};
    static constexpr engine::Color STATUS_COLOR{0.55f, 0.85f, 1.0f};
    static constexpr engine::Color GOLD{1.0f, 0.85f, 0.4f};
    static constexpr engine::Color HERO_BG{0.25f, 0.2f, 0.06f};
    static constexpr engine::Color HERO_BORDER{1.0f, 0.8f, 0.3f};
    static constexpr engine::Color EVEN_BG{0.12f, 0.12f, 0.17f};
    static constexpr engine::Color ODD_BG{0.09f, 0.09f, 0.13f};
    static constexpr engine::Color HERO_NAME{1.0f, 0.9f, 0.5f};
    static constexpr engine::Color ONLINE_NAME{0.55f, 0.95f, 0.65f};
    static constexpr engine::Color RACER_BUILD{1.0f, 0.55f, 0.45f};
    static constexpr engine::Color TIER_HELD{1.0f, 0.9f, 0.5f};
    static constexpr engine::Vector2 TAB_SIZE{150.0f, 30.0f};
    static constexpr engine::Vector2 LIST_SIZE{520.0f, 350.0f};
    static constexpr float RIGHT_WIDTH = 340.0f;
    static constexpr int NAME_MAX_CHARS = 16;
    static constexpr size_t NEWS_SHOWN = 4;
    static constexpr std::string_view NAME_REFUSED =
        "Tên phải dài 2–16 ký tự và không trùng tên dành riêng (admin…).";

    RankWindow();

    // The shown board; kept from one opening to the next.
    std::string board = "power";

    void open() override;
    // Sets the hero's name when it is 2 to 16 characters (surrounding blanks
    // dropped) and not reserved, then saves, submits and rebuilds.
    bool save_name(const std::string& text);
    // What a tab does: shows the board (fetched unless fresh) and rebuilds.
    void show_board(std::string_view board_id);
    // What the claim button does; true when a reward was granted.
    bool claim();

    const std::vector<RankRow>& list_rows() const { return list_rows_; }
    // The hero's 1-based place on the shown board (1 without a hero row).
    int hero_rank() const { return hero_rank_; }
    // The name field has the keyboard: the HUD's hotkeys must wait.

    engine::Label* header() const { return header_; }
    engine::Label* status_label() const { return status_; }
    engine::Label* summary() const { return summary_; }
    engine::Button* tab(std::string_view board_id) const;
    engine::LineEdit* name_field() const { return name_field_; }
    engine::Button* name_button() const { return name_button_; }
    engine::Button* claim_button() const { return claim_button_; }
    engine::ScrollContainer* list() const { return list_; }
    // The line of each row, in list order.
    const std::vector<engine::Control*>& row_lines() const { return row_lines_; }
    // The reward tier lines, in tier order, and the news lines shown.
    const std::vector<engine::Label*>& tier_lines() const { return tier_lines_; }
    const std::vector<engine::Label*>& news_lines() const { return news_lines_; }
    // "Online: <status>" (and the real-player count), empty without a client.
    std::string status_line() const;

    void _enter_tree() override;

  protected:
    void rebuild(Player& hero) override;

  private:
    void forget_controls();
    void add_tabs(engine::VBoxContainer& column);
    void add_name_row(engine::VBoxContainer& column);
    std::unique_ptr<engine::Control> make_list();
    std::unique_ptr<engine::Control> make_row(const RankRow& row, int place);
    std::unique_ptr<engine::Control> make_side(Player& hero);
    void scroll_to_hero();
    const BoardRecord& shown_board() const;

    std::vector<RankRow> list_rows_;
    int hero_rank_ = 1;
    bool listening_ = false;
    engine::Label* header_ = nullptr;
    engine::Label* status_ = nullptr;
    engine::Label* summary_ = nullptr;
    engine::LineEdit* name_field_ = nullptr;
    engine::Button* name_button_ = nullptr;
    engine::Button* claim_button_ = nullptr;
    engine::ScrollContainer* list_ = nullptr;
    std::vector<engine::Button*> tabs_;
    std::vector<engine::Control*> row_lines_;
    std::vector<engine::Label*> tier_lines_;
    std::vector<engine::Label*> news_lines_;
    engine::NodeRef<engine::Control> hero_line_;
};

}  // namespace lomavia
