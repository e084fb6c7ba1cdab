// The NPC menus of the HUD: talking to an NPC shows its menu in the
// dialogue box. Only the quest givers' menu exists so far; the service
// roles answer with a line of their own and a farewell.
#include "engine/core/rng.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/core/game.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/quest_dialog.hpp"

namespace lomavia {

void Hud::open_npc(Npc* npc) {
    Player* hero = player.get() ? player.get() : game().player.get();
    if (!npc || !dialog || !hero) return;
    dialog->portrait = ActorSheets::face(npc->npc_id);
    if (npc->data.role == "quest") {
        QuestDialog::open(*dialog, *hero, *npc);
        return;
    }
    dialog->show_dialog(std::string(npc->data.name), QuestDialog::random_line(*npc, engine::global_rng()),
                        {{"Tạm biệt"}});
}

}  // namespace lomavia
