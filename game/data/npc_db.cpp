/*
 * Holds the table of characters and the pools of short remarks, and picks a remark for a role and
 * an hour. The two tables are joined by text alone: the role of a character row is also the name
 * of a bark pool. choose_bark drives the rest, going from role to pool, perhaps swapping in the
 * night pool, and then drawing one line. Lookups scan from the top and take the first match, and
 * unknown ids or roles end in a fallback instead of an error.
 */
#include "game/data/npc_db.hpp"

namespace lomavia {

// Fields a row leaves out keep the defaults of NpcRecord, so only the two villagers wander and
// only the quest givers have a place in where. Neighbouring string literals without a comma join
// into one line: the elder's text is split over two literals but is a single entry, and a comma
// between them would make it two. The rows hold vectors, so the table is filled during start-up
// and must not be read from the initializer of a static object in another source file.
const std::array<NpcRecord, 15> NpcDB::DATA = {{
    {.id = "elder",
     .name = "Trưởng Làng Bảo",
     .role = "quest",
     .hat = "elder",
     .body = Rgba{0.55f, 0.36f, 0.62f},
     .hair = Rgba{0.93f, 0.93f, 0.93f},
     .where = "Làng Khởi Đầu",
     .lines =
         {"Dạo này quái vật quanh làng mỗi lúc một đông, dân làng chẳng ai dám ra đồng nữa. Trông cả vào "
          "con đấy!"}},
    {.id = "merchant",
     .name = "Cô Lan Bán Thuốc",
     .role = "shop_potion",
     .hat = "none",
     .body = Rgba{0.86f, 0.45f, 0.56f},
     .hair = Rgba{0.36f, 0.2f, 0.12f},
     .lines = {"Đi săn mà không mang theo bình máu thì khác gì tự tìm đường chết. Mua vài bình đi con!"}},
    {.id = "smith",
     .name = "Thợ Rèn Hùng",
     .role = "shop_gear",
     .hat = "bandana",
     .body = Rgba{0.46f, 0.38f, 0.32f},
     .hair = Rgba{0.2f, 0.15f, 0.1f},
     .lines = {"Đồ mới rèn đây! Đồ cũ ta cũng mua lại, giá phải chăng.",
               "Trang bị thừa đừng vứt đi — đem nung, ta luyện ra Tinh Thiết cho.",
               "Gom đủ Tinh Thiết thì mang tới đây, ta nâng phẩm cho món đồ của ngươi."}},
    {.id = "desert_scout",
     .name = "Trinh Sát Hạ Phong",
     .role = "quest",
     .hat = "bandana",
     .body = Rgba{0.85f, 0.65f, 0.35f},
     .hair = Rgba{0.2f, 0.15f, 0.1f},
     .where = "Sa Mạc Cát Vàng",
     .lines =
         {"Chào mừng tới sa mạc lửa. Nắng thiêu, cát bỏng, rắn rết rình rập khắp nơi — đừng lơ là dù chỉ "
          "một khắc."}},
    {.id = "snow_hermit",
     .name = "Ẩn Sĩ Tuyết Sơn",
     .role = "quest",
     .hat = "hood",
     .body = Rgba{0.7f, 0.8f, 0.95f},
     .hair = Rgba{0.95f, 0.95f, 0.95f},
     .where = "Đèo Tuyết Trắng",
     .lines = {"Cái lạnh năm nay không phải của trời đất... Có kẻ nào đó đang đứng sau chuyện này."}},
    {.id = "swamp_shaman",
     .name = "Pháp Sư Đầm Lầy",
     .role = "quest",
     .hat = "wizard",
     .body = Rgba{0.4f, 0.6f, 0.35f},
     .hair = Rgba{0.3f, 0.25f, 0.15f},
     .where = "Đầm Lầy Sương Mù",
     .lines = {"Coi chừng màn sương kia. Hít phải nó lâu một chút thôi là độc ngấm tận xương."}},
    {.id = "abyss_general",
     .name = "Tướng Quân Huyết Chiến",
     .role = "quest",
     .hat = "knight",
     .body = Rgba{0.75f, 0.2f, 0.2f},
     .hair = Rgba{0.15f, 0.1f, 0.1f},
     .where = "Cổng Ma Vực",
     .lines = {"Chúng ta đã giữ cổng này quá lâu rồi. Đã đến lúc phản công, đánh thẳng vào Ma Vực!"}},
    {.id = "camp_merchant",
     .name = "Thương Nhân Lưu Động",
     .role = "shop_potion",
     .hat = "straw",
     .body = Rgba{0.6f, 0.5f, 0.35f},
     .hair = Rgba{0.35f, 0.25f, 0.15f},
     .lines = {"Đường phía trước còn xa lắm, nhớ mang theo đủ bình máu và bình mana."}},
    {.id = "teleporter",
     .name = "Đạo Sĩ Truyền Tống",
     .role = "travel",
     .hat = "wizard",
     .body = Rgba{0.85f, 0.75f, 0.4f},
     .hair = Rgba{0.2f, 0.15f, 0.1f},
     .lines = {"Trận pháp truyền tống đã sẵn sàng. Ngươi muốn tới chương nào?"}},
    {.id = "envoy",
     .name = "Sứ Giả Thử Thách",
     .role = "challenge",
     .hat = "knight",
     .body = Rgba{0.3f, 0.32f, 0.45f},
     .hair = Rgba{0.15f, 0.12f, 0.1f},
     .lines = {"Ngươi muốn thử sức với thử thách nào? Chọn đi, rồi đừng hối hận."}},
    {.id = "astrologer",
     .name = "Nhà Chiêm Tinh",
     .role = "astrologer",
     .hat = "wizard",
     .body = Rgba{0.2f, 0.2f, 0.42f},
     .hair = Rgba{0.85f, 0.85f, 0.95f},
     .lines = {"Các vì sao đã an bài số mệnh của ngươi... chỉ còn chờ ngươi bước tới.",
               "Phép thuật đã tới bậc tám? Ta có thể giúp ngươi tinh luyện chúng thêm một tầng."}},
    {.id = "guild_master",
     .name = "Quản Lý Bang Hội",
     .role = "guild",
     .hat = "helmet",
     .body = Rgba{0.6f, 0.45f, 0.2f},
     .hair = Rgba{0.3f, 0.2f, 0.15f},
     .lines = {"Lập một bang hội đi! Anh em đồng lòng thì cùng nhau mạnh lên, đường nào cũng đi được."}},
    {.id = "pet_keeper",
     .name = "Người Nuôi Thú",
     .role = "pet_shop",
     .hat = "straw",
     .body = Rgba{0.45f, 0.65f, 0.35f},
     .hair = Rgba{0.6f, 0.35f, 0.2f},
     .lines = {"Quả trứng nào cũng có thể nở ra một chú rồng con đấy — thử vận may không?"}},
    {.id = "villager_a",
     .name = "Bé Na",
     .role = "talk",
     .hat = "none",
     .body = Rgba{0.95f, 0.75f, 0.3f},
     .hair = Rgba{0.5f, 0.3f, 0.15f},
     .lines = {"Nghe nói phía bắc đồng cỏ có cái hang, Vua Nấm Độc ở trong đó đấy!",
               "Sói trong Rừng Sói Đen khỏe lắm, anh chị nhớ cẩn thận nha.",
               "Trang bị phẩm cao nhất chỉ rơi ở Giáng Uyên thôi đó, người lớn bảo vậy."},
     .wander = true},
    {.id = "villager_b",
     .name = "Bà Tư Thợ May",
     .role = "tailor",
     .hat = "straw",
     .body = Rgba{0.4f, 0.56f, 0.42f},
     .hair = Rgba{0.62f, 0.62f, 0.62f},
     .lines = {"Đài phun nước giữa làng hồi máu nhanh lắm, mệt thì cứ ra đó mà đứng.",
               "Bình thuốc của cô Lan cứu mạng người ta không biết bao nhiêu lần rồi.",
               "Slime hiền lắm con, mình không trêu thì nó chẳng cắn đâu."},
     .wander = true},
}};

// Each role used in DATA has a pool of the same name here; night is the extra one, reached through
// the hour and not through a character's role. Renaming a pool without its role sends that role to
// the talk remarks with no error. The talk pool itself must stay and keep its lines, since it is
// what roles without a pool fall back on.
const std::array<BarkPool, 11> NpcDB::BARKS = {{
    {.pool = "quest",
     .lines = {"Ai đó giúp với!", "Quái vật mỗi ngày một đông hơn...", "Ra ngoài nhớ cẩn thận đấy!"}},
    {.pool = "shop_potion",
     .lines = {"Bình máu đây, bình mana đây!", "Thuốc mới nấu, còn nóng hổi!", "Mua nhiều có bớt nha!"}},
    {.pool = "shop_gear",
     .lines = {"Cường hóa trang bị đây, chắc tay lắm!", "Khảm ngọc lấp lánh, lực chiến tăng liền!",
               "Đồ cũ bán lại cho ta, giá hời!"}},
    {.pool = "challenge",
     .lines = {"Đấu Trường đang chờ kẻ thách đấu!", "Bí Cảnh vừa mở, ai dám bước vào?",
               "Giáng Uyên sâu thẳm đang gọi tên kẻ mạnh..."}},
    {.pool = "astrologer",
     .lines = {"Các vì sao đang chuyển dời...", "Võ hồn của ngươi đang cất tiếng gọi.",
               "Đạt cấp 30 thì hãy tới gặp ta.", "Đá Chuyên Tinh chỉ có dưới Giáng Uyên mà thôi."}},
    {.pool = "guild",
     .lines = {"Lập bang hội đi, cùng nhau mạnh hơn!", "Bang đang tuyển người, vào nhanh kẻo hết chỗ!"}},
    {.pool = "pet_shop",
     .lines = {"Trứng mới về đây!", "Ngựa tốt, chạy nhanh như gió!",
               "Biết đâu trứng này nở ra rồng con đấy!"}},
    {.pool = "travel",
     .lines = {"Trận truyền tống đã sẵn sàng!", "Muốn lên núi tuyết không? Ta đưa đi, chớp mắt là tới."}},
    {.pool = "tailor",
     .lines = {"Áo mới đây, màu nào cũng có!", "Ăn mặc như một hiệp sĩ nào!",
               "Năm nay tóc xanh đang là mốt đấy!"}},
    {.pool = "talk",
     .lines = {"Hôm nay trời đẹp quá!", "Nghe đồn có boss thế giới vừa xuất hiện...",
               "Có ai thấy con gà của tui đâu không?", "Lớn lên mình sẽ làm hiệp sĩ!",
               "Nghe nói rương báu ngoài kia toàn đồ quý."}},
    {.pool = "night",
     .lines = {"Trời tối rồi, quái vật hung dữ hơn đấy...", "Đèn trong làng thắp cả rồi.",
               "Đêm nay sao sáng quá."}},
}};

bool NpcDB::has(std::string_view id) {
    for (const auto& n : DATA)
        if (n.id == id) return true;
    // No fallback applies here, so this is the way to tell an unknown id from a real one; get_data
    // returns a row for both.
    return false;
}

// Finds the row and the fallback in one pass. The reference points into the constant table, so it
// stays valid while the program runs.
const NpcRecord& NpcDB::get_data(std::string_view id) {
    // Starting from the first row keeps the pointer valid even if no row carries FALLBACK_ID.
    const NpcRecord* fallback = &DATA[0];
    for (const auto& n : DATA) {
        if (n.id == id) return n;
        // Only remembered, not returned, because the wanted id may still follow: villager_b stands
        // after the fallback row.
        if (n.id == FALLBACK_ID) fallback = &n;
    }
    return *fallback;
}

// The span looks into the vector of the pool and copies nothing; BARKS is constant, so it does not
// go stale.
std::span<const std::string_view> NpcDB::barks(std::string_view pool) {
    for (const auto& p : BARKS)
        if (p.pool == pool) return p.lines;
    return {};
}

std::string_view NpcDB::pool_for_role(std::string_view role) {
    // A pool that exists but has no lines counts as missing too. A role with a pool comes back as
    // the caller's own view, so the result lives no longer than the text passed in. For example
    // "guild" stays "guild", while "smith", an id and not a role, gives "talk".
    return barks(role).empty() ? FALLBACK_POOL : role;
}

bool NpcDB::is_night_hour(double hour) {
    // The night wraps past midnight, hence the or: 20.0 and 4.9 are night, 5.0 and 19.9 are day.
    // The hour is not reduced to one day, so 30.0 would count as night although it is 6 in the
    // morning.
    return hour < 5.0 || hour >= 20.0;
}

std::string_view NpcDB::choose_bark(std::string_view role, double hour, engine::Rng& rng) {
    std::string_view pool = pool_for_role(role);
    if (is_night_hour(hour) && rng.randf() < NIGHT_BARK_CHANCE) pool = NIGHT_POOL;
    std::span<const std::string_view> lines = barks(pool);
    // The check keeps pick from being called on an empty span; the caller gets an empty remark
    // instead.
    return lines.empty() ? std::string_view{} : rng.pick(lines);
}

}  // namespace lomavia
