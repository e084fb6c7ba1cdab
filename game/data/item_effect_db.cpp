/*
 * Defines the special lines and rarity signatures of equipment, fills an item's special lines, and
 * works out their strength for tooltips and for the worn gear as a whole. Strength starts from a
 * table value, grows with rarity and roll quality, and is amplified by how many pieces of the same
 * rarity are worn. The tooltip path describes one item with a piece count supplied by the caller,
 * while the totals path counts the pieces itself. Caps apply only in the totals, after the
 * contributions of the worn items are summed.
 */
#include "game/data/item_effect_db.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/item_db.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

// v is the strength at scale 1 and quality 1, and cap limits the sum over worn items. fmt is a
// format string that receives one floating-point value, so a literal percent sign has to be
// doubled. Row order fixes the order of special_totals.
const std::array<SpecialRecord, 11> ItemEffectDB::SPECIALS = {{
    {.id = "thunder",
     .name = "Lôi Kích",
     .v = 4,
     .cap = 45,
     .color = {0.55f, 0.8f, 1.0f},
     .fmt = "%.1f%% khi đánh trúng: sét đánh xuống mục tiêu (160%% sát thương)"},
    {.id = "flame",
     .name = "Liệt Diễm",
     .v = 4,
     .cap = 45,
     .color = {1.0f, 0.5f, 0.2f},
     .fmt = "%.1f%% khi đánh trúng: nổ lửa quanh mục tiêu (100%% sát thương diện rộng)"},
    {.id = "frost",
     .name = "Hàn Băng",
     .v = 3,
     .cap = 35,
     .color = {0.6f, 0.9f, 1.0f},
     .fmt = "%.1f%% khi đánh trúng: đóng băng mục tiêu 1 giây"},
    {.id = "echo",
     .name = "Song Kích",
     .v = 4,
     .cap = 45,
     .color = {0.9f, 0.9f, 1.0f},
     .fmt = "%.1f%% đánh thêm một đòn 60%% sát thương"},
    {.id = "execute",
     .name = "Đoạt Mệnh",
     .v = 6,
     .cap = 120,
     .color = {0.85f, 0.2f, 0.3f},
     .fmt = "+%.0f%% sát thương lên kẻ địch dưới 30%% HP"},
    {.id = "giant",
     .name = "Đồ Long",
     .v = 6,
     .cap = 120,
     .color = {1.0f, 0.75f, 0.3f},
     .fmt = "+%.0f%% sát thương lên boss"},
    {.id = "vamp",
     .name = "Huyết Ẩm",
     .v = 0.5,
     .cap = 6,
     .color = {1.0f, 0.3f, 0.35f},
     .fmt = "Chí mạng hồi %.1f%% HP tối đa"},
    {.id = "soul",
     .name = "Thu Hồn",
     .v = 1.2,
     .cap = 15,
     .color = {0.7f, 0.5f, 1.0f},
     .fmt = "Hạ quái hồi %.1f%% HP và MP tối đa"},
    {.id = "haste",
     .name = "Tật Phong",
     .v = 0.25,
     .cap = 3,
     .color = {0.5f, 1.0f, 0.7f},
     .fmt = "Hạ quái giảm %.2f giây hồi chiêu mọi kỹ năng"},
    {.id = "thorns",
     .name = "Phản Chấn",
     .v = 12,
     .cap = 300,
     .color = {0.9f, 0.7f, 0.4f},
     .fmt = "Phản %.0f%% sát thương nhận vào lên kẻ tấn công"},
    {.id = "guard",
     .name = "Hộ Thể",
     .v = 4,
     .cap = 40,
     .color = {1.0f, 0.95f, 0.6f},
     .fmt = "Bị đánh: nhận khiên %.1f%% HP tối đa (hồi 8 giây)"},
}};

