/*
 * Builds the guild panel from the hero's state and carries out what its buttons ask for. `rebuild`
 * clears the column and fills it with a founding form or, once a guild exists, with donations,
 * buffs, shop and members; text being typed is carried over from the old name field. The action
 * methods check hero and guild again before they change anything. They do not redraw the window
 * themselves: `_enter_tree` ties `refresh` to the companions' `changed` signal, which `buy` emits
 * itself because it edits the records directly.
 */
#include "game/ui/guild_window.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int HEADER_FONT = 15;
constexpr int TEXT_FONT = 14;
constexpr int LINE_FONT = 13;
constexpr int SMALL_FONT = 12;
constexpr int NAME_FONT = 16;
constexpr int ROW_GAP = 8;
constexpr int COLUMN_GAP = 24;
constexpr std::string_view UPGRADE_TIP = "Nâng cấp bằng cống hiến";

// Cuts blanks off both ends: in "  Sao Mai " the first letter is at 2 and the last at 8, so 8 - 2
// + 1 = 7 characters are kept. Text of blanks alone returns empty before substr is given npos,
// which would throw.
std::string trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

std::unique_ptr<engine::HBoxContainer> row(int separation = ROW_GAP) {
    auto box = std::make_unique<engine::HBoxContainer>("Row");
    box->set_separation(separation);
    return box;
}

// Text in a row of buttons, level with their captions.
std::unique_ptr<engine::Label> row_label(std::string text, int font_size) {
    auto label = UIStyle::label(std::move(text), font_size);
    label->set_v_align(engine::VAlign::center);
    return label;
}

// A line of text that takes the row's free width, with its button after it.
engine::Button* add_priced_line(engine::VBoxContainer& parent, const std::string& text, int64_t price) {
    auto* line = parent.add_child(row());
    line->add_child(row_label(text, LINE_FONT))->set_h_size_flags(engine::SizeFlags::expand_fill);
    return line->add_child(UIStyle::button(engine::format("%d", {price}), LINE_FONT));
}

std::string exp_text(const GuildRecord& guild) {
    if (guild.level >= CompanionDB::GUILD_MAX_LEVEL) return "MAX";
    return engine::format("%d/%d", {guild.exp, CompanionDB::guild_exp_to_next(guild.level)});
}

}  // namespace

GuildWindow::GuildWindow() : GameWindow("GuildWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    auto column = std::make_unique<engine::VBoxContainer>("Column");
    column->set_separation(ROW_GAP);
    // Taken before the move, which empties the unique_ptr and hands the column to the scroll box.
    column_ = column.get();
    scroll_ = add_child(AutoScroll::wrap(std::move(column), SCROLL_RESERVE));
    // A hidden field keeps no keyboard: letters go back to the hotkeys.
    visibility_changed.connect(this, [this] {
        if (!is_visible())
            if (engine::LineEdit* edit = name_edit_.get()) edit->release_focus();
    });
}

void GuildWindow::open() {
    name_draft_.reset();
    GameWindow::open();
}

void GuildWindow::take_pointer() {
    mouse_filter = engine::MouseFilter::stop;
    scroll_->mouse_filter = engine::MouseFilter::stop;
}

void GuildWindow::_enter_tree() {
    GameWindow::_enter_tree();
    Player* hero = player.get();
    // The connected_ flag keeps a second entry into the tree from connecting twice. Without a hero
    // or companions it stays false, so a later entry can still connect.
    if (!hero || !hero->companions || connected_) return;
    connected_ = true;
    hero->companions->changed.connect(this, [this] { refresh(); });
}

// ---- building -------------------------------------------------------------------

void GuildWindow::rebuild(Player& hero) {
    // The field's focus and text are read first, because clear_column removes it. Both are given
    // to the new field, so a refresh in the middle of typing keeps the text and the keyboard.
    const engine::LineEdit* old_edit = name_edit_.get();
    const bool typing = old_edit && old_edit->has_focus();
    if (old_edit) name_draft_ = old_edit->text();
    clear_column();
    column_->add_child(UIStyle::label("Bang Hội", TITLE_FONT, UIStyle::ACCENT));
    // The companions are used without a check, so a hero shown here must have them.
    const CompanionState& companions = *hero.companions;
    if (companions.guild)
        build_overview(hero, *companions.guild);
    else
        build_form();
    column_->add_child(UIStyle::label("G / Esc: đóng", SMALL_FONT, UIStyle::MUTED));

    UIStyle::ignore_mouse(*column_);
    // Set after ignore_mouse has gone over the column, so the field ends up taking clicks; in the
    // other order that call could undo it.
    if (engine::LineEdit* edit = name_edit_.get()) {
        edit->mouse_filter = engine::MouseFilter::stop;
        if (typing) edit->grab_focus();
    }
}

void GuildWindow::clear_column() {
    // The field reference and the button lists all lead to controls inside the column, so they are
    // emptied together with it.
    name_edit_.reset();
    column_->clear_children();
    buff_buttons_.clear();
    shop_buttons_.clear();
    donate_buttons_.clear();
}

