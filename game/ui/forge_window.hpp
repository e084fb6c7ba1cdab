#pragma once
// The smith's forge: the hero improves the gear it wears. A row of mode tabs
// over the worn-slot grid and a detail pane that the mode fills: enhance
// (+1 at a rate, falling back from +10 on a failure), rarity (one step up,
// stats scaled and new affix lines), temper (bag items fed in as
// experience), socket (gems in and out), fuse (three gems into one of the
// next tier), refine (affix lines rolled anew, old or new kept) and smelt
// (bag items into iron, stones and gold). Bag items only ever serve as fuel
// or scrap; locked ones are never touched. Every formula belongs to ItemDB
// and GemDB; the window pays, rolls through them and announces.
//
//   auto window = std::make_unique<ForgeWindow>();
//   window->player = hero;          // before it enters the tree
//   forge->open("temper");          // the smith's "Luyện hóa"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/color.hpp"
#include "game/data/item_record.hpp"
#include "game/data/rgba.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class GridContainer;
class HBoxContainer;
class Label;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

struct HeroMaterials;

class ForgeWindow : public GameWindow {
  public:
    struct Mode {
        std::string_view id;
        std::string_view label;
        bool uses_slots = true;
    };
    static const std::array<Mode, 7> MODES;

    static constexpr float MIN_WIDTH = 880.0f;
    static constexpr engine::Vector2 DETAIL_SIZE{640.0f, 380.0f};
    static constexpr engine::Vector2 BAG_LIST_SIZE{630.0f, 230.0f};
    static constexpr engine::Vector2 ACTION_SIZE{200.0f, 40.0f};
    static constexpr float SLOT_SIZE = 54.0f;
    static constexpr int GRID_COLUMNS = 3;
    static constexpr float BAG_ICON_SIZE = 20.0f;
    static constexpr engine::Vector2 TEMPER_BAR_SIZE{400.0f, 10.0f};
    static constexpr std::array<int, 3> TEMPER_BULK_RARITIES = {1, 2, 3};
    static constexpr int SMELT_BULK_MAX_RARITY = 4;

    static constexpr engine::Color TAB_ON{1.0f, 0.9f, 0.5f};
    static constexpr engine::Color TAB_OFF{0.75f, 0.75f, 0.8f};
    static constexpr engine::Color SELECTED_BORDER{1.0f, 0.9f, 0.4f};
    static constexpr engine::Color EMPTY_BORDER{0.3f, 0.31f, 0.4f};
    static constexpr engine::Color GOLD{1.0f, 0.85f, 0.4f};
    static constexpr engine::Color SUCCESS_GOLD{1.0f, 0.85f, 0.35f};
    static constexpr engine::Color GOOD{0.5f, 1.0f, 0.5f};
    static constexpr engine::Color BAD{1.0f, 0.45f, 0.4f};
    static constexpr engine::Color FAIL{1.0f, 0.4f, 0.35f};
    static constexpr engine::Color WARNING{1.0f, 0.55f, 0.45f};
    static constexpr engine::Color RISKY{1.0f, 0.75f, 0.4f};
    static constexpr engine::Color TEMPER{1.0f, 0.7f, 0.3f};
    static constexpr engine::Color PREVIEW{0.8f, 1.0f, 0.8f};
    static constexpr engine::Color REFINED{0.6f, 1.0f, 0.6f};
    static constexpr engine::Color SMELTED{1.0f, 0.6f, 0.3f};

    // Heights above the hero of the big popups and of the effects.
    static constexpr float POPUP_RISE = 40.0f;
    static constexpr float CHARM_POPUP_RISE = 56.0f;
    static constexpr float FX_RISE = 10.0f;
    static constexpr double SHAKE = 3.0;

    ForgeWindow();

    // The charm box: one choice for all modes, kept while the window is closed.
    bool use_charm = false;

    // The smith's default line.
    void open() override { open("enhance"); }
    // An unknown mode opens the enhancement.
    void open(std::string_view start_mode);

    std::string_view mode() const { return mode_; }
    // A tab press: the mode, a pending refine result dropped, redrawn.
    void set_mode(std::string_view mode);
    // A filled slot's press: selected, a pending refine result dropped.
    void select_slot(ItemSlot slot);
    ItemSlot selected_slot() const { return slot_; }
    void set_use_charm(bool on);

