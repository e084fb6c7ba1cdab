#pragma once
// The monster book: one card per enemy species, lowest level first, with
// what the hero has met and killed, where the species lives and whether it
// is mastered. Mastery (a species killed 100 times, a boss 5 times) adds to
// the hero's attack and health for good; the hero counts it when it counts
// a kill and when it assembles its stats, through the same target.
//
//   auto window = std::make_unique<BestiaryWindow>();
//   window->player = hero;                      // before it enters the tree
//   bestiary->open();
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/stat_assembly.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class GridContainer;
class Label;
class PanelContainer;
class TextureRect;
}  // namespace engine

namespace lomavia {

struct EnemyTypeRecord;

class BestiaryWindow : public GameWindow {
  public:
    static constexpr int64_t MASTERY_KILLS = StatAssembly::MASTERY_KILLS;
    static constexpr int64_t MASTERY_BOSS_KILLS = StatAssembly::MASTERY_KILLS_BOSS;
    static constexpr float MIN_WIDTH = 900.0f;
    static constexpr float LIST_WIDTH = 880.0f;
    static constexpr float LIST_HEIGHT = 520.0f;
    static constexpr float CARD_WIDTH = 430.0f;
    static constexpr float ICON_SIZE = 48.0f;
    static constexpr engine::Color MASTERED_BORDER{1.0f, 0.8f, 0.35f};
    static constexpr engine::Color PLAIN_BORDER{0.35f, 0.35f, 0.45f};
    static constexpr engine::Color BOSS_COLOR{1.0f, 0.55f, 0.45f};
    static constexpr engine::Color GOLD_COLOR{1.0f, 0.85f, 0.4f};
    static constexpr engine::Color SILHOUETTE{0.0f, 0.0f, 0.0f, 0.8f};

    // One species' card as the last rebuild made it.
    struct Card {
        std::string type_id;
        engine::PanelContainer* panel = nullptr;
        engine::TextureRect* icon = nullptr;  // null: the species has no picture
        engine::Label* title = nullptr;
        std::vector<engine::Label*> lines;
    };

    BestiaryWindow();

    // Kills that master a species: 5 for a boss, else 100.
    static int64_t mastery_target(std::string_view type_id);
    // The first map of the map table whose enemies include the species; the
    // arena for a duelist; else the instances and events.
    static std::string habitat(std::string_view type_id);
    // The species ids of the enemy table, lowest level first (table order
    // among equal levels).
    static std::vector<std::string_view> species_by_level();

    engine::Label* header() const { return header_; }
    const std::vector<Card>& cards() const { return cards_; }

  protected:
    void rebuild(Player& hero) override;

  private:
    Card make_card(const EnemyTypeRecord& type, int64_t kills);
    static std::string stat_line(const EnemyTypeRecord& type);

    engine::Label* header_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    std::vector<Card> cards_;
};

}  // namespace lomavia