void GuildWindow::build_form() {
    column_->add_child(UIStyle::label(
        engine::format("Bạn chưa có bang hội. Lập bang cần cấp %d và %d vàng.\nBang hội cho buff chỉ số, "
                       "EXP, vàng và cửa hàng riêng.",
                       {CompanionDB::GUILD_MIN_LEVEL, CompanionDB::GUILD_CREATE_GOLD}),
        TEXT_FONT));
    auto* line = column_->add_child(row());
    // An idea fills the field only when there is no draft. A field the player has emptied is a
    // draft too, an empty one, and stays empty.
    auto edit = std::make_unique<engine::LineEdit>(name_draft_.value_or(next_name_idea()), "GuildName");
    edit->set_placeholder("Tên bang hội");
    edit->set_max_length(static_cast<int>(CompanionDB::GUILD_NAME_MAX));
    edit->set_font_size(NAME_FONT);
    edit->set_custom_minimum_size(NAME_FIELD_SIZE);
    edit->text_submitted.connect(this, [this](const std::string& name) { found_guild(name); });
    name_edit_ = line->add_child(std::move(edit));
    auto* found = line->add_child(UIStyle::button("Lập bang", TEXT_FONT));
    found->pressed.connect(this, [this] {
        // Reads the field at the moment of the press, so the button founds with what Enter would
        // submit.
        if (const engine::LineEdit* field = name_edit_.get()) found_guild(field->text());
    });
}

void GuildWindow::build_overview(Player& hero, const GuildRecord& guild) {
    column_->add_child(
        UIStyle::label(engine::format("%s   •   Cấp %d   •   EXP bang %s   •   Cống hiến của bạn: %d",
                                      {guild.name, guild.level, exp_text(guild), guild.contribution}),
                       HEADER_FONT, HEADER_COLOR));
    column_->add_child(
        UIStyle::label(engine::format("Nhiệm vụ bang: diệt quái %d/%d  →  +%d cống hiến, +%d EXP bang",
                                      {guild.kills, CompanionDB::GUILD_QUEST_KILLS,
                                       CompanionDB::GUILD_QUEST_CONTRIBUTION, CompanionDB::GUILD_QUEST_EXP}),
                       TEXT_FONT));
    column_->add_child(donation_row());
    auto* columns = column_->add_child(row(COLUMN_GAP));
    columns->add_child(left_column(guild));
    columns->add_child(right_column(hero, guild));
}

std::unique_ptr<engine::Control> GuildWindow::donation_row() {
    auto line = row();
    line->add_child(row_label("Quyên góp:", TEXT_FONT));
    for (int64_t amount : CompanionDB::DONATIONS) {
        auto* button = line->add_child(UIStyle::button(engine::format("%d vàng", {amount}), LINE_FONT));
        button->pressed.connect(this, [this, amount] { donate(amount); });
        donate_buttons_.push_back(button);
    }
    return line;
}

std::unique_ptr<engine::Control> GuildWindow::left_column(const GuildRecord& guild) {
    auto left = std::make_unique<engine::VBoxContainer>("Left");
    left->set_separation(4);
    left->set_custom_minimum_size({LEFT_WIDTH, 0.0f});
    left->add_child(UIStyle::label("Buff bang (tối đa = cấp bang)", TEXT_FONT, UIStyle::ACCENT));
    for (const GuildBuffRecord& buff : CompanionDB::GUILD_BUFFS) {
        // The caption shows the present level and the button the price of the next: Lv0 stands
        // beside the cost of level 1.
        const int level = guild.buff(buff.id);
        engine::Button* button = add_priced_line(
            *left, engine::format("%s Lv%d — %s", {std::string(buff.name), level, std::string(buff.desc)}),
            CompanionDB::guild_buff_cost(level + 1));
        button->tooltip_text = std::string(UPGRADE_TIP);
        // The button is not disabled here; a refusal comes from upgrade_buff as a message when it
        // is pressed.
        button->pressed.connect(this, [this, id = buff.id] { upgrade_buff(id); });
        buff_buttons_.push_back(button);
    }
    left->add_child(UIStyle::label("Cửa hàng bang (cống hiến)", TEXT_FONT, UIStyle::ACCENT));
    for (const ShopOffer& offer : CompanionDB::GUILD_SHOP) {
        engine::Button* button = add_priced_line(*left, std::string(offer.name), offer.price);
        // Keeps a reference to the table entry, not a copy, which holds because GUILD_SHOP
        // outlives the buttons.
        button->pressed.connect(this, [this, &offer] { buy(offer); });
        shop_buttons_.push_back(button);
    }
    return left;
}