// Rows must run in rarity order without gaps, because signature() finds them by index. text is
// inserted as an argument and not used as a format, so its percent signs stay single. cd is in
// seconds; power 1.4 is shown as 140%.
const std::array<SignatureRecord, 9> ItemEffectDB::SIGNATURES = {{
    {.rarity = 3,
     .name = "U Minh Quỷ Hỏa",
     .cd = 4,
     .power = 1.4,
     .text = "Đòn đánh gọi Quỷ Hỏa U Minh bay xuyên tới 3 kẻ địch"},
    {.rarity = 4,
     .name = "Phượng Hoàng Niết Bàn",
     .cd = 120,
     .power = 2.5,
     .text = "Khi gục ngã: hồi sinh với 40% HP, nổ lửa phượng hoàng quanh mình"},
    {.rarity = 5,
     .name = "Huyết Long Phệ",
     .cd = 6,
     .power = 1.2,
     .text = "Đòn đánh gọi Huyết Long cuộn quanh mục tiêu, cắn liên hồi"},
    {.rarity = 6,
     .name = "Thánh Quang Phán Xét",
     .cd = 7,
     .power = 2.6,
     .text = "Cột thánh quang giáng xuống tối đa 4 kẻ địch gần nhất"},
    {.rarity = 7,
     .name = "Tinh Hà Lưu Tinh",
     .cd = 3,
     .power = 1.5,
     .text = "Chí mạng gọi mưa sao băng xuống quanh mục tiêu"},
    {.rarity = 8,
     .name = "Hỗn Độn Hư Không",
     .cd = 10,
     .power = 0.6,
     .text = "Mở hố hư không hút kẻ địch vào giữa và nghiền nát"},
    {.rarity = 9,
     .name = "Khởi Nguyên Hồi Tố",
     .cd = 15,
     .power = 3.0,
     .text = "HP dưới 50%: đảo ngược thời gian, hồi 25% HP, giảm hồi chiêu và nổ sóng khởi nguyên"},
    {.rarity = 10,
     .name = "Chí Tôn Bá Thể",
     .cd = 9,
     .power = 6.0,
     .text = "Bàn tay Chí Tôn giáng xuống đè bẹp kẻ địch; HP trên 50% thì +15% sát thương"},
    {.rarity = 11,
     .name = "Vô Song Chiến Hồn",
     .cd = 7,
     .power = 2.0,
     .text = "Chân Long Vô Song cuộn quanh bạn, quét sạch xung quanh; "
             "mỗi quái hạ được +1% sát thương (tối đa 30%)"},
}};

const SpecialRecord* ItemEffectDB::special(std::string_view id) {
    return find_row(SPECIALS, id);
}

// Returns null outside the rarities that have a signature; callers that pass an unchecked rarity
// must test for it.
const SignatureRecord* ItemEffectDB::signature(int rarity) {
    if (rarity < MIN_RARITY || rarity > ItemDB::MAX_RARITY) return nullptr;
    return &SIGNATURES[static_cast<size_t>(rarity - MIN_RARITY)];
}

Rgba ItemEffectDB::signature_color(int rarity) {
    return ItemDB::rarity_record(rarity).color;
}

// Adds 0.35 per rarity above 3: rarity 5 scales by 1.7 and rarity 11 by 3.8.
double ItemEffectDB::rarity_scale(int rarity) {
    return rarity < MIN_RARITY ? 1.0 : 1.0 + 0.35 * (rarity - 3);
}

int ItemEffectDB::special_count(int rarity) {
    if (rarity < 0 || rarity > ItemDB::MAX_RARITY) return 0;
    return SPECIAL_COUNT[static_cast<size_t>(rarity)];
}

// For thunder at rarity 5 with quality 1.1 this is 4 × 1.7 × 1.1 = 7.48. An unknown id gives 0.
// Neither amplification nor the cap is included.
double ItemEffectDB::special_value(std::string_view id, int rarity, double quality) {
    const SpecialRecord* s = special(id);
    return s ? s->v * rarity_scale(rarity) * quality : 0.0;
}

double ItemEffectDB::amplify(int pieces) {
    double factor = 1.0;
    // The last step reached wins, so AMP_STEPS has to be in ascending order of pieces; factors
    // replace each other and do not multiply.
    for (const auto& [from, f] : AMP_STEPS)
        if (pieces >= from) factor = f;
    return factor;
}

