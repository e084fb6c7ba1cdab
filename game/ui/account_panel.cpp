/*
 * Shows either a login form or the signed-in account's page inside one column, and passes the
 * player's input on to the Account. Each rebuild empties the column and fills it again for the
 * current login state, so widgets from an earlier build must not be relied on. Button handlers ask
 * the game for the account when they are clicked. Results come back as text in the message line at
 * the bottom, and signals tell the owner about going back or changed heroes.
 */
#include "game/ui/account_panel.hpp"

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/core/account.hpp"
#include "game/core/game.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 22;
constexpr int TEXT_FONT = 14;
constexpr int BUTTON_FONT = 16;
constexpr float FIELD_WIDTH = 420.0f;
constexpr float FIELD_HEIGHT = 36.0f;
constexpr float PANEL_MARGIN = 16.0f;

// The order matters: an administrator is named as such even when not verified, and only an account
// that is neither gets the offline text.
std::string_view role_line(const Account& account) {
    if (account.is_admin()) return "Quản trị viên";
    if (account.verified()) return "Người chơi";
    return "Chưa xác nhận với máy chủ (ngoại tuyến)";
}

}  // namespace

// Creates only the frame and the empty column; labels, fields and buttons appear with the first
// rebuild.
AccountPanel::AccountPanel() : PanelContainer("AccountPanel") {
    set_style(UIStyle::panel_style(UIStyle::PANEL_BG, UIStyle::PANEL_BORDER, PANEL_MARGIN));
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    auto column = std::make_unique<engine::VBoxContainer>("Content");
    column->set_separation(10);
    column_ = add_child(std::move(column));
}

void AccountPanel::rebuild(const std::string& message) {
    engine::VBoxContainer& column = *column_.get();
    // Removes the old form fields and message line too. That is why submit_register and send fetch
    // them through get() and test for null before use.
    column.clear_children();
    Account* account = game().account();
    if (account && account->logged_in()) {
        build_session(column, *account);
    } else {
        build_form(column);
    }
    // A message passed in wins over the account's own status, and without an account the line is
    // empty. The label is created either way, so later messages have a place to go.
    const std::string line = !message.empty() ? message : account ? account->status() : std::string();
    message_ = UIStyle::add_wrapped(column, line, TEXT_FONT, MESSAGE_COLOR, MESSAGE_WIDTH);
    // The panel doesn't close itself; it emits back_requested and leaves the change of screen to
    // whoever listens.
    add_button(column, "Quay lại")->pressed.connect(this, [this] { back_requested.emit(); });
}

void AccountPanel::build_session(engine::VBoxContainer& column, Account& account) {
    column.add_child(
        UIStyle::label(engine::format("Tài khoản: %s", {account.username()}), TITLE_FONT, UIStyle::ACCENT));
    column.add_child(UIStyle::label(std::string(role_line(account)), TEXT_FONT, UIStyle::MUTED));
    column.add_child(
        UIStyle::label("Nhân vật được lưu lên máy chủ — đăng nhập máy khác vẫn chơi tiếp được.", TEXT_FONT));
    // The import button exists only while there are guest heroes to move. The count in its caption
    // is from the time of this build; the message after the import uses the number really moved.
    if (const size_t guests = account.guest_slots().size(); guests > 0) {
        const std::string text =
            engine::format("Chuyển %d nhân vật chơi offline vào tài khoản", {static_cast<int>(guests)});
        add_button(column, text)->pressed.connect(this, [this] {
            Account* a = game().account();
            if (!a) return;
            const int moved = a->import_guest_saves();
            // The page is rebuilt before the signal goes out, so listeners find it already showing
            // the result.
            rebuild(engine::format("Đã chuyển %d nhân vật.", {moved}));
            heroes_changed.emit();
        });
    }
    add_button(column, "Đồng bộ ngay")->pressed.connect(this, [this] {
        Account* a = game().account();
        if (!a) return;
        // Without network the synchronisation ends inside the call, and its
        // status must not give way to the waiting message.
        bool ended = false;
        // The handler holds a reference to a local variable, so the connection must be cut before
        // this function returns, as the disconnect below does.
        auto link = a->synced.connect([&ended] { ended = true; });
        a->sync_down();
        a->flush();
        a->synced.disconnect(link);
        // Reached with ended still false only when the answer is yet to come; then the waiting
        // text is shown.
        if (!ended) rebuild("Đang đồng bộ…");
    });
    add_button(column, "Đăng xuất")->pressed.connect(this, [this] {
        // Logging out comes first, so the rebuild finds no session and shows the form again.
        if (Account* a = game().account()) a->logout();
        rebuild("Đã đăng xuất.");
    });
}

