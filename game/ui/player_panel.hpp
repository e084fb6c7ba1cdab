#pragma once
// The hero's panel at the top-left of the HUD: the title line (worn title,
// class title, level and cap), the health bar (with the shield), the mana,
// stamina and experience bars, and the gold line (with the dish being
// digested). Redrawn from the hero every frame (labels lay out again only
// when their text changes).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/color.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/progress_bar.hpp"

namespace lomavia {

class Player;
struct FoodState;

class PlayerPanel : public engine::PanelContainer {
  public:
    static constexpr float WIDTH = 300.0f;
    static constexpr float BAR_WIDTH = 276.0f;
    static constexpr float HP_HEIGHT = 18.0f;
    static constexpr float MP_HEIGHT = 16.0f;
    static constexpr float STAMINA_HEIGHT = 8.0f;
    static constexpr float EXP_HEIGHT = 14.0f;
    static constexpr int TITLE_SIZE = 17;
    static constexpr int GOLD_SIZE = 14;
    static constexpr engine::Color HP_FILL{0.85f, 0.18f, 0.2f};
    static constexpr engine::Color MP_FILL{0.22f, 0.45f, 0.95f};
    static constexpr engine::Color STAMINA_FILL{0.3f, 0.8f, 0.35f};
    static constexpr engine::Color EXP_FILL{0.95f, 0.76f, 0.25f};

    PlayerPanel();

    void refresh(const Player& hero);

    // "《%s》 " with a worn title, then "%s  •  Lv %d/%d".
    static std::string title_text(std::string_view worn, std::string_view title, int level, int cap);
    // The title, two spaces (none without a title) and "%d / %d", both rounded.
    static std::string bar_caption(std::string_view title, double value, double max);
    // "  (+%d khiên)" with the shield rounded while it is above 0, else empty.
    static std::string shield_suffix(double shield);
    // "Vàng: %d   •   Lực chiến: %d", and "Món ăn: %s %d:%02d" below while a dish is digested.
    static std::string gold_text(int64_t gold, int64_t power, const std::optional<FoodState>& food);
    // Fills a bar: maximum max(1, max), the value, and the caption when the bar has one.
    static void set_bar(engine::ProgressBar& bar, std::string_view title, double value, double max,
                        std::string_view suffix = {});

    engine::Label& title_label() const { return *title_; }
    engine::ProgressBar& hp_bar() const { return *hp_; }
    engine::ProgressBar& mp_bar() const { return *mp_; }
    engine::ProgressBar& stamina_bar() const { return *stamina_; }
    engine::ProgressBar& exp_bar() const { return *exp_; }
    engine::Label& gold_label() const { return *gold_; }

  private:
    engine::Label* title_ = nullptr;
    engine::ProgressBar* hp_ = nullptr;
    engine::ProgressBar* mp_ = nullptr;
    engine::ProgressBar* stamina_ = nullptr;
    engine::ProgressBar* exp_ = nullptr;
    engine::Label* gold_ = nullptr;
};

}  // namespace lomavia