    // The actions behind the buttons. Each posts its refusal and changes
    // nothing when the hero falls short; an empty slot is never paid for.
    void enhance(ItemSlot slot);
    void upgrade_rarity(ItemSlot slot);
    // Feeds bag item `index` into the worn item of `slot`; false when it was
    // not fed (no gold, no such item, locked, nothing worn).
    bool feed(ItemSlot slot, int index, bool announce);
    void feed_one(int index);
    // Feeds every unlocked bag item up to rarity `max_rarity`, last first,
    // into the selected item; the number fed.
    int feed_all(int max_rarity);
    void socket_gem(const std::string& gem_id);
    void unsocket_gem(int index);
    void fuse_gem(const std::string& gem_id);
    void refine();
    void keep_refined(bool keep_new);
    bool has_pending() const { return pending_.has_value(); }
    void smelt_one(int index);
    // Smelts every unlocked bag item up to rarity `max_rarity`; the number smelted.
    int smelt_all(int max_rarity);

    engine::Label* header() const { return header_; }
    engine::Button* tab(std::string_view mode) const;
    engine::Button* slot_button(ItemSlot slot) const { return slots_[static_cast<size_t>(slot)]; }
    engine::GridContainer* slot_grid() const { return grid_; }
    // The pane the mode fills, rebuilt at every refresh.
    engine::VBoxContainer* detail() const { return detail_; }

  protected:
    void rebuild(Player& hero) override;

  private:
    struct Pending {
        ItemSlot slot;
        ItemRecord rolled_from;
        ItemRecord result;
    };
    struct SmeltTotal {
        int64_t iron = 0;
        int64_t stones = 0;
        int64_t gold = 0;
        int count = 0;
    };
    using RowLabel = std::function<std::string(const ItemRecord&)>;
    using RowAction = std::function<void(int)>;

    std::unique_ptr<engine::Control> build_tabs();
    std::unique_ptr<engine::Control> build_grid();
    void show_header(const Player& hero);
    void show_tabs();
    void fill_grid(const Player& hero);
    void fill_slot(engine::Button& slot, const ItemRecord* item, bool selected);
    // The worn item of the selected slot, moving the selection to the first
    // filled slot when that one is empty; null when nothing is worn.
    const ItemRecord* settle_selection(const Player& hero);
    ItemRecord* worn_item(ItemSlot slot) const;
    void clear_detail();
    void fill_detail(Player& hero, const ItemRecord* item);

    // Pieces the modes share.
    engine::Label* add_text(const std::string& text, int size, engine::Color color, bool wrap = false);
    void add_item_title(const ItemRecord& item);
    void add_charm_box(const Player& hero, int needed);
    engine::Button* add_action(const std::string& text, std::function<void()> action);
    void add_bag_list(const Player& hero, const RowLabel& label, const RowAction& action);
    // Takes `needed` charms when the box is on and enough are held.
    bool spend_charms(Player& hero, int needed);
    static engine::Color color_of(Rgba c);
    // A captioned column of an item's stat lines.
    static std::unique_ptr<engine::Control> stat_column(const char* caption, engine::Color caption_color,
                                                        const ItemRecord& item, engine::Color tone);
    // The gem bag by type id, then the higher tier first.
    static std::vector<std::pair<std::string, int64_t>> gem_order(const HeroMaterials& materials);
    void changed(Player& hero);
    void return_gems(Player& hero, const ItemRecord& item);

    void show_enhance(Player& hero, const ItemRecord* item);
    void show_rarity(Player& hero, const ItemRecord* item);
    void show_temper(Player& hero, const ItemRecord* item);
    void show_socket(Player& hero, const ItemRecord* item);
    void show_fuse(Player& hero);
    void show_refine(Player& hero, const ItemRecord* item);
    void show_smelt(Player& hero);
    void enhanced(Player& hero, const ItemRecord& item, int before);
    void feed_done(Player& hero);
    bool pending_valid(const ItemRecord* item) const;
    void smelt_at(Player& hero, int index, SmeltTotal& total);
    void smelt_report(Player& hero, const SmeltTotal& total);

    std::string mode_ = "enhance";
    ItemSlot slot_ = ItemSlot::weapon;
    std::optional<Pending> pending_;
    engine::Label* header_ = nullptr;
    engine::HBoxContainer* tabs_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    engine::VBoxContainer* detail_ = nullptr;
    std::array<engine::Button*, SLOT_COUNT> slots_{};
};

}  // namespace lomavia
