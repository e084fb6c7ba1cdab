#pragma once
// The title's account panel, rebuilt from nothing every time it is shown so
// it always shows the session as it is. With a session: the user name, the
// role line, the cloud note, the button that moves guest heroes into the
// account (only while there are any), "Đồng bộ ngay" and "Đăng xuất".
// Without one: the note, three fields (user name, password, password again;
// 64 characters each, passwords hidden; Enter in the password field logs
// in), "Đăng nhập" and "Đăng ký". Both end with the message line and
// "Quay lại".
//
//   panel->rebuild("Đã đăng xuất.");   // a given message, else the account's status
//   panel->back_requested.connect(this, [this] { show_menu(); });
#include <memory>
#include <string>

#include "engine/core/node_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/panel_container.hpp"

namespace engine {
class Button;
class Label;
class LineEdit;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class Account;

class AccountPanel : public engine::PanelContainer {
  public:
    static constexpr float MIN_WIDTH = 460.0f;
    static constexpr float MESSAGE_WIDTH = 430.0f;
    static constexpr int FIELD_LIMIT = 64;
    static constexpr engine::Color MESSAGE_COLOR{1.0f, 0.7f, 0.45f};

    AccountPanel();

    // Builds the panel anew for the session as it is; `message` on the
    // message line, or the account's status when it is empty.
    void rebuild(const std::string& message = "");
    void submit_login();
    void submit_register();

    // "Quay lại" was pressed.
    engine::Signal<> back_requested;
    // The heroes on the title's slots changed (guest heroes moved in).
    engine::Signal<> heroes_changed;

    engine::Label* message_line() const { return message_.get(); }
    engine::LineEdit* user_field() const { return user_.get(); }
    engine::LineEdit* password_field() const { return password_.get(); }
    engine::LineEdit* repeat_field() const { return repeat_.get(); }
    // The panel's button with that caption, or null.
    engine::Button* button(std::string_view text) const;

  private:
    void build_session(engine::VBoxContainer& column, Account& account);
    void build_form(engine::VBoxContainer& column);
    engine::LineEdit* add_field(engine::VBoxContainer& column, std::string placeholder, bool secret);
    engine::Button* add_button(engine::Control& parent, std::string text);
    // Sends a login or a registration; its answer writes to this message
    // line only while the line still exists.
    void send(bool registering);

    engine::NodeRef<engine::VBoxContainer> column_;
    engine::NodeRef<engine::Label> message_;
    engine::NodeRef<engine::LineEdit> user_;
    engine::NodeRef<engine::LineEdit> password_;
    engine::NodeRef<engine::LineEdit> repeat_;
};

}  // namespace lomavia
