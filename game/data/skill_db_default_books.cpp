#include "game/data/skill_db.hpp"

// The books of the classes' default schools.
// Kept as plain data; the skill table test checks the counts, bounds and
// patterns that run through the books.

namespace lomavia {

namespace {
using T = SkillType;
using E = Element;
using P = ProjectileKind;
}  // namespace

// clang-format off
const std::array<SkillBook, 9> SkillDB::DEFAULT_BOOKS = {{
    {.key = "warrior", .class_id = "warrior", .school = "blade", .rows = {{
        {.name = "Toàn Phong Trảm", .type = T::spin, .cooldown = 4.0, .mp = 25.0, .power = 1.6, .icon = "Cut", .radius = 30.0, .knockback = 120.0},
        {.name = "Đột Kích", .type = T::dash_strike, .cooldown = 6.0, .mp = 30.0, .power = 2.0, .icon = "AttackUpgrade", .knockback = 160.0, .distance = 90.0},
        {.name = "Liệt Địa", .type = T::nova, .cooldown = 12.0, .mp = 50.0, .power = 3.2, .icon = "RockSpike", .radius = 48.0, .knockback = 220.0, .stun = 1.2},
        {.name = "Phá Thiên Kích", .type = T::projectile, .cooldown = 5.0, .mp = 40.0, .power = 2.6, .icon = "Cut", .color = Rgba{1.0f, 0.5f, 0.4f}, .speed = 320.0, .pierce = true},
        {.name = "Huyết Chiến Ý", .type = T::guard, .cooldown = 16.0, .mp = 45.0, .icon = "Upgrade", .duration = 6.0, .reduction = 25.0, .shield = 0.12},
        {.name = "Bạo Phong Trảm", .type = T::spin, .cooldown = 7.0, .mp = 55.0, .power = 2.9, .icon = "Cut", .radius = 40.0, .knockback = 170.0},
        {.name = "Thiên Lôi Trảm", .type = T::rain, .cooldown = 9.0, .mp = 65.0, .power = 1.9, .icon = "Explosion", .color = Rgba{0.75f, 0.85f, 1.0f}, .element = E::lightning, .radius = 38.0, .delay = 0.4, .ticks = 3, .interval = 0.25},
        {.name = "Tuyệt Ảnh Kích", .type = T::dash_strike, .cooldown = 8.0, .mp = 60.0, .power = 3.6, .icon = "AttackUpgrade", .knockback = 180.0, .stun = 0.6, .distance = 130.0},
        {.name = "Chấn Sơn Quyền", .type = T::nova, .cooldown = 13.0, .mp = 80.0, .power = 4.4, .icon = "RockSpike", .radius = 56.0, .knockback = 240.0, .stun = 1.5},
        {.name = "Kiếm Khí Tung Hoành", .type = T::projectile, .cooldown = 9.0, .mp = 85.0, .power = 1.9, .icon = "Cut", .color = Rgba{1.0f, 0.7f, 0.5f}, .pierce = true, .count = 7, .spread = 70.0},
        {.name = "Bá Vương Trảm", .type = T::spin, .cooldown = 16.0, .mp = 110.0, .power = 6.0, .icon = "AttackUpgrade", .radius = 60.0, .knockback = 260.0, .stun = 1.0},
        {.name = "Thiên Địa Diệt", .type = T::rain, .cooldown = 22.0, .mp = 140.0, .power = 3.4, .icon = "Explosion", .color = Rgba{1.0f, 0.45f, 0.35f}, .radius = 70.0, .delay = 0.6, .ticks = 6, .interval = 0.3},
    }}},
    {.key = "archer", .class_id = "archer", .school = "bow", .rows = {{
        {.name = "Tam Liên Tiễn", .type = T::projectile, .cooldown = 3.0, .mp = 25.0, .power = 1.0, .icon = "item_Arrow", .count = 5, .spread = 40.0},
        {.name = "Xuyên Tâm Tiễn", .type = T::projectile, .cooldown = 5.0, .mp = 35.0, .power = 2.6, .icon = "Vision", .color = Rgba{0.6f, 1.0f, 0.9f}, .speed = 440.0, .pierce = true},
        {.name = "Mưa Tên", .type = T::rain, .cooldown = 10.0, .mp = 60.0, .power = 0.8, .icon = "Rain", .radius = 40.0, .delay = 0.4, .ticks = 6, .interval = 0.25},
        {.name = "Bạo Liệt Tiễn", .type = T::projectile, .cooldown = 5.0, .mp = 40.0, .power = 2.4, .icon = "Fireball", .color = Rgba{1.0f, 0.55f, 0.25f}, .element = E::fire, .explode = 30.0},
        {.name = "Phong Ảnh Bộ", .type = T::dash_strike, .cooldown = 6.0, .mp = 35.0, .power = 1.8, .icon = "Vision", .knockback = 120.0, .distance = 100.0},
        {.name = "Hàn Băng Tiễn", .type = T::projectile, .cooldown = 6.0, .mp = 50.0, .power = 2.0, .icon = "BookIce", .color = Rgba{0.6f, 0.85f, 1.0f}, .element = E::ice, .slow = 2.0, .count = 3, .spread = 20.0},
        {.name = "Lôi Đình Tiễn", .type = T::projectile, .cooldown = 7.0, .mp = 60.0, .power = 3.8, .icon = "OrbLight", .color = Rgba{0.8f, 0.85f, 1.0f}, .element = E::lightning, .speed = 480.0, .pierce = true},
        {.name = "Phong Thuẫn", .type = T::guard, .cooldown = 16.0, .mp = 50.0, .icon = "DefenseUpgrade", .duration = 6.0, .reduction = 20.0, .shield = 0.14},
        {.name = "Tán Hoa Tiễn", .type = T::projectile, .cooldown = 9.0, .mp = 80.0, .power = 1.6, .icon = "item_Arrow", .count = 9, .spread = 90.0},
        {.name = "Thiên La Tiễn Trận", .type = T::rain, .cooldown = 13.0, .mp = 95.0, .power = 1.2, .icon = "Rain", .radius = 56.0, .delay = 0.4, .ticks = 10, .interval = 0.2},
        {.name = "Phá Không Tiễn", .type = T::projectile, .cooldown = 15.0, .mp = 110.0, .power = 6.5, .icon = "Vision", .color = Rgba{1.0f, 0.9f, 0.5f}, .speed = 520.0, .pierce = true, .explode = 40.0},
        {.name = "Vạn Điểu Triều Phượng", .type = T::rain, .cooldown = 22.0, .mp = 140.0, .power = 1.5, .icon = "Rain", .color = Rgba{1.0f, 0.6f, 0.3f}, .element = E::fire, .radius = 80.0, .delay = 0.3, .ticks = 14, .interval = 0.15},
    }}},
    {.key = "mage", .class_id = "mage", .school = "fire", .rows = {{
        {.name = "Hỏa Cầu", .type = T::projectile, .cooldown = 3.0, .mp = 45.0, .power = 2.2, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .explode = 28.0},
        {.name = "Liệt Diễm Hoàn", .type = T::nova, .cooldown = 8.0, .mp = 60.0, .power = 1.6, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .radius = 50.0, .knockback = 60.0},
        {.name = "Thiên Thạch", .type = T::rain, .cooldown = 12.0, .mp = 100.0, .power = 5.0, .icon = "Explosion", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .radius = 52.0, .delay = 0.9, .ticks = 1, .interval = 0.1},
        {.name = "Hỏa Xà Tam Liên", .type = T::projectile, .cooldown = 5.0, .mp = 60.0, .power = 1.8, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .count = 3, .spread = 30.0},
        {.name = "Viêm Thuẫn", .type = T::guard, .cooldown = 16.0, .mp = 80.0, .icon = "DefenseUpgrade", .duration = 6.0, .reduction = 30.0, .shield = 0.2},
        {.name = "Hỏa Vũ", .type = T::rain, .cooldown = 10.0, .mp = 95.0, .power = 1.4, .icon = "Explosion", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .radius = 48.0, .delay = 0.5, .ticks = 5, .interval = 0.3},
        {.name = "Hỏa Long Quyển", .type = T::spin, .cooldown = 8.0, .mp = 90.0, .power = 3.0, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .radius = 44.0, .knockback = 140.0, .fx = "dragon"},
        {.name = "Diễm Ảnh Bộ", .type = T::dash_strike, .cooldown = 7.0, .mp = 70.0, .power = 2.4, .icon = "Vision", .element = E::fire, .knockback = 120.0, .distance = 110.0},
        {.name = "Bạo Viêm Thuật", .type = T::nova, .cooldown = 13.0, .mp = 130.0, .power = 4.6, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .radius = 60.0, .knockback = 120.0, .stun = 1.0},
        {.name = "Phượng Hoàng Hỏa", .type = T::projectile, .cooldown = 11.0, .mp = 140.0, .power = 5.4, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .speed = 180.0, .explode = 46.0},
        {.name = "Liệt Nhật Phần Thiên", .type = T::nova, .cooldown = 17.0, .mp = 170.0, .power = 5.0, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .radius = 72.0, .knockback = 80.0},
        {.name = "Diệt Thế Hỏa Vũ", .type = T::rain, .cooldown = 24.0, .mp = 220.0, .power = 6.5, .icon = "Explosion", .color = Rgba{1.0f, 0.5f, 0.2f}, .element = E::fire, .radius = 76.0, .delay = 0.7, .ticks = 4, .interval = 0.35},
    }}},
    {.key = "tank", .class_id = "tank", .school = "bulwark", .rows = {{
        {.name = "Khiên Chấn", .type = T::nova, .cooldown = 6.0, .mp = 25.0, .power = 1.3, .icon = "item_Guard", .radius = 36.0, .knockback = 200.0, .stun = 1.5},
        {.name = "Xung Phong", .type = T::dash_strike, .cooldown = 7.0, .mp = 25.0, .power = 1.5, .icon = "Counter", .knockback = 140.0, .stun = 0.8, .distance = 80.0},
        {.name = "Hộ Thể", .type = T::guard, .cooldown = 15.0, .mp = 45.0, .icon = "DefenseUpgrade", .duration = 6.0, .reduction = 40.0, .shield = 0.15},
        {.name = "Thiết Sơn Kháo", .type = T::dash_strike, .cooldown = 7.0, .mp = 35.0, .power = 2.1, .icon = "Counter", .knockback = 200.0, .stun = 1.2, .distance = 70.0},
        {.name = "Chấn Địa Chùy", .type = T::nova, .cooldown = 8.0, .mp = 45.0, .power = 2.3, .icon = "RockSpike", .radius = 46.0, .knockback = 180.0, .stun = 1.0},
        {.name = "Thánh Quang Thuẫn", .type = T::guard, .cooldown = 18.0, .mp = 60.0, .icon = "Heal", .duration = 7.0, .reduction = 50.0, .shield = 0.25},
        {.name = "Phi Thuẫn", .type = T::projectile, .cooldown = 6.0, .mp = 45.0, .power = 2.6, .icon = "item_Guard", .color = Rgba{0.85f, 0.85f, 0.95f}, .speed = 300.0, .pierce = true},
        {.name = "Toàn Thuẫn Phong Bạo", .type = T::spin, .cooldown = 9.0, .mp = 60.0, .power = 3.2, .icon = "item_Guard", .radius = 48.0, .knockback = 220.0},
        {.name = "Thánh Quang Phán Xét", .type = T::rain, .cooldown = 12.0, .mp = 75.0, .power = 2.8, .icon = "OrbLight", .color = Rgba{1.0f, 0.95f, 0.6f}, .element = E::light, .radius = 50.0, .delay = 0.6, .ticks = 3, .interval = 0.3},
        {.name = "Bất Hoại Kim Thân", .type = T::guard, .cooldown = 22.0, .mp = 90.0, .icon = "DefenseUpgrade", .duration = 8.0, .reduction = 60.0, .shield = 0.35},
        {.name = "Thiên Băng Địa Liệt", .type = T::nova, .cooldown = 16.0, .mp = 100.0, .power = 5.2, .icon = "RockSpike", .radius = 76.0, .knockback = 280.0, .stun = 2.0},
        {.name = "Thần Thuẫn Thiên Phạt", .type = T::rain, .cooldown = 22.0, .mp = 120.0, .power = 3.6, .icon = "Explosion", .color = Rgba{1.0f, 0.95f, 0.6f}, .element = E::light, .radius = 72.0, .delay = 0.6, .ticks = 6, .interval = 0.3},
    }}},
    {.key = "demon_archer", .class_id = "demon_archer", .school = "demon", .rows = {{
        {.name = "Ma Ảnh Tiễn", .type = T::projectile, .cooldown = 3.0, .mp = 28.0, .power = 1.1, .icon = "item_Arrow", .color = Rgba{0.75f, 0.3f, 1.0f}, .element = E::dark, .count = 5, .spread = 36.0},
        {.name = "Phệ Hồn Tiễn", .type = T::projectile, .cooldown = 5.0, .mp = 38.0, .power = 2.9, .icon = "Vision", .color = Rgba{0.6f, 0.2f, 0.9f}, .element = E::dark, .speed = 460.0, .pierce = true},
        {.name = "Huyết Vũ Ma Tiễn", .type = T::rain, .cooldown = 10.0, .mp = 62.0, .power = 0.95, .icon = "Rain", .color = Rgba{0.8f, 0.2f, 0.5f}, .element = E::dark, .radius = 42.0, .delay = 0.4, .ticks = 7, .interval = 0.22},
        {.name = "Ma Viêm Bạo Tiễn", .type = T::projectile, .cooldown = 5.0, .mp = 42.0, .power = 2.6, .icon = "Fireball", .color = Rgba{0.9f, 0.3f, 0.9f}, .element = E::fire, .explode = 34.0},
        {.name = "U Linh Bộ", .type = T::dash_strike, .cooldown = 6.0, .mp = 36.0, .power = 2.0, .icon = "Vision", .element = E::dark, .knockback = 120.0, .distance = 110.0},
        {.name = "Ma Khế Hộ Thể", .type = T::guard, .cooldown = 16.0, .mp = 50.0, .icon = "DefenseUpgrade", .duration = 6.0, .reduction = 22.0, .shield = 0.16},
        {.name = "Xích Ma Liên Tiễn", .type = T::projectile, .cooldown = 7.0, .mp = 64.0, .power = 2.2, .icon = "item_Arrow", .color = Rgba{0.7f, 0.25f, 1.0f}, .element = E::dark, .slow = 2.0, .pierce = true, .count = 3, .spread = 18.0},
        {.name = "Ma Nhãn Truy Hồn", .type = T::projectile, .cooldown = 8.0, .mp = 70.0, .power = 4.2, .icon = "Vision", .color = Rgba{0.9f, 0.2f, 0.6f}, .element = E::dark, .speed = 500.0, .pierce = true, .explode = 30.0},
        {.name = "Vạn Ma Tán Tiễn", .type = T::projectile, .cooldown = 9.0, .mp = 82.0, .power = 1.8, .icon = "item_Arrow", .color = Rgba{0.75f, 0.3f, 1.0f}, .element = E::dark, .count = 11, .spread = 100.0},
        {.name = "Địa Ngục Tiễn Trận", .type = T::rain, .cooldown = 13.0, .mp = 98.0, .power = 1.35, .icon = "Rain", .color = Rgba{0.6f, 0.15f, 0.8f}, .element = E::dark, .radius = 60.0, .delay = 0.4, .ticks = 11, .interval = 0.18},
        {.name = "Diệt Hồn Ma Tiễn", .type = T::projectile, .cooldown = 15.0, .mp = 115.0, .power = 7.2, .icon = "Vision", .color = Rgba{1.0f, 0.3f, 0.8f}, .element = E::dark, .speed = 540.0, .pierce = true, .explode = 46.0},
        {.name = "Ma Thần Hàng Lâm", .type = T::rain, .cooldown = 22.0, .mp = 145.0, .power = 1.7, .icon = "Rain", .color = Rgba{0.75f, 0.25f, 1.0f}, .element = E::dark, .radius = 84.0, .delay = 0.3, .ticks = 15, .interval = 0.14},
    }}},
    {.key = "blood_reaver", .class_id = "blood_reaver", .school = "blood", .rows = {{
        {.name = "Huyết Trảm", .type = T::spin, .cooldown = 4.0, .mp = 24.0, .power = 1.7, .icon = "Cut", .color = Rgba{0.9f, 0.1f, 0.15f}, .radius = 32.0, .knockback = 110.0},
        {.name = "Huyết Ảnh Đột", .type = T::dash_strike, .cooldown = 6.0, .mp = 30.0, .power = 2.2, .icon = "AttackUpgrade", .knockback = 150.0, .distance = 100.0},
        {.name = "Huyết Khí Ba", .type = T::projectile, .cooldown = 5.0, .mp = 38.0, .power = 2.7, .icon = "Cut", .color = Rgba{0.95f, 0.15f, 0.2f}, .speed = 330.0, .pierce = true},
        {.name = "Phệ Huyết Thể", .type = T::guard, .cooldown = 16.0, .mp = 40.0, .icon = "Heal", .duration = 6.0, .reduction = 20.0, .shield = 0.14},
        {.name = "Huyết Liên Hoa", .type = T::nova, .cooldown = 10.0, .mp = 52.0, .power = 3.4, .icon = "RockSpike", .color = Rgba{0.9f, 0.1f, 0.2f}, .radius = 50.0, .knockback = 200.0, .stun = 0.8},
        {.name = "Tu La Bạo Trảm", .type = T::spin, .cooldown = 7.0, .mp = 56.0, .power = 3.1, .icon = "Cut", .color = Rgba{0.85f, 0.05f, 0.1f}, .radius = 42.0, .knockback = 170.0},
        {.name = "Huyết Nguyệt Trảm", .type = T::projectile, .cooldown = 8.0, .mp = 66.0, .power = 2.0, .icon = "Cut", .color = Rgba{1.0f, 0.25f, 0.3f}, .pierce = true, .count = 5, .spread = 60.0},
        {.name = "Thiên Ảnh Huyết Sát", .type = T::dash_strike, .cooldown = 8.0, .mp = 62.0, .power = 3.9, .icon = "AttackUpgrade", .knockback = 180.0, .stun = 0.6, .distance = 140.0},
        {.name = "Huyết Hải Dâng Trào", .type = T::rain, .cooldown = 11.0, .mp = 82.0, .power = 2.2, .icon = "Explosion", .color = Rgba{0.9f, 0.1f, 0.15f}, .radius = 52.0, .delay = 0.4, .ticks = 4, .interval = 0.25},
        {.name = "Bất Tử Huyết Thân", .type = T::guard, .cooldown = 22.0, .mp = 90.0, .icon = "Heal", .duration = 8.0, .reduction = 45.0, .shield = 0.3},
        {.name = "Tu La Vương Trảm", .type = T::spin, .cooldown = 16.0, .mp = 112.0, .power = 6.4, .icon = "AttackUpgrade", .color = Rgba{0.9f, 0.05f, 0.1f}, .radius = 62.0, .knockback = 260.0, .stun = 1.0},
        {.name = "Huyết Tế Thiên Địa", .type = T::rain, .cooldown = 22.0, .mp = 142.0, .power = 3.6, .icon = "Explosion", .color = Rgba{0.95f, 0.1f, 0.15f}, .radius = 72.0, .delay = 0.6, .ticks = 6, .interval = 0.3},
    }}},
    {.key = "yin_yang", .class_id = "yin_yang", .school = "taiji", .rows = {{
        {.name = "Âm Dương Phù", .type = T::projectile, .cooldown = 3.0, .mp = 42.0, .power = 1.6, .icon = "OrbLight", .color = Rgba{1.0f, 1.0f, 0.9f}, .element = E::light, .count = 3, .spread = 24.0, .explode = 18.0},
        {.name = "Hắc Bạch Luân", .type = T::nova, .cooldown = 8.0, .mp = 58.0, .power = 1.6, .icon = "OrbWater", .element = E::dark, .radius = 50.0, .knockback = 80.0, .slow = 2.0},
        {.name = "Thái Cực Thiên Lôi", .type = T::rain, .cooldown = 11.0, .mp = 95.0, .power = 4.6, .icon = "Explosion", .color = Rgba{0.9f, 0.9f, 1.0f}, .element = E::lightning, .radius = 50.0, .delay = 0.8, .ticks = 1, .interval = 0.1},
        {.name = "Âm Hồn Châm", .type = T::projectile, .cooldown = 5.0, .mp = 58.0, .power = 1.7, .icon = "OrbWater", .color = Rgba{0.35f, 0.3f, 0.5f}, .element = E::dark, .count = 4, .spread = 36.0},
        {.name = "Dương Quang Hộ Thuẫn", .type = T::guard, .cooldown = 16.0, .mp = 80.0, .icon = "Heal", .duration = 6.0, .reduction = 30.0, .shield = 0.22},
        {.name = "Bát Quái Trận", .type = T::rain, .cooldown = 10.0, .mp = 96.0, .power = 1.5, .icon = "OrbLight", .color = Rgba{1.0f, 0.95f, 0.7f}, .element = E::light, .radius = 52.0, .slow = 1.5, .delay = 0.5, .ticks = 6, .interval = 0.28},
        {.name = "Song Long Âm Dương", .type = T::spin, .cooldown = 8.0, .mp = 92.0, .power = 3.1, .icon = "OrbLight", .color = Rgba{1.0f, 1.0f, 0.85f}, .element = E::light, .radius = 46.0, .knockback = 140.0, .fx = "dragon"},
        {.name = "Thuấn Ảnh Phù", .type = T::dash_strike, .cooldown = 7.0, .mp = 70.0, .power = 2.5, .icon = "OrbWater", .element = E::dark, .knockback = 120.0, .distance = 115.0},
        {.name = "Thái Cực Bạo", .type = T::nova, .cooldown = 13.0, .mp = 130.0, .power = 4.8, .icon = "OrbLight", .color = Rgba{1.0f, 1.0f, 0.9f}, .element = E::light, .radius = 62.0, .knockback = 120.0, .stun = 1.0},
        {.name = "U Minh Quỷ Môn", .type = T::projectile, .cooldown = 11.0, .mp = 140.0, .power = 5.6, .icon = "OrbWater", .color = Rgba{0.4f, 0.2f, 0.6f}, .element = E::dark, .speed = 180.0, .explode = 48.0},
        {.name = "Âm Dương Nghịch Chuyển", .type = T::nova, .cooldown = 17.0, .mp = 170.0, .power = 5.2, .icon = "OrbWater", .element = E::dark, .radius = 74.0, .knockback = 80.0, .slow = 3.5},
        {.name = "Vạn Tượng Thái Cực", .type = T::rain, .cooldown = 24.0, .mp = 220.0, .power = 6.8, .icon = "Explosion", .color = Rgba{1.0f, 1.0f, 0.85f}, .element = E::light, .radius = 78.0, .delay = 0.7, .ticks = 4, .interval = 0.35},
    }}},
    {.key = "dragon_knight", .class_id = "dragon_knight", .school = "dragon", .rows = {{
        {.name = "Long Trảo", .type = T::nova, .cooldown = 6.0, .mp = 26.0, .power = 1.5, .icon = "item_Guard", .element = E::fire, .radius = 38.0, .knockback = 200.0, .stun = 1.2},
        {.name = "Long Xung", .type = T::dash_strike, .cooldown = 7.0, .mp = 28.0, .power = 1.8, .icon = "Counter", .element = E::fire, .knockback = 160.0, .stun = 0.8, .distance = 90.0},
        {.name = "Long Lân Giáp", .type = T::guard, .cooldown = 15.0, .mp = 45.0, .icon = "DefenseUpgrade", .duration = 6.0, .reduction = 42.0, .shield = 0.16},
        {.name = "Long Tức", .type = T::projectile, .cooldown = 6.0, .mp = 42.0, .power = 1.4, .icon = "Fireball", .color = Rgba{1.0f, 0.5f, 0.15f}, .element = E::fire, .count = 5, .spread = 40.0},
        {.name = "Long Vĩ Tảo", .type = T::spin, .cooldown = 8.0, .mp = 48.0, .power = 2.6, .icon = "item_Guard", .color = Rgba{1.0f, 0.55f, 0.2f}, .element = E::fire, .radius = 48.0, .knockback = 210.0, .fx = "dragon"},
        {.name = "Long Hỏa Thuẫn", .type = T::guard, .cooldown = 18.0, .mp = 62.0, .icon = "Heal", .duration = 7.0, .reduction = 52.0, .shield = 0.27},
        {.name = "Phi Long Thuẫn", .type = T::projectile, .cooldown = 6.0, .mp = 46.0, .power = 2.8, .icon = "item_Guard", .color = Rgba{1.0f, 0.6f, 0.2f}, .element = E::fire, .speed = 310.0, .pierce = true, .explode = 26.0},
        {.name = "Long Chấn Địa", .type = T::nova, .cooldown = 9.0, .mp = 58.0, .power = 3.0, .icon = "RockSpike", .element = E::fire, .radius = 54.0, .knockback = 200.0, .stun = 1.2},
        {.name = "Hỏa Long Giáng", .type = T::rain, .cooldown = 12.0, .mp = 76.0, .power = 3.0, .icon = "Explosion", .color = Rgba{1.0f, 0.45f, 0.15f}, .element = E::fire, .radius = 52.0, .delay = 0.6, .ticks = 3, .interval = 0.3},
        {.name = "Thương Long Kim Thân", .type = T::guard, .cooldown = 22.0, .mp = 92.0, .icon = "DefenseUpgrade", .duration = 8.0, .reduction = 62.0, .shield = 0.38},
        {.name = "Long Nộ Thiên Băng", .type = T::nova, .cooldown = 16.0, .mp = 102.0, .power = 5.5, .icon = "RockSpike", .element = E::fire, .radius = 78.0, .knockback = 290.0, .stun = 2.0},
        {.name = "Vạn Long Phần Thiên", .type = T::rain, .cooldown = 22.0, .mp = 122.0, .power = 3.9, .icon = "Explosion", .color = Rgba{1.0f, 0.5f, 0.15f}, .element = E::fire, .radius = 76.0, .delay = 0.6, .ticks = 6, .interval = 0.3},
    }}},
    {.key = "fallen_god", .class_id = "fallen_god", .school = "fallen", .rows = {{
        {.name = "Trọng Lực Kích", .type = T::projectile, .cooldown = 3.0, .mp = 40.0, .power = 2.4, .icon = "OrbWater", .color = Rgba{0.55f, 0.35f, 1.0f}, .element = E::dark, .slow = 1.5, .explode = 30.0},
        {.name = "Viêm Tinh Bộc Phát", .type = T::nova, .cooldown = 7.0, .mp = 55.0, .power = 2.4, .icon = "Fireball", .color = Rgba{1.0f, 0.65f, 0.25f}, .element = E::fire, .radius = 52.0, .knockback = 160.0},
        {.name = "Vô Thanh Bộ", .type = T::dash_strike, .cooldown = 6.0, .mp = 45.0, .power = 2.6, .icon = "Vision", .dmg = DamageType::true_damage, .knockback = 100.0, .stun = 0.8, .distance = 120.0},
        {.name = "Cộng Hưởng Kích", .type = T::projectile, .cooldown = 5.0, .mp = 60.0, .power = 1.9, .icon = "OrbLight", .color = Rgba{0.6f, 1.0f, 0.9f}, .element = E::lightning, .pierce = true, .count = 5, .spread = 50.0},
        {.name = "Thiết Giáp Tái Sinh", .type = T::guard, .cooldown = 16.0, .mp = 80.0, .icon = "DefenseUpgrade", .duration = 7.0, .reduction = 40.0, .shield = 0.25},
        {.name = "Trọng Áp", .type = T::nova, .cooldown = 10.0, .mp = 90.0, .power = 3.6, .icon = "RockSpike", .color = Rgba{0.5f, 0.3f, 0.9f}, .element = E::dark, .radius = 60.0, .knockback = -120.0, .stun = 1.5},
        {.name = "Thiên Hỏa Vũ", .type = T::rain, .cooldown = 10.0, .mp = 100.0, .power = 1.8, .icon = "Explosion", .color = Rgba{1.0f, 0.6f, 0.2f}, .element = E::fire, .radius = 56.0, .delay = 0.5, .ticks = 6, .interval = 0.25},
        {.name = "Vô Thanh Lĩnh Vực", .type = T::nova, .cooldown = 13.0, .mp = 120.0, .power = 3.8, .icon = "OrbLight", .color = Rgba{0.8f, 0.85f, 1.0f}, .dmg = DamageType::true_damage, .radius = 70.0, .knockback = 40.0, .slow = 4.0},
        {.name = "Hợp Xướng Thiên Quân", .type = T::spin, .cooldown = 9.0, .mp = 110.0, .power = 3.6, .icon = "OrbLight", .color = Rgba{0.6f, 1.0f, 0.9f}, .element = E::lightning, .radius = 56.0, .knockback = 180.0},
        {.name = "Hố Đen Nhân Tạo", .type = T::projectile, .cooldown = 12.0, .mp = 150.0, .power = 6.0, .icon = "OrbWater", .color = Rgba{0.35f, 0.15f, 0.6f}, .element = E::dark, .slow = 3.0, .speed = 150.0, .explode = 56.0},
        {.name = "Hằng Tinh Sụp Đổ", .type = T::rain, .cooldown = 18.0, .mp = 180.0, .power = 7.5, .icon = "Explosion", .color = Rgba{1.0f, 0.75f, 0.3f}, .element = E::fire, .radius = 70.0, .delay = 0.9, .ticks = 1, .interval = 0.1},
        {.name = "Trọng Uyên Táng Tinh", .type = T::rain, .cooldown = 24.0, .mp = 230.0, .power = 4.0, .icon = "Explosion", .color = Rgba{0.6f, 0.4f, 1.0f}, .element = E::dark, .dmg = DamageType::true_damage, .radius = 86.0, .delay = 0.7, .ticks = 6, .interval = 0.3},
    }}},
}};
// clang-format on

}  // namespace lomavia
