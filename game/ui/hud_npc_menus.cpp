// The NPC menus of the HUD: talking to an NPC shows its menu in the
// dialogue box: the quest givers' menu, else the service menu of the role.
#include "game/actors/npc.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/core/game.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/npc_menus.hpp"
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
    NpcMenus::open(*this, *hero, npc->data);
}

}  // namespace lomavia