// Each piece beyond the first adds 12% before amplification: five pieces of rarity 4 give 2.5 ×
// 1.48 = 3.7, then the amplify factor.
double ItemEffectDB::signature_power(int rarity, int pieces) {
    const SignatureRecord* sig = signature(rarity);
    if (!sig || pieces <= 0) return 0.0;
    return sig->power * (1.0 + 0.12 * (pieces - 1)) * amplify(pieces);
}

double ItemEffectDB::signature_cooldown(int rarity, int pieces) {
    const SignatureRecord* sig = signature(rarity);
    if (!sig) return 0.0;
    // The full set is tested first, as the test for 8 pieces would otherwise catch it. A cooldown
    // of 120 becomes 96 at 8 pieces and 72 with the full set.
    if (pieces >= FULL_SET) return sig->cd * 0.6;
    if (pieces >= 8) return sig->cd * 0.8;
    return sig->cd;
}

// Brings the special lines to the count for the item's rarity. Valid lines survive in order with
// their quality, then random unused ids fill the rest. With three wanted, thunder, thunder, frost
// keeps thunder and frost and draws one more. Lines beyond the count are dropped.
void ItemEffectDB::ensure_specials(ItemRecord& item) {
    const size_t want = static_cast<size_t>(special_count(item.rarity));
    std::vector<SpecialLine> lines;
    std::unordered_set<std::string> taken;
    for (const SpecialLine& line : item.specials) {
        if (lines.size() >= want) break;
        // A known id stays once; a repeat of a kept id is dropped so lines stay distinct.
        if (!special(line.id) || taken.count(line.id)) continue;
        lines.push_back(line);
        taken.insert(line.id);
    }
    std::vector<std::string_view> ids;
    for (const SpecialRecord& s : SPECIALS) ids.push_back(s.id);
    engine::Rng& rng = engine::global_rng();
    // The shuffle runs even when no line is missing, so each call advances the global generator.
    rng.shuffle(ids);
    for (std::string_view id : ids) {
        // If more lines were wanted than there are ids, the loop simply ends with each id used
        // once.
        if (lines.size() >= want) break;
        if (taken.count(std::string(id))) continue;
        // Quality is rolled between 0.8 and 1.2 in steps of 0.01.
        lines.push_back({std::string(id), engine::snap(rng.randf_range(0.8, 1.2), 0.01)});
        taken.insert(std::string(id));
    }
    item.specials = std::move(lines);
}

std::string ItemEffectDB::describe_special(const SpecialLine& line, int rarity, double amplification) {
    const SpecialRecord* s = special(line.id);
    if (!s) return {};
    const double strength = special_value(line.id, rarity, line.q) * amplification;
    // The inner format runs first and its result goes in as an argument, so the percent signs it
    // printed are not parsed again.
    return engine::format("%s: %s", {s->name, engine::format(s->fmt, {strength})});
}

namespace {

// Moves each colour channel the share a of its distance to 1, so 0.2 with a = 0.35 becomes 0.48;
// alpha is kept.
Rgba toward_white(Rgba c, float a) {
    return {c.r + (1.0f - c.r) * a, c.g + (1.0f - c.g) * a, c.b + (1.0f - c.b) * a, c.a};
}

}  // namespace