void AccountPanel::build_form(engine::VBoxContainer& column) {
    column.add_child(UIStyle::label("Tài khoản", TITLE_FONT, UIStyle::ACCENT));
    column.add_child(
        UIStyle::label("Không đăng nhập vẫn chơi offline được. Đăng nhập để lưu nhân vật\n"
                       "lên máy chủ, lên bảng xếp hạng online và nhận cập nhật.",
                       TEXT_FONT));
    user_ = add_field(column, "Tên đăng nhập (3–20 ký tự, không dấu)", false);
    password_ = add_field(column, "Mật khẩu (ít nhất 6 ký tự)", true);
    // Pressing Enter in the password field logs in. Registering takes its own button, since it
    // also needs the repeated password.
    password_.get()->text_submitted.connect(this, [this](const std::string&) { submit_login(); });
    repeat_ = add_field(column, "Nhập lại mật khẩu (khi đăng ký)", true);
    auto* row = column.add_child(std::make_unique<engine::HBoxContainer>("Buttons"));
    row->set_separation(10);
    add_button(*row, "Đăng nhập")->pressed.connect(this, [this] { submit_login(); });
    add_button(*row, "Đăng ký")->pressed.connect(this, [this] { submit_register(); });
}

// The column owns the new field; the returned pointer is for keeping a reference, as build_form
// does. A secret field differs from a plain one only in that flag.
engine::LineEdit* AccountPanel::add_field(engine::VBoxContainer& column, std::string placeholder,
                                          bool secret) {
    auto field = std::make_unique<engine::LineEdit>();
    field->set_placeholder(std::move(placeholder));
    field->set_max_length(FIELD_LIMIT);
    field->set_secret(secret);
    field->set_custom_minimum_size({FIELD_WIDTH, FIELD_HEIGHT});
    return column.add_child(std::move(field));
}

engine::Button* AccountPanel::add_button(engine::Control& parent, std::string text) {
    return parent.add_child(UIStyle::button(std::move(text), BUTTON_FONT));
}

void AccountPanel::submit_login() {
    send(false);
}

// Compares the two passwords before anything is sent, so a typing mistake is reported at once and
// no request starts. The other hints shown in the fields, such as the lengths, aren't checked
// here.
void AccountPanel::submit_register() {
    engine::LineEdit* password = password_.get();
    engine::LineEdit* repeat = repeat_.get();
    if (!password || !repeat) return;
    if (password->text() != repeat->text()) {
        if (engine::Label* line = message_.get()) line->set_text("Hai mật khẩu không khớp.");
        return;
    }
    send(true);
}

// Shared by login and registration, which differ only in the waiting text and the account call. It
// needs the account and the form's widgets, and does nothing if one of them is gone.
void AccountPanel::send(bool registering) {
    Account* account = game().account();
    engine::LineEdit* user = user_.get();
    engine::LineEdit* password = password_.get();
    engine::Label* line = message_.get();
    if (!account || !user || !password || !line) return;
    // Set before the request starts, so a refusal that arrives during the call isn't overwritten
    // by the waiting text.
    line->set_text(registering ? "Đang tạo tài khoản…" : "Đang đăng nhập…");
    // A success rebuilds the panel through the account's `changed`; a refusal
    // goes to this line only while it is still on screen.
    auto answered = [line = engine::NodeRef<engine::Label>(line)](bool ok, const std::string& reason) {
        engine::Label* still = line.get();
        if (!ok && still && still->is_inside_tree()) still->set_text(reason);
    };
    if (registering) {
        account->register_account(user->text(), password->text(), answered);
    } else {
        account->login(user->text(), password->text(), answered);
    }
}

// Finds a button by its caption, so callers depend on the exact text used when the page was built.
// The result is good only until the next rebuild.
engine::Button* AccountPanel::button(std::string_view text) const {
    return UIStyle::find_button(*this, text);
}

}  // namespace lomavia
