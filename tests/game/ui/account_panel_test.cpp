// The title's account panel on the real account talking to the service
// stand-in: its two forms and role lines by session, a registration with
// different passwords that sends nothing, a login answer that arrives after
// the panel was rebuilt and writes nowhere, and moving guest heroes in.
#include "game/ui/account_panel.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "game/core/account.hpp"
#include "game/core/save_slots.hpp"
#include "game/ui/title_scene.hpp"
#include "tests/game/core/online_fixture.hpp"

namespace lomavia {
namespace {

// Adds a real title scene to the online fixture and reads the panel through it. The title pointer
// does not own the scene; it is good until the tree is reset, and open_panel() must run before the
// helpers below are used.
class AccountPanelTest : public test::OnlineFixture {
  protected:
    AccountPanel& open_panel() {
        auto scene = std::make_unique<TitleScene>();
        // The plain pointer is taken before the scene is moved into the tree, which owns it from
        // then on. The frames let the title settle before the panel is asked for, and the panel
        // before it is read.
        title = scene.get();
        tree->root()->add_child(std::move(scene));
        frames(2);
        title->show_account();
        frames(1);
        return *title->account_panel();
    }
    // Asks the title for the panel and its message line afresh, because a rebuild replaces the
    // line.
    std::string message() const { return title->account_panel()->message_line()->text(); }
    bool shows(const std::string& text) const { return shows_under(*title->account_panel(), text); }
    // Searches the node and everything below it for a label with exactly this text. It does not
    // look at whether the label is visible.
    static bool shows_under(const engine::Node& node, const std::string& text) {
        if (const auto* l = dynamic_cast<const engine::Label*>(&node); l && l->text() == text) return true;
        for (int i = 0; i < node.get_child_count(); ++i)
            if (shows_under(*node.get_child(i), text)) return true;
        return false;
    }
    TitleScene* title = nullptr;
};

TEST_F(AccountPanelTest, FormsAndRoleLinesFollowTheSession) {
    struct Case {
        const char* what;
        std::string role;  // "" for no session
        bool confirmed;
        std::string line;
    };
    const Case cases[] = {
        {"guest", "", false, ""},
        {"unconfirmed", "admin", false, "Chưa xác nhận với máy chủ (ngoại tuyến)"},
        {"player", "player", true, "Người chơi"},
        {"admin", "admin", true, "Quản trị viên"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one service and one stored state, so a session left by the case before
        // has to go first.
        forget_session();
        start_online();
        frames(1);
        if (!c.role.empty()) {
            log_in("lan_" + std::string(c.what), c.role);
            if (!c.confirmed) {
                tree.reset();  // the next start holds the stored session, the service out of reach
                // Without an answer to this request the stored role stays unconfirmed. The panel
                // must then say so and not show the admin line, although the account is an admin.
                service.drop("/v1/auth/me");
                start_online();
                frames(1);
                settle();
            }
        }
        AccountPanel& panel = open_panel();
        if (c.role.empty()) {
            ASSERT_NE(panel.user_field(), nullptr);
            EXPECT_TRUE(shows("Tài khoản"));
            EXPECT_EQ(panel.user_field()->max_length(), 64);
            EXPECT_TRUE(panel.password_field()->is_secret());
            EXPECT_TRUE(panel.repeat_field()->is_secret());
            EXPECT_FALSE(panel.user_field()->is_secret());
            EXPECT_NE(panel.button("Đăng nhập"), nullptr);
            EXPECT_NE(panel.button("Đăng ký"), nullptr);
        } else {
            EXPECT_EQ(panel.user_field(), nullptr) << "no fields while a session is held";
            EXPECT_TRUE(shows("Tài khoản: lan_" + std::string(c.what)));
            EXPECT_TRUE(shows(c.line));
            EXPECT_NE(panel.button("Đồng bộ ngay"), nullptr);
            EXPECT_NE(panel.button("Đăng xuất"), nullptr);
        }
        EXPECT_NE(panel.button("Quay lại"), nullptr);
        // Ends the case by removing the scene. The dropped request is allowed again too, or the
        // later cases could not get their roles confirmed.
        tree.reset();
        service.clear_rules();
    }
}

TEST_F(AccountPanelTest, MismatchSendsNothingAndALateRefusalWritesNowhere) {
    start_online();
    frames(1);
    service.add_account("lan_01", "secret1");
    AccountPanel& panel = open_panel();
    panel.user_field()->set_text("lan_01");
    panel.password_field()->set_text("secret1");
    panel.repeat_field()->set_text("secret2");
    panel.button("Đăng ký")->pressed.emit();
    EXPECT_EQ(message(), "Hai mật khẩu không khớp.");
    // Waits before looking at the log, so that a request sent by mistake would have had time to
    // arrive.
    settle();
    EXPECT_TRUE(service.requests_to("/v1/auth/register").empty());

    panel.password_field()->set_text("wrong12");
    // Emits the field's signal directly, as Enter would, to show that it starts a login just like
    // the button.
    panel.password_field()->text_submitted.emit("wrong12");  // Enter in the password field
    EXPECT_EQ(message(), "Đang đăng nhập…");
    settle();
    EXPECT_EQ(message(), "Sai tên đăng nhập hoặc mật khẩu.");

    // The slowed answer leaves time to rebuild the panel while the login is still on its way. The
    // handler must notice that the old message line is gone.
    service.delay("/v1/auth/login", 300);
    panel.password_field()->text_submitted.emit("wrong12");
    title->show_account("Mới");  // rebuilt before the answer comes
    settle();
    frames(1);
    EXPECT_EQ(message(), "Mới") << "the late answer had no line left to write to";

    // The panel itself outlives the rebuild but its fields do not, so they are fetched again
    // through the panel and not kept in variables.
    panel.user_field()->set_text("lan_01");
    panel.password_field()->set_text("secret1");
    panel.button("Đăng nhập")->pressed.emit();
    settle();
    frames(1);
    EXPECT_TRUE(acc->logged_in());
    EXPECT_EQ(panel.user_field(), nullptr) << "the session rebuilt the open panel";
    EXPECT_TRUE(shows("Tài khoản: lan_01"));
    panel.button("Đăng xuất")->pressed.emit();
    settle();
    EXPECT_EQ(message(), "Đã đăng xuất.");
    EXPECT_NE(panel.user_field(), nullptr);
}

TEST_F(AccountPanelTest, GuestHeroesMoveInAndTheButtonGoes) {
    start_online();
    frames(1);
    // The saves are written before the login, so they belong to the guest and can be moved into
    // the account.
    for (int slot : {1, 3}) test::write_file(file(SaveSlots::slot_file(slot)), save_text(1000.0));
    log_in();
    frames(1);
    ASSERT_EQ(acc->guest_slots().size(), 2u);
    AccountPanel& panel = open_panel();
    // The label contains the number of heroes, two here, so finding the button also checks the
    // count.
    engine::Button* move = panel.button("Chuyển 2 nhân vật chơi offline vào tài khoản");
    ASSERT_NE(move, nullptr);
    // The move finishes within the press, with no waiting in between. The panel is rebuilt by it,
    // so the button pointer must not be used afterwards.
    move->pressed.emit();
    EXPECT_EQ(message(), "Đã chuyển 2 nhân vật.");
    EXPECT_EQ(panel.button("Chuyển 2 nhân vật chơi offline vào tài khoản"), nullptr);
    EXPECT_TRUE(acc->guest_slots().empty());
}

}  // namespace
}  // namespace lomavia