std::vector<TooltipLine> ItemEffectDB::tooltip_lines(const ItemRecord& item, int pieces) {
    std::vector<TooltipLine> out;
    const int rarity = std::clamp(item.rarity, 0, ItemDB::MAX_RARITY);
    if (rarity < MIN_RARITY) return out;
    // Uses the real piece count, so an item with no worn pieces of its rarity gets no set factor
    // in the text.
    const double a = amplify(pieces);
    if (!item.specials.empty()) {
        std::string header = "◆ Dòng đặc biệt";
        if (a > 1.0) header += engine::format(" (set ×%.2f)", {a});
        out.push_back({header, {1.0f, 0.85f, 0.5f}});
        for (const SpecialLine& line : item.specials) {
            const SpecialRecord* s = special(line.id);
            if (!s) continue;
            out.push_back({"  " + describe_special(line, rarity, a), s->color});
        }
    }
    // The dereference relies on the clamp and the early return above, which leave only rarities
    // that have a signature.
    const SignatureRecord& sig = *signature(rarity);
    const Rgba sig_color = signature_color(rarity);
    // signature_power is 0 for no pieces; counting at least one lets an unworn item show the power
    // it would have alone.
    const int shown = std::max(pieces, 1);
    out.push_back(
        {engine::format("★ Độc quyền %s — %s", {ItemDB::rarity_record(rarity).name, sig.name}), sig_color});
    const double cd = signature_cooldown(rarity, shown);
    const std::string cd_text = cd > 0.0 ? engine::format("  •  hồi %.1f giây", {cd}) : std::string();
    const int64_t power = engine::round_to_int(signature_power(rarity, shown) * 100.0);
    out.push_back({engine::format("  %s. Sức mạnh %d%%%s", {sig.text, power, cd_text}),
                   toward_white(sig_color, 0.35f)});
    // These factors are literal text, not read from AMP_STEPS, so a change to the steps has to be
    // repeated here.
    out.push_back(
        {"Set 2/4/6/8 món: đặc biệt + độc quyền ×1,1 / ×1,25 / ×1,45 / ×1,7", {0.75f, 0.75f, 0.8f}});
    const bool full = pieces >= FULL_SET;
    out.push_back(
        {engine::format("%s %d món — KHUẾCH ĐẠI TỐI ĐA: chỉ số ×%.1f, đặc biệt + độc quyền ×2,2, hồi độc "
                        "quyền −40%%",
                        {full ? "✔" : "·", FULL_SET, FULL_SET_STAT_MULT}),
         full ? Rgba{1.0f, 0.9f, 0.4f} : Rgba{0.7f, 0.7f, 0.75f}});
    return out;
}

std::array<int, 12> ItemEffectDB::pieces_by_rarity(std::span<const ItemRecord> worn) {
    std::array<int, 12> pieces{};
    for (const ItemRecord& item : worn)
        ++pieces[static_cast<size_t>(std::clamp(item.rarity, 0, ItemDB::MAX_RARITY))];
    return pieces;
}

// Sums each special over the worn items, amplifying a line by the piece count of its own item's
// rarity, and caps the sum at the end. Three rarity 11 thunder lines of quality 1 reach 3 × 15.2 =
// 45.6 even before amplification and come out as 45.
std::vector<SpecialTotal> ItemEffectDB::special_totals(std::span<const ItemRecord> worn) {
    const auto pieces = pieces_by_rarity(worn);
    std::array<double, SPECIALS.size()> sums{};
    std::array<bool, SPECIALS.size()> present{};
    for (const ItemRecord& item : worn) {
        const int rarity = std::clamp(item.rarity, 0, ItemDB::MAX_RARITY);
        if (rarity < MIN_RARITY) continue;
        const double amp = amplify(pieces[static_cast<size_t>(rarity)]);
        for (const SpecialLine& line : item.specials) {
            const SpecialRecord* s = special(line.id);
            if (!s) continue;
            // The record's offset in SPECIALS serves as the index, which requires special() to
            // return a pointer into that array and not to a copy.
            const auto i = static_cast<size_t>(s - SPECIALS.data());
            sums[i] += special_value(line.id, rarity, line.q) * amp;
            present[i] = true;
        }
    }
    std::vector<SpecialTotal> out;
    for (size_t i = 0; i < SPECIALS.size(); ++i)
        if (present[i]) out.push_back({SPECIALS[i].id, std::min(sums[i], SPECIALS[i].cap)});
    return out;
}

// Gives one entry per rarity worn, in ascending order, with its piece count; more pieces of a
// rarity raise that count instead of repeating the signature.
std::vector<ActiveSignature> ItemEffectDB::active_signatures(std::span<const ItemRecord> worn) {
    const auto pieces = pieces_by_rarity(worn);
    std::vector<ActiveSignature> out;
    for (int r = MIN_RARITY; r <= ItemDB::MAX_RARITY; ++r)
        if (pieces[static_cast<size_t>(r)] > 0) out.push_back({r, pieces[static_cast<size_t>(r)]});
    return out;
}

}  // namespace lomavia
