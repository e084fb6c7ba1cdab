/*
 * Holds the main story as one straight chain of kill quests, five steps for each of five chapters,
 * and gives access to it by position. A step names the enemy types that count, how many must fall,
 * the texts before and after, and the reward. Progress is thus a plain index: step turns it into a
 * row, counts tells whether a kill belongs to that row, and giver tells which character handles
 * it. The functions only read the table and keep no state, so the index and the number of kills
 * are for the caller to hold.
 */
#include "game/data/quest_db.hpp"

#include <algorithm>

namespace lomavia {

// Tells whether a kill of this type advances the step. It only answers yes or no; adding up kills
// and comparing them with the step's count is left to the caller.
bool QuestStep::counts(std::string_view enemy_type) const {
    // The whole id has to match, upper and lower case included. The wolf step therefore ignores
    // "boss_wolf", and the pack leader's step ignores "wolf", though the names overlap. The first
    // step accepts "slime" and "slime_blue" alike. A step with an empty target list would match
    // nothing and could not be advanced by kills.
    return std::find(targets.begin(), targets.end(), enemy_type) != targets.end();
}

namespace {
using S = ItemSlot;
}  // namespace

// Position is the identity of a step: index 0 is the slime hunt, 5 the first step of the desert
// scout, 24 the last fight. A row inserted or moved shifts those after it, so a kept index would
// then name another step. Order also matters to the story, as the closing text of chapters 1 to 4
// sends the player to the next giver. The texts repeat counts and rewards in words and are not
// built from the fields, so a changed count or item slot needs its text changed too.
const std::array<QuestStep, QuestDB::STEPS> QuestDB::CHAIN = {{
    // Chapter 1: the elder of the village.
    {.name = "Dọn dẹp đồng cỏ",
     .targets = {"slime", "slime_blue"},
     .target_name = "Slime",
     .count = 8,
     .text = "Lũ slime ở Đồng Cỏ Gió phía đông làng sinh sôi nhanh quá, lúa non bị chúng phá sạch. Con hạ "
             "giúp ta "
             "8 con nhé.",
     .done_text = "Đồng cỏ yên ắng hẳn rồi, giỏi lắm! Mấy bình máu này con cầm lấy mà phòng thân.",
     .reward = {.exp = 60, .gold = 40, .hp_potions = 3}},
    {.name = "Nấm độc lan tràn",
     .targets = {"mushroom"},
     .target_name = "Nấm Độc",
     .count = 6,
     .text =
         "Nấm độc đã mọc lan ra tận rìa Đồng Cỏ Gió, bào tử của chúng làm gia súc lăn ra ốm. Con diệt 6 cây "
         "nấm độc giúp ta.",
     .done_text = "Không khí dễ thở hơn hẳn rồi. Thanh vũ khí này ta cất lâu lắm, giờ là của con.",
     .reward = {.exp = 160, .gold = 80, .item_slot = S::weapon, .item_rarity = 1}},
    {.name = "Vua Nấm Độc",
     .targets = {"boss_mushroom"},
     .target_name = "Vua Nấm Độc",
     .count = 1,
     .text = "Nấm độc cứ mọc lại mãi là vì Vua Nấm Độc trong Hang Vua Nấm, phía bắc đồng cỏ. Không hạ được "
             "nó thì "
             "chẳng bao giờ yên.",
     .done_text = "Con hạ được cả Vua Nấm Độc sao? Già này phục thật! Bộ áo giáp này sẽ che chở cho con.",
     .reward = {.exp = 450, .gold = 200, .item_slot = S::chest, .item_rarity = 2}},
    {.name = "Bầy sói đen",
     .targets = {"wolf"},
     .target_name = "Sói Xám",
     .count = 10,
     .text =
         "Đêm nào cũng nghe tiếng sói tru từ Rừng Sói Đen, đã có người đi rừng không về. Con hạ 10 con sói "
         "cho dân làng yên lòng.",
     .done_text = "Tiếng tru đã thưa đi nhiều. Bình máu, bình mana đây, con sẽ còn cần đến chúng.",
     .reward = {.exp = 700, .gold = 300, .hp_potions = 5, .mp_potions = 5}},
    {.name = "Sói Đầu Đàn",
     .targets = {"boss_wolf"},
     .target_name = "Sói Đầu Đàn",
     .count = 1,
     .text =
         "Bầy sói vẫn còn con đầu đàn, nó rình ở mé đông Rừng Sói Đen. Chừng nào nó còn sống, bầy sói sẽ còn "
         "quay lại.",
     .done_text =
         "Sói Đầu Đàn đã gục! Chiếc nhẫn này là lòng biết ơn của cả làng.\n\nNhưng tai họa không chỉ ở "
         "đây: trinh sát Hạ Phong đang đợi con ở Sa Mạc Cát Vàng phía đông. Từ cấp 15, Đạo Sĩ Truyền Tống "
         "trong làng có thể đưa con tới đó.",
     .reward = {.exp = 1800, .gold = 800, .item_slot = S::ring, .item_rarity = 3}},
    // Chapter 2: the desert scout.
    {.giver = "desert_scout",
     .name = "Rắn cát mai phục",
     .targets = {"desert_snake"},
     .target_name = "Rắn Cát",
     .count = 12,
     .text = "Ngươi là người đã dẹp yên Rừng Sói Đen? Tốt lắm. Rắn cát vùi mình khắp Sa Mạc Cát Vàng, cắn "
             "chết cả "
             "lạc đà. Diệt giúp ta 12 con.",
     .done_text = "Đường qua sa mạc đã an toàn hơn. Bình máu này giữ lấy, nắng ở đây không tha ai đâu.",
     .reward = {.exp = 1009, .gold = 255, .hp_potions = 4}},
    {.giver = "desert_scout",
     .name = "Lửa giữa sa mạc",
     .targets = {"fire_lizard"},
     .target_name = "Thằn Lằn Lửa",
     .count = 10,
     .text = "Thằn lằn lửa tràn ra từ phía đông Sa Mạc Cát Vàng, chúng phun lửa đốt trụi cả ốc đảo. Hạ 10 "
             "con đi.",
     .done_text = "Ốc đảo được cứu rồi. Đôi giày này chịu được cát bỏng, ngươi đi đường sẽ đỡ hơn.",
     .reward = {.exp = 1299, .gold = 300, .hp_potions = 4, .item_slot = S::boots, .item_rarity = 3}},
    {.giver = "desert_scout",
     .name = "Ổ nhện cát",
     .targets = {"sand_spider", "rock_mole"},
     .target_name = "Nhện Cát / Chuột Chũi",
     .count = 15,
     .text =
         "Thung Lũng Nhện Cát đầy nhện cát và chuột chũi đá, chúng đào rỗng cả lòng đất. Hạ 15 con, con nào "
         "cũng được.",
     .done_text = "Mặt đất không còn rung nữa. Ngươi làm việc nhanh hơn ta tưởng nhiều.",
     .reward = {.exp = 1613, .gold = 345, .hp_potions = 4}},
    {.giver = "desert_scout",
     .name = "Gấu Mèo Hoàng Kim",
     .targets = {"boss_racoon"},
     .target_name = "Gấu Mèo Hoàng Kim",
     .count = 1,
     .text =
         "Kẻ cầm đầu lũ quái ở thung lũng là Gấu Mèo Hoàng Kim. Nó nấp ở phía tây bắc Thung Lũng Nhện Cát, "
         "tham lam và xảo quyệt lắm.",
     .done_text = "Gấu Mèo Hoàng Kim đã đền tội! Thanh vũ khí này lấy từ kho báu của nó, giờ thuộc về ngươi.",
     .reward = {.exp = 3671, .gold = 1000, .soul_stones = 9, .item_slot = S::weapon, .item_rarity = 4}},
    {.giver = "desert_scout",
     .name = "Hỏa Ma Vương",
     .targets = {"boss_flam"},
     .target_name = "Hỏa Ma Vương",
     .count = 1,
     .text =
         "Ngọn lửa thiêu đốt sa mạc này bắt nguồn từ Hỏa Ma Vương trong Miệng Núi Lửa, phía bắc thung lũng. "
         "Dập tắt nó đi!",
     .done_text =
         "Sa mạc đã nguội dần... Bộ giáp này rèn trong lửa núi, ngươi xứng đáng với nó.\n\nNhưng phía "
         "đông, Ẩn Sĩ Tuyết Sơn gửi tin dữ từ Đèo Tuyết Trắng. Hãy tới đó gặp ông ấy.",
     .reward = {.exp = 4376, .gold = 1120, .soul_stones = 9, .item_slot = S::chest, .item_rarity = 5}},
    // Chapter 3: the snow hermit.
    {.giver = "snow_hermit",
     .name = "Cú tuyết săn mồi",
     .targets = {"snow_owl"},
     .target_name = "Cú Tuyết",
     .count = 12,
     .text =
         "Người đã dập lửa sa mạc đây sao? Cú tuyết ở Đèo Tuyết Trắng giờ săn cả người đi đường. Hạ 12 con "
         "giúp ta.",
     .done_text = "Bầu trời trên đèo đã yên. Bình máu này giữ ấm được phần nào, cầm lấy.",
     .reward = {.exp = 2562, .gold = 465, .hp_potions = 5}},
    {.giver = "snow_hermit",
     .name = "Gấu Núi điên loạn",
     .targets = {"snow_bear"},
     .target_name = "Gấu Núi",
     .count = 10,
     .text = "Gấu núi vốn ngủ đông, vậy mà năm nay chúng điên loạn lang thang khắp đèo và Rừng Băng Giá. Hạ "
             "10 con "
             "trước khi chúng xuống tới làng.",
     .done_text = "Thật đáng tiếc cho lũ gấu... Đôi găng này sẽ giữ cho tay ngươi không cóng.",
     .reward = {.exp = 2956, .gold = 510, .hp_potions = 5, .item_slot = S::gloves, .item_rarity = 4}},
    {.giver = "snow_hermit",
     .name = "U linh băng giá",
     .targets = {"ice_spirit"},
     .target_name = "U Linh Băng",
     .count = 14,
     .text = "U linh băng trôi dạt trong Rừng Băng Giá, chạm vào là máu đông lại. Tiêu diệt 14 con.",
     .done_text = "Rừng đã bớt lạnh lẽo. Cái lạnh này có kẻ điều khiển, ta chắc chắn như vậy.",
     .reward = {.exp = 3370, .gold = 555, .hp_potions = 5}},
    {.giver = "snow_hermit",
     .name = "Lam Kiếm Thánh",
     .targets = {"boss_samurai"},
     .target_name = "Lam Kiếm Thánh",
     .count = 1,
     .text =
         "Một kiếm khách tự xưng Lam Kiếm Thánh chặn đường ở phía tây nam Rừng Băng Giá, không ai qua nổi "
         "lưỡi kiếm của hắn.",
     .done_text = "Ngươi thắng cả Lam Kiếm Thánh! Sợi dây chuyền hắn đeo giờ là chiến lợi phẩm của ngươi.",
     .reward = {.exp = 7313, .gold = 1560, .soul_stones = 11, .item_slot = S::necklace, .item_rarity = 5}},
    {.giver = "snow_hermit",
     .name = "Băng Hồn Vương",
     .targets = {"boss_spirit"},
     .target_name = "Băng Hồn Vương",
     .count = 1,
     .text =
         "Kẻ đứng sau cái lạnh là Băng Hồn Vương, ngự trong Băng Cung phía bắc Rừng Băng Giá. Phá tan nó đi!",
     .done_text =
         "Băng Hồn Vương tan biến, núi tuyết đã thở lại được. Chiếc mũ này ngươi hãy đội lấy.\n\nGiờ hãy "
         "đi về phía đông, tới Đầm Lầy Sương Mù: Pháp Sư Đầm Lầy đang cần người giúp.",
     .reward = {.exp = 8203, .gold = 1680, .soul_stones = 12, .item_slot = S::head, .item_rarity = 6}},
    // Chapter 4: the swamp shaman.
    {.giver = "swamp_shaman",
     .name = "Ấu trùng độc",
     .targets = {"swamp_larva"},
     .target_name = "Ấu Trùng Độc",
     .count = 14,
     .text = "Ấu trùng độc nở khắp Đầm Lầy Sương Mù, lớn lên chúng sẽ nuốt cả đầm. Diệt 14 con khi chúng còn "
             "nhỏ.",
     .done_text = "Tốt, mầm họa đã bị nhổ bớt. Bình máu này có pha thuốc giải, cầm lấy.",
     .reward = {.exp = 4564, .gold = 675, .hp_potions = 6}},
    {.giver = "swamp_shaman",
     .name = "Hà Đồng quấy phá",
     .targets = {"kappa"},
     .target_name = "Hà Đồng",
     .count = 12,
     .text =
         "Lũ Hà Đồng rình dưới nước ở Đầm Lầy Sương Mù và Rừng Chết, kéo người qua đường xuống bùn. Hạ 12 "
         "con.",
     .done_text = "Mặt đầm đã lặng. Chiếc vòng tay này được ta yểm bùa, đeo vào sẽ có ích.",
     .reward = {.exp = 5045, .gold = 720, .hp_potions = 6, .item_slot = S::bracelet, .item_rarity = 5}},
    {.giver = "swamp_shaman",
     .name = "Ốc độc Rừng Chết",
     .targets = {"swamp_snail"},
     .target_name = "Ốc Độc Đầm Lầy",
     .count = 10,
     .text = "Ốc độc bò khắp Rừng Chết, chất nhầy của chúng làm cây cối héo rũ. Diệt 10 con.",
     .done_text = "Rừng Chết rồi sẽ hồi sinh. Ngươi làm tốt lắm.",
     .reward = {.exp = 5542, .gold = 765, .hp_potions = 6}},
    {.giver = "swamp_shaman",
     .name = "Bạch Tuộc Đầm Sâu",
     .targets = {"boss_squid"},
     .target_name = "Bạch Tuộc Đầm Sâu",
     .count = 1,
     .text =
         "Dưới vũng sâu ở phía tây bắc Rừng Chết có con Bạch Tuộc Đầm Sâu, xúc tu của nó kéo chìm cả thuyền.",
     .done_text = "Con quái vật dưới đầm đã chết! Bộ giáp vai này làm từ mai của nó, chắc chắn vô cùng.",
     .reward = {.exp = 11764, .gold = 2120, .soul_stones = 13, .item_slot = S::shoulders, .item_rarity = 6}},
    {.giver = "swamp_shaman",
     .name = "Cóc Chúa Tử Khí",
     .targets = {"boss_frog"},
     .target_name = "Cóc Chúa Tử Khí",
     .count = 1,
     .text =
         "Màn sương độc tỏa ra từ Hang Cóc Chúa phía bắc Rừng Chết. Cóc Chúa Tử Khí ngồi trong đó, hạ nó thì "
         "sương sẽ tan.",
     .done_text =
         "Sương đã tan, đầm lầy sống lại rồi! Đôi giày này sẽ đưa ngươi đi xa hơn nữa.\n\nPhía đông là "
         "Cổng Ma Vực. Tướng Quân Huyết Chiến đang trấn giữ ở đó, ông ấy cần một người như ngươi.",
     .reward = {.exp = 12812, .gold = 2240, .soul_stones = 14, .item_slot = S::boots, .item_rarity = 6}},
    // Chapter 5: the abyss general.
    {.giver = "abyss_general",
     .name = "Hài cốt oán linh",
     .targets = {"skull"},
     .target_name = "Hài Cốt Oán Linh",
     .count = 15,
     .text =
         "Tiếng tăm của ngươi đã tới tận đây. Hài cốt oán linh tràn ra khắp Cổng Ma Vực, quân ta mệt mỏi lắm "
         "rồi. Hạ 15 con.",
     .done_text = "Quân ta lên tinh thần hẳn! Bình máu đây, trận chiến còn dài.",
     .reward = {.exp = 6946, .gold = 885, .hp_potions = 6}},
    {.giver = "abyss_general",
     .name = "Mắt của Ma Vực",
     .targets = {"demon_eye"},
     .target_name = "Ma Nhãn",
     .count = 12,
     .text = "Ma nhãn lơ lửng quanh Cổng Ma Vực, chúng là tai mắt của Ma Vương. Chọc mù 12 con cho ta.",
     .done_text =
         "Ma Vương giờ đã bị bịt mắt. Chiếc vương miện này là của một vị tướng cũ, ngươi hãy đội lấy.",
     .reward = {.exp = 7501, .gold = 930, .hp_potions = 7, .item_slot = S::tiara, .item_rarity = 6}},
    {.giver = "abyss_general",
     .name = "Hồ Dung Nham",
     .targets = {"hell_flame", "cyclops"},
     .target_name = "Ma Hỏa / Độc Nhãn Quỷ",
     .count = 18,
     .text = "Qua khỏi cổng là Hồ Dung Nham, nơi ma hỏa và độc nhãn quỷ canh giữ. Hạ 18 tên để mở đường.",
     .done_text = "Con đường tới Ngai Ma Vương đã mở. Chỉ còn hai kẻ cuối cùng.",
     .reward = {.exp = 8264, .gold = 990, .hp_potions = 7}},
    {.giver = "abyss_general",
     .name = "Thiên Cẩu Hắc Dực",
     .targets = {"boss_tengu"},
     .target_name = "Thiên Cẩu Hắc Dực",
     .count = 1,
     .text =
         "Thiên Cẩu Hắc Dực, cận vệ của Ma Vương, bay lượn ở phía tây nam Hồ Dung Nham. Hạ nó, Ma Vương sẽ "
         "mất cánh tay phải.",
     .done_text = "Cánh đen đã gãy! Thanh vũ khí này đã cùng ta qua trăm trận, giờ ta trao nó cho ngươi.",
     .reward = {.exp = 17707, .gold = 2760, .soul_stones = 16, .item_slot = S::weapon, .item_rarity = 7}},
    {.giver = "abyss_general",
     .name = "Ma Vương Độc Nhãn",
     .targets = {"boss_demon"},
     .target_name = "Ma Vương Độc Nhãn",
     .count = 1,
     .text =
         "Đã đến lúc rồi. Ma Vương Độc Nhãn ngự trên Ngai Ma Vương, phía bắc Hồ Dung Nham. Kết thúc tất cả "
         "đi!",
     .done_text =
         "Ma Vương Độc Nhãn đã bị tiêu diệt, cả thế giới được cứu! Chiếc nhẫn này là của ngươi. Từ nay "
         "mọi người sẽ gọi ngươi bằng một cái tên: Lomavia.",
     .reward = {.exp = 18915, .gold = 2880, .soul_stones = 17, .item_slot = S::ring, .item_rarity = 8}},
}};

// Gives the row for a progress index, or nullptr on either side of the chain. Finishing the last
// step and adding one to the index thus leads to nullptr, which a caller must test before reading
// the step. The pointer refers to the constant table, so it stays valid and nobody has to free it.
const QuestStep* QuestDB::step(int index) {
    // Both bounds are tested while the index is still signed. Index 0 is the first valid one and
    // STEPS itself is already outside, so STEPS - 1 gives the last row.
    if (index < 0 || index >= STEPS) return nullptr;
    // The cast is sound only after the test above: -1 would turn into a huge unsigned number, and
    // operator[] of std::array is not required to check its argument.
    return &CHAIN[static_cast<size_t>(index)];
}

// Names the character a step belongs to. Callers should ask here and not read the field, because
// the steps of chapter 1 name no giver in their rows, while those from index 5 on do. The result
// is an id, not a shown name: "desert_scout", for example, is also the id of a row in NpcDB::DATA,
// and the two spellings must stay equal for a lookup there to find the right character.
std::string_view QuestDB::giver(const QuestStep& step) {
    // Only an empty giver is replaced. A misspelt one passes through unchanged, and
    // NpcDB::get_data would then answer with its fallback villager instead of reporting an error.
    return step.giver.empty() ? DEFAULT_GIVER : step.giver;
}

}  // namespace lomavia