std::unique_ptr<engine::Control> GuildWindow::right_column(Player& hero, const GuildRecord& guild) {
    auto right = std::make_unique<engine::VBoxContainer>("Members");
    right->set_separation(2);
    right->set_h_size_flags(engine::SizeFlags::expand_fill);
    // The hero leads the guild but is not in guild.members, hence the + 1: 4 records read as 5
    // members.
    right->add_child(
        UIStyle::label(engine::format("Thành viên (%d)", {static_cast<int64_t>(guild.members.size()) + 1}),
                       TEXT_FONT, UIStyle::ACCENT));
    right->add_child(UIStyle::label(engine::format("★ Bạn — Bang chủ — %s Lv%d", {hero.title(), hero.level}),
                                    LINE_FONT, LEADER_COLOR));
    for (const GuildMember& member : guild.members) {
        const std::string class_name(HeroClasses::get_data(member.class_id).name);
        right->add_child(
            UIStyle::label(engine::format("%s — %s Lv%d", {member.name, class_name, member.level}), LINE_FONT,
                           UIStyle::MUTED));
    }
    return right;
}

std::string GuildWindow::next_name_idea() const {
    const auto& ideas = CompanionDB::GUILD_NAME_IDEAS;
    // Both ends of the range can be drawn, hence size - 1: five ideas give 0 to 4. The list must
    // not be empty.
    const int64_t pick = engine::global_rng().randi_range(0, static_cast<int64_t>(ideas.size()) - 1);
    return std::string(ideas[static_cast<size_t>(pick)]);
}

// ---- actions ----------------------------------------------------------------------

bool GuildWindow::found_guild(std::string_view name) {
    Player* hero = player.get();
    // A second founding would throw away the guild the hero already has.
    if (!hero || hero->companions->guild) return false;
    // An own copy as well as a trimmed one: name may view the field's text, which a rebuild set
    // off by create_guild could destroy before the message below is written.
    const std::string clean = trimmed(name);
    std::string refusal;
    // The first unmet condition is the one reported, in the order level, gold, name; nothing has
    // been paid yet.
    if (hero->level < CompanionDB::GUILD_MIN_LEVEL)
        refusal = engine::format("Cần đạt cấp %d để lập bang.", {CompanionDB::GUILD_MIN_LEVEL});
    else if (hero->gold < CompanionDB::GUILD_CREATE_GOLD)
        refusal = engine::format("Cần %d vàng để lập bang.", {CompanionDB::GUILD_CREATE_GOLD});
    else if (clean.empty())
        refusal = "Hãy đặt tên bang hội.";
    if (!refusal.empty()) {
        game().message(refusal);
        return false;
    }
    hero->add_gold(-CompanionDB::GUILD_CREATE_GOLD);
    name_draft_.reset();
    hero->companions->create_guild(clean);
    game().message(
        engine::format("Lập bang %s thành công! Các hiệp sĩ khắp nơi đã kéo đến gia nhập.", {clean}));
    return true;
}

bool GuildWindow::donate(int64_t gold) {
    Player* hero = player.get();
    // A negative amount would pass the gold test and then be added to the purse by
    // add_gold(-gold), so it is refused along with zero.
    if (!hero || !hero->companions->guild || gold <= 0) return false;
    if (hero->gold < gold) {
        game().message("Không đủ vàng.");
        return false;
    }
    hero->add_gold(-gold);
    hero->companions->donate(gold);
    // The figures come from whole-number division here, so 1055 would read as 105. They are not
    // taken from the donate call, so a new rate there needs a new divisor here.
    game().message(
        engine::format("Quyên góp %d vàng: +%d cống hiến, +%d EXP bang.", {gold, gold / 10, gold / 10}));
    return true;
}

bool GuildWindow::upgrade_buff(std::string_view buff_id) {
    Player* hero = player.get();
    if (!hero || !hero->companions->guild) return false;
    // An empty string means the upgrade went through; otherwise the text is the reason for the
    // refusal.
    if (const std::string why = hero->companions->upgrade_buff(buff_id); !why.empty()) {
        game().message(why);
        return false;
    }
    return true;
}

bool GuildWindow::buy(const ShopOffer& offer) {
    Player* hero = player.get();
    if (!hero || !hero->companions->guild) return false;
    CompanionState& companions = *hero->companions;
    GuildRecord& guild = *companions.guild;
    if (guild.contribution < offer.price) {
        game().message(engine::format("Cần %d cống hiến.", {offer.price}));
        return false;
    }
    guild.contribution -= offer.price;
    // The price is already taken at this point, so an offer with a new id needs a branch of its
    // own here to hand anything over.
    if (offer.id == "soul_stones")
        companions.soul_stones += offer.amount;
    else if (offer.id == "egg")
        companions.eggs += offer.amount;
    else if (offer.id == "hp_potions")
        hero->hp_potions += offer.amount;
    else if (offer.id == "mp_potions")
        hero->mp_potions += offer.amount;
    game().message(engine::format("Đã đổi: %s.", {std::string(offer.name)}));
    // Emitted by hand because the fields were changed directly, and after all of them, so the
    // refresh it triggers shows the new contribution.
    companions.changed.emit();
    return true;
}

}  // namespace lomavia
