#pragma once
// The row of ten slots under the message log: the basic attack, the five
// loadout skills, the soul skill, the ultimate and the two potions. Each
// slot shows its icon (or the skill's name when it has none), a tint for
// missing mana, the key of its action at the top-left corner, and a dark
// shade over the lower part of the icon for the share of its cooldown still
// to run, with the seconds left on skills. Redrawn from the hero every
// frame; a slot loads its picture only when its icon name changes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/actors/player.hpp"

namespace lomavia {

enum class SlotKind : uint8_t { attack, skill, soul, ultimate, potion_hp, potion_mp };

struct SkillSlotDef {
    SlotKind kind = SlotKind::attack;
    std::string_view action;
    int index = 0;  // loadout slot for skills, ULT_INDEX for the ultimate
};

struct IconName {
    std::string_view key;  // a skill name or a class id
    std::string_view icon;
};

// What one slot shows on this frame.
struct SlotView {
    std::string icon;
    std::string name;
    engine::Color name_color = engine::Color::white();
    engine::Color tint = engine::Color::white();
    std::string hover;
    Cooldown cooldown;
};

class SkillBar : public engine::HBoxContainer {
  public:
    static constexpr int SLOT_COUNT = 10;
    static constexpr float SLOT_SIZE = 60.0f;
    static constexpr float HOLDER_SIZE = 40.0f;
    static constexpr int SEPARATION = 6;
    static constexpr int NAME_SIZE = 10;
    static constexpr int COOLDOWN_SIZE = 18;
    static constexpr int KEY_SIZE = 12;
    static constexpr engine::Vector2 KEY_OFFSET{-6.0f, -8.0f};
    static constexpr float POTION_OPACITY = 0.85f;
    static constexpr engine::Color SHADE{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr engine::Color EMPTY_GREY{0.55f, 0.55f, 0.6f};
    static constexpr engine::Color LOCKED_GREY{0.6f, 0.6f, 0.65f};
    static constexpr engine::Color NO_MANA_TINT{0.45f, 0.5f, 1.0f};
    static constexpr engine::Color ULT_READY_TINT{1.3f, 1.0f, 0.6f};
    static constexpr engine::Color NO_SOUL_TINT{0.35f, 0.35f, 0.4f};
    static constexpr float TIER_LIGHTEN = 0.35f;
    static constexpr float SOUL_LIGHTEN = 0.3f;
    static constexpr double NUMBER_FROM = 0.25;  // seconds left below which no number shows
    static constexpr std::string_view SOUL_ICON = "MagicWeapon";
    static constexpr std::string_view ICON_DIR = "assets/ninja_adventure/icons/";

    static const std::array<SkillSlotDef, SLOT_COUNT> SLOTS;
    static const std::array<IconName, 16> SKILL_ICONS;
    static const std::array<IconName, 9> ATTACK_ICONS;

    struct Slot {
        SkillSlotDef def;
        engine::PanelContainer* panel = nullptr;
        engine::Control* holder = nullptr;
        engine::TextureRect* potion = nullptr;  // potion slots only
        engine::TextureRect* icon = nullptr;
        engine::Label* name = nullptr;
        engine::ColorRect* shade = nullptr;
        engine::Label* cooldown = nullptr;
        engine::Label* key = nullptr;
        std::string icon_name;  // the picture loaded last
    };

    SkillBar();

    void refresh(const Player& hero);

    // What each slot of SLOTS shows for the hero now.
    static std::array<SlotView, SLOT_COUNT> views(const Player& hero);
    // The picture of an icon name, or null for an empty name or a missing file.
    static engine::TexturePtr icon_picture(std::string_view icon_name);
    // The icon of a skill or ultimate name, and of a class's basic attack; empty when not listed.
    static std::string_view skill_icon_of(std::string_view skill_name);
    static std::string_view attack_icon_of(std::string_view class_id);
    // The share of the icon the shade covers: remaining / total within 0..1.
    static float shade_ratio(Cooldown cooldown);
    // "%.1f" seconds left on skills, the soul skill and the ultimate above 0.25 s; else empty.
    static std::string cooldown_text(SlotKind kind, Cooldown cooldown);

    const std::vector<Slot>& slots() const { return slots_; }

  private:
    void add_slot(const SkillSlotDef& def);
    void show(Slot& slot, const SlotView& view);
    void place_shade(Slot& slot, float ratio);

    std::vector<Slot> slots_;
};

}  // namespace lomavia
