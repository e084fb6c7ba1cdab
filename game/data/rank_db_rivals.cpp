// The leaderboard rivals: the roster built from a server's seed, one rival's
// day, and the server's history with its cache of settled days.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/item_db.hpp"
#include "game/data/rank_db.hpp"

namespace lomavia {

const std::array<BotStyle, 4> RankDB::STYLES = {{
    {.label = "Đại gia", .effort = 1.7, .skip_chance = 0.05, .head_start = 25},
    {.label = "Cày cuốc", .effort = 1.25, .skip_chance = 0.12, .head_start = 15},
    {.label = "Thường", .effort = 0.8, .skip_chance = 0.25, .head_start = 6},
    {.label = "Lướt", .effort = 0.45, .skip_chance = 0.4, .head_start = 0},
}};

const std::array<std::string_view, 4> RankDB::CLASSES = {"warrior", "archer", "mage", "tank"};

const std::array<std::string_view, 34> RankDB::SURNAMES = {
    "Lăng",     "Bạch",    "Hắc",         "Tử",   "Mạc",  "Lam",   "Diệp",   "Hỏa",         "Vân",
    "Cổ",       "Kim",     "Phong",       "Lôi",  "Băng", "Thanh", "Huyết",  "Ngọc",        "Thạch",
    "Lưu",      "Mộ Dung", "Hàn",         "Liệt", "Bích", "Long",  "Độc Cô", "Thượng Quan", "Nam Cung",
    "Âu Dương", "Tư Mã",   "Đông Phương", "Tiêu", "Sở",   "Yến",   "Dạ"};

const std::array<std::string_view, 25> RankDB::GIVEN = {
    "Thiên",     "Vũ",        "Tuyết",    "Phong",  "Kiếm",     "Nguyệt",  "Ảnh",     "Vân",     "Long",
    "Hổ",        "Yên",       "Linh",     "Tinh",   "Hồn",      "Vô Danh", "Bất Bại", "Lãng Tử", "Cuồng Đao",
    "Tiểu Muội", "Thần Tiễn", "Hàn Băng", "Bá Đao", "Sát Thần", "Cô Hồng", "Phi Hoa"};

const std::array<std::string_view, 20> RankDB::HANDLES = {
    "SátThần99",    "KiếmKhách_VN", "RồngĐen",    "BéHổ2k5",   "ĐạiCaSàiGòn", "HoaHồngGai",   "BóngĐêm",
    "VôĐốiThiênHạ", "MèoMập",       "ThợSănBoss", "PhápSưMù",  "CàyThuê24h",  "ThíchĐậpBoss", "GióLạnh",
    "ChiếnThầnLag", "TrùmCuối",     "ĐộcBộ",      "CaoThủ_Q7", "NgọcNữ2k3",   "ĐaoPhủ88"};

// The need grows with the square of the floor: floor 10 asks for 40 * 100 = 4000 power, floor 11
// for 4840. The leading 40.0 keeps the whole product in floating point.
double RankDB::trial_req(int floor) {
    return 40.0 * floor * floor;
}

double RankDB::abyss_req(int floor) {
    const double x = 1.0 + floor / 25.0;
    return 300000.0 * x * x;
}

double RankDB::rift_req(int tier) {
    const double x = 1.0 + tier / 10.0;
    return 60000.0 * x * x;
}

double RankDB::rand01(int64_t a, int64_t b, int64_t c, int64_t d) {
    return static_cast<double>(engine::hash_ints({a, b, c, d}) % 100000u) / 100000.0;
}

int RankDB::style_of(int index) {
    if (index < 6) return 0;
    if (index < 20) return 1;
    if (index < 42) return 2;
    return 3;
}

namespace {

size_t pick_index(double r, size_t size) {
    return static_cast<size_t>(std::floor(r * static_cast<double>(size))) % size;
}

// The third number keeps a rival's draws apart: 1 to 4 here, 5 and 6 in bots, 7 in rebuild and 99
// in simulate. Reusing one could tie two traits to the same random value. A new value of tries
// changes all four draws, so a taken name is replaced as a whole.
std::string bot_name(int64_t seed, int i, int64_t tries) {
    if (RankDB::rand01(seed, i, 1, tries) < 0.3)
        return std::string(
            RankDB::HANDLES[pick_index(RankDB::rand01(seed, i, 2, tries), RankDB::HANDLES.size())]);
    std::string name(
        RankDB::SURNAMES[pick_index(RankDB::rand01(seed, i, 3, tries), RankDB::SURNAMES.size())]);
    name += ' ';
    name += RankDB::GIVEN[pick_index(RankDB::rand01(seed, i, 4, tries), RankDB::GIVEN.size())];
    return name;
}

// The nine classes a style-0 rival draws from: the base ones, then the hidden.
std::array<std::string_view, 9> rich_classes() {
    std::array<std::string_view, 9> out{};
    std::copy(RankDB::CLASSES.begin(), RankDB::CLASSES.end(), out.begin());
    // The offset of 4 skips the base classes and leaves room for five hidden ones; a longer
    // HIDDEN_ORDER would write past the array.
    std::copy(HeroClasses::HIDDEN_ORDER.begin(), HeroClasses::HIDDEN_ORDER.end(), out.begin() + 4);
    return out;
}

}  // namespace

std::vector<BotRecord> RankDB::bots(int64_t seed) {
    static const std::array<std::string_view, 9> rich = rich_classes();
    std::vector<BotRecord> roster;
    roster.reserve(BOT_COUNT);
    std::set<std::string, std::less<>> used;
    for (int i = 0; i < BOT_COUNT; ++i) {
        BotRecord bot;
        // Every draw of a try is a fresh hash, so a repeat is always escaped.
        for (int64_t tries = 0;; ++tries) {
            bot.name = bot_name(seed, i, tries);
            if (!used.contains(bot.name)) break;
        }
        used.insert(bot.name);
        bot.style = style_of(i);
        const double r = rand01(seed, i, 5);
        bot.class_id =
            bot.style == 0 ? rich[pick_index(r, rich.size())] : CLASSES[pick_index(r, CLASSES.size())];
        bot.talent = 0.85 + 0.3 * rand01(seed, i, 6);
        roster.push_back(std::move(bot));
    }
    return roster;
}

// A new state at talent 1 gives 15 * 52 * 1.12 = 873.6 before the rarity multiplier and the
// rounding.
int64_t RankDB::power_of(const BotState& s, double talent) {
    return engine::round_to_int(POWER_K * talent * (40.0 + 12.0 * s.lv) *
                                (1.0 + ClassAdvancement::ADVANCE_STAT_BONUS * s.adv) *
                                ItemDB::rarity_record(s.rarity).mult *
                                (1.0 + ItemDB::ENHANCE_STAT_PER_LEVEL * s.enh) * (1.0 + 0.12 * s.skill));
}

// Each rival has its own generator for each day, so one rival's number of draws cannot shift
// another's, and a day can be replayed with the same sequence.
engine::Rng RankDB::day_rng(int64_t seed, int index, int64_t day) {
    return engine::Rng(engine::hash_ints({seed, index, day, 77}));
}

namespace {

// One bout tries either rarity or enhancement. A failed rarity try costs nothing but the bout, and
// at the cap the coin toss is not drawn at all. The order of draws is part of the result: changing
// it rewrites the history of existing servers.
void upgrade_bout(BotState& s, const BotRecord& bot, engine::Rng& rng, int rarity_cap,
                  std::vector<std::string>& lines) {
    if (s.rarity < rarity_cap && rng.randf() < 0.5) {
        const int64_t k = rng.randi_range(1, 100);
        if (k <= ItemDB::RARITY_UP_RATES[static_cast<size_t>(s.rarity)]) {
            ++s.rarity;
            if (s.rarity >= 7)
                lines.push_back(engine::format("%s nâng phẩm trang bị lên %s!",
                                               {bot.name, ItemDB::rarity_record(s.rarity).name}));
        }
        return;
    }
    if (s.enh >= ItemDB::ENHANCE_MAX) return;
    const int e = s.enh;
    const int64_t k = rng.randi_range(1, 100);
    if (k <= ItemDB::ENHANCE_RATES[static_cast<size_t>(e)]) {
        s.enh = e + 1;
        if (e + 1 >= 13) lines.push_back(engine::format("%s cường hóa thành công +%d!", {bot.name, e + 1}));
    } else if (e >= ItemDB::ENHANCE_SAFE_LEVEL) {
        // A failure from the safe level up costs one level: at +13 the try for +14 fails and
        // leaves +12.
        s.enh = e - 1;
        if (e >= 13)
            lines.push_back(
                engine::format("%s cường hóa +%d thất bại, rớt về +%d...", {bot.name, e + 1, e - 1}));
    }
}

}  // namespace

// The steps feed each other, so their order matters: advancement checks the trial floor reached on
// earlier days, the rarity cap uses the new advancement, and the climbs use the power computed
// after the upgrades.
void RankDB::play_day(BotState& s, const BotRecord& bot, engine::Rng& rng, bool rival,
                      std::vector<std::string>& news) {
    const BotStyle& style = STYLES[static_cast<size_t>(engine::clamp(bot.style, 0, 3))];
    std::vector<std::string> lines;
    s.rival = rival;
    // The draw is made before rival is tested, so the effort draw below gets the same number
    // whether or not the rival is racing. A skipped day changes nothing but the rival flag.
    if (rng.randf() < style.skip_chance && !rival) return;

    // Style 1 with a draw of 0.8 has an effort of 1.25 * 0.8 = 1.0 and gets 5 bouts; when racing,
    // the effort is 1.6 and the bouts are 8.
    const double effort = style.effort * rng.randf_range(0.5, 1.4) * (rival ? 1.6 : 1.0);
    const int bouts = static_cast<int>(std::max<int64_t>(1, engine::round_to_int(effort * 5.0)));

    const int cap = ClassAdvancement::level_cap(s.adv);
    // Gains shrink as the level rises: level 210 with effort 1 gains 8 * 0.5 = 4. From level 378
    // on the factor stays at 0.1. The cast below drops the fraction.
    const double grown = s.lv + effort * 8.0 * std::max(0.1, 1.0 - s.lv / 420.0);
    s.lv = std::min(cap, static_cast<int>(grown));

    const int next = s.adv + 1;
    // cap still belongs to the old advancement, so a new one takes effect on the next day played.
    // The first advancement needs trial floor 5, the second floor 10.
    if (s.lv >= cap && next <= ClassAdvancement::MAX_ADVANCEMENT && s.trial >= 5 * next) {
        s.adv = next;
        if (next >= 5) lines.push_back(engine::format("%s đã Chuyển chức lần %d!", {bot.name, next}));
    }

    const double skill_cap = s.adv < 6 ? 8.0 : 12.0;
    const int skill_before = static_cast<int>(s.skill);
    s.skill = std::min(skill_cap, s.skill + effort * 0.12);
    const int skill_now = static_cast<int>(s.skill);
    if (skill_now > skill_before && skill_now >= 10)
        lines.push_back(engine::format("%s luyện kỹ năng lên Cấm Chú cấp %d.", {bot.name, skill_now}));

    // Advancement 6 and abyss floor 30 give 2 + 2 + 1 + 0 = 5. The limit of 11 also keeps the
    // rarity rate lookup in upgrade_bout at index 10 or below.
    const int rarity_cap = std::min(11, 2 + s.adv / 3 + s.abyss / 25 + (s.abyss >= 95 ? 1 : 0));
    for (int b = 0; b < bouts; ++b) upgrade_bout(s, bot, rng, rarity_cap, lines);

    s.power = power_of(s, bot.talent);
    const double p = static_cast<double>(s.power);

    const int trial_tens = s.trial / 10;
    for (int n = 0; n < bouts && s.trial < TRIAL_MAX && trial_req(s.trial + 1) <= p; ++n) ++s.trial;
    if (s.trial / 10 > trial_tens && s.trial >= 50)
        lines.push_back(engine::format("%s vượt Tháp Thí Luyện tầng %d.", {bot.name, s.trial}));

    const int climbs = std::max(1, bouts / 2);
    if (s.adv >= AbyssDB::REQ_ADVANCEMENT) {
        const int abyss_tens = s.abyss / 10;
        for (int n = 0; n < climbs && s.abyss < AbyssDB::FLOORS && abyss_req(s.abyss + 1) <= p; ++n)
            ++s.abyss;
        if (s.abyss / 10 > abyss_tens)
            lines.push_back(engine::format("%s chinh phục Giáng Uyên tầng %d!", {bot.name, s.abyss}));
    }
    for (int n = 0; n < climbs && s.rift < RIFT_MAX && rift_req(s.rift + 1) <= p; ++n) ++s.rift;

    // Lines were added in the order of the steps, so an abyss floor wins over a trial floor, which
    // wins over gear.
    if (!lines.empty()) news.push_back(std::move(lines.back()));
}

namespace {

struct SimCache {
    // The roster depends on the seed alone, so the cache keeps the one it
    // was built with instead of making it again at every call.
    std::vector<BotRecord> roster;
    // The start value of -1 means that the head start is played but day 0 is not, so settling
    // begins at day 0.
    int64_t day = -1;  // the last settled server day
    std::vector<BotState> states;
    std::vector<std::string> news;  // newest first, at most 30
};

// One cache per server seed, for the length of the run. The game calls the
// simulation from the main loop only; the lock keeps tests and tools safe.
std::map<int64_t, SimCache>& caches() {
    static std::map<int64_t, SimCache> all;
    return all;
}
std::mutex& cache_mutex() {
    static std::mutex m;
    return m;
}

SimCache rebuild(int64_t seed, const std::vector<BotRecord>& roster) {
    SimCache cache;
    cache.states.reserve(roster.size());
    std::vector<std::string> dropped;
    for (int i = 0; i < static_cast<int>(roster.size()); ++i) {
        const BotRecord& bot = roster[static_cast<size_t>(i)];
        BotState s = RankDB::new_state();
        const int64_t head = RankDB::STYLES[static_cast<size_t>(bot.style)].head_start +
                             static_cast<int64_t>(std::floor(RankDB::rand01(seed, i, 7) * 6.0));
        // Days before the opening have negative numbers, which seeds their generators apart from
        // the later days. A head start of 15 plus 3 plays days -18 to -1.
        for (int64_t d = -head; d < 0; ++d) {
            engine::Rng rng = RankDB::day_rng(seed, i, d);
            RankDB::play_day(s, bot, rng, false, dropped);
            dropped.clear();
        }
        // Needed when the head start is 0 or each of its days was skipped, since play_day then
        // never set the power.
        s.power = RankDB::power_of(s, bot.talent);
        cache.states.push_back(s);
    }
    return cache;
}

void settle_day(SimCache& cache, int64_t seed, const std::vector<BotRecord>& roster, int64_t d) {
    std::vector<std::string> lines;
    for (int i = 0; i < static_cast<int>(roster.size()); ++i) {
        engine::Rng rng = RankDB::day_rng(seed, i, d);
        // rival is false here because settled history must not depend on the hero; that lets one
        // cache serve any hero_power.
        RankDB::play_day(cache.states[static_cast<size_t>(i)], roster[static_cast<size_t>(i)], rng, false,
                         lines);
    }
    lines.insert(lines.end(), cache.news.begin(), cache.news.end());
    if (lines.size() > RankDB::CACHE_NEWS) lines.resize(RankDB::CACHE_NEWS);
    cache.news = std::move(lines);
    cache.day = d;
}

}  // namespace

// Days up to day - 1 are settled in the cache. Today is played on a copy and not stored, because
// it depends on the hero's power. For day 3 a new cache settles days 0, 1 and 2, and each call
// plays day 3 again.
SimResult RankDB::simulate(int64_t seed, int64_t day, int64_t hero_power) {
    std::lock_guard<std::mutex> lock(cache_mutex());
    auto [it, fresh] = caches().try_emplace(seed);
    SimCache& cache = it->second;
    // Settled days cannot be undone, so asking for an earlier day than the cache allows starts the
    // history over.
    if (fresh || cache.day > day - 1) {
        std::vector<BotRecord> roster = bots(seed);
        cache = rebuild(seed, roster);
        // Must follow the assignment above, which replaces the whole cache, roster included.
        cache.roster = std::move(roster);
    }
    // This refers into the cache that settle_day modifies, so settle_day must leave cache.roster
    // alone.
    const std::vector<BotRecord>& roster = cache.roster;
    while (cache.day < day - 1) settle_day(cache, seed, roster, cache.day + 1);

    SimResult out;
    out.states = cache.states;
    std::vector<std::string> today;
    const double h = static_cast<double>(hero_power);
    for (int i = 0; i < static_cast<int>(roster.size()); ++i) {
        BotState& s = out.states[static_cast<size_t>(i)];
        const BotRecord& bot = roster[static_cast<size_t>(i)];
        // s.power is still the value from before today. With a hero at 10000, rivals from 8500 to
        // 11500 qualify, and about 70 percent of them race. That draw depends on the day, so
        // repeated calls agree. The first test rules out the default of -1.
        const bool racing = hero_power > 0 && std::abs(static_cast<double>(s.power) - h) <= 0.15 * h &&
                            rand01(seed, i, 99, day) < 0.7;
        if (racing)
            today.push_back(
                engine::format("%s thấy bạn đuổi sát, đang cày cuốc đua top Lực chiến!", {bot.name}));
        engine::Rng rng = day_rng(seed, i, day);
        play_day(s, bot, rng, racing, today);
    }
    out.news = std::move(today);
    for (const std::string& line : cache.news) {
        if (out.news.size() >= NEWS_LINES) break;
        out.news.push_back(line);
    }
    // Today alone can bring more than 12 lines; the loop above only stops adding older ones, so
    // the surplus is cut here.
    if (out.news.size() > NEWS_LINES) out.news.resize(NEWS_LINES);
    return out;
}

std::string RankDB::describe_bot(const BotState& s) {
    return engine::format("Chuyển %d · %s +%d%s",
                          {s.adv, ItemDB::rarity_record(s.rarity).name, s.enh, s.rival ? " · đua top!" : ""});
}

// Counterpart of player_value: both must read the same quantity for an id, or the hero and the
// rivals would be compared on different scales.
int64_t RankDB::bot_value(const BotState& s, std::string_view board) {
    if (board == "power") return s.power;
    if (board == "level") return s.lv;
    if (board == "trial") return s.trial;
    if (board == "abyss") return s.abyss;
    if (board == "rift") return s.rift;
    return 0;
}

void RankDB::clear_cache() {
    std::lock_guard<std::mutex> lock(cache_mutex());
    caches().clear();
}

}  // namespace lomavia
