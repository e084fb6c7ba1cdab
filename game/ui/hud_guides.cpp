// The HUD's guides for a new or lost player: the quest arrow around the hero
// and the tutorial's hint bar.
#include <memory>

#include "engine/ui/hbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/quest_guide.hpp"
#include "game/ui/tutorial.hpp"

namespace lomavia {

void Hud::build_guides() {
    if (Player* hero = player.get()) {
        auto arrow = std::make_unique<QuestGuide>();
        arrow->player = hero;
        guide = hero->add_child(std::move(arrow));
    }
    auto* row = root->add_child(std::make_unique<engine::HBoxContainer>("TutorialRow"));
    row->mouse_filter = engine::MouseFilter::ignore;
    row->set_anchors_and_offsets_preset(engine::LayoutPreset::top_wide);
    row->set_offset(engine::Side::top, FRAME_MARGIN);
    row->set_offset(engine::Side::bottom, FRAME_MARGIN);
    row->set_alignment(engine::BoxAlignment::center);
    auto bar = std::make_unique<Tutorial>();
    bar->hud = this;
    bar->player = player;
    tutorial = row->add_child(std::move(bar));
}

}  // namespace lomavia
