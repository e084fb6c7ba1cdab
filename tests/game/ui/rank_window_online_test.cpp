// The rank window of the real HUD on the real leaderboard client, talking to
// the service stand-in: the status line with the real-player count and the
// green online rows, the hero's own entry shown once, the name row of a hero
// named "gm", and tabs that ask the service at most once a minute per board.
#include "game/ui/rank_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "game/core/online_rank.hpp"
#include "game/data/hero_classes.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/core/online_fixture.hpp"

namespace lomavia {
namespace {

// Plays a signed-in hero through the real HUD and leaderboard client against a scripted service,
// then compares what the service was asked with what the window shows. play() builds the session
// and open() shows the window, which submits the scores of a validly named hero and fetches the
// shown board; settle() lets the answers in before the labels are read. Prepared answers must
// therefore be set before open(). The id here is shared by the hero and one service entry, which
// lets the window tell the hero's own entry from a rival's.
constexpr const char* OWN_PID = "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee";

class RankWindowOnlineTest : public test::OnlineFixture {
  protected:
    // A signed-in hero under the real HUD; the rank window is not open yet.
    void play(const std::string& name) {
        // The online service and the account come first, the hero second and the HUD last, so the
        // window finds a signed-in hero with class, level, stats and id in place. recalc_stats()
        // follows class and level because the stats depend on them.
        start_online();
        log_in();
        hero = add_player(name);
        hero->set_class("warrior");
        hero->level = 20;
        hero->recalc_stats(true);
        hero->online_id = OWN_PID;
        auto made = std::make_unique<Hud>();
        made->player = hero;
        hud = tree->root()->add_child(std::move(made));
        hud->fade_to(0.0, 0.0);
        frames(1);
    }
    RankWindow& open() {
        // This is a toggle, so a test that opens the window a second time must close it first. The
        // toggle knows the window as "ranking", the lookup below as "rank_window".
        hud->toggle_window("ranking");
        frames(1);
        settle();
        frames(1);
        auto* window = static_cast<RankWindow*>(hud->window("rank_window"));
        EXPECT_TRUE(window && window->is_visible());
        return *window;
    }
    // The board requests sent so far, by board.
    size_t board_requests(const std::string& board) const {
        const auto sent = service.requests_to("/v1/top");
        return static_cast<size_t>(std::count_if(sent.begin(), sent.end(), [&](const auto& r) {
            return r.query.count("board") && r.query.at("board") == board;
        }));
    }
    void press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->pressed.emit();
        settle();
        frames(1);
    }

    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
};

TEST_F(RankWindowOnlineTest, StatusLineCountsRealPlayersAndTheirRowsShowOnceInGreen) {
    play("Lan Anh");
    // Three entries come with a total of 7: the status line must show the service's total, not the
    // number listed. The hero's entry carries 999999, a value that would stand out if it replaced
    // the hero's own.
    service.answer("/v1/top", 200, std::string(R"({"total": 7, "players": [
        {"pid": ")") + OWN_PID + R"(", "name": "Lan Anh", "cls": "warrior", "value": 999999},
        {"pid": "p2", "name": "Hoa", "cls": "mage", "value": 800, "lv": 30, "adv": 2},
        {"pid": "p3", "name": "Minh", "cls": "archer", "value": 5}
    ]})");
    RankWindow& window = open();

    EXPECT_TRUE(service.score(OWN_PID)) << "opening submits the hero's scores";
    EXPECT_EQ(board_requests("power"), 1u);
    EXPECT_EQ(rank->last_status(), "ok");
    EXPECT_EQ(window.status_label()->text(),
              "Online: " + rank->status_text() + "  •  7 người chơi thật trên máy chủ");

    const auto& rows = window.list_rows();
    // These are Hoa and Minh; the third entry has the hero's id and adds no online row.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.online; }), 2);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.name == "Lan Anh"; }),
              1)
        << "the hero's own online entry is its own row, never a second one";
    const auto mine = std::find_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.is_player; });
    ASSERT_NE(mine, rows.end());
    EXPECT_NE(mine->value, 999999) << "the hero's row holds its own value, not the service's copy";

    const auto hoa = std::find_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.name == "Hoa"; });
    ASSERT_NE(hoa, rows.end());
    // row_lines() runs parallel to list_rows(), so the index of a row finds its line.
    const auto* line = window.row_lines()[static_cast<size_t>(hoa - rows.begin())];
    std::vector<const engine::Label*> labels;
    std::function<void(const engine::Node&)> gather = [&](const engine::Node& n) {
        if (const auto* l = dynamic_cast<const engine::Label*>(&n)) labels.push_back(l);
        for (int i = 0; i < n.get_child_count(); ++i) gather(*n.get_child(i));
    };
    gather(*line);
    const auto name = std::find_if(labels.begin(), labels.end(),
                                   [](const engine::Label* l) { return l->text().find("Hoa") == 0; });
    ASSERT_NE(name, labels.end());
    EXPECT_EQ((*name)->text(), "Hoa  ·  " + std::string(HeroClasses::get_data("mage").name) + "  ● Online");
    EXPECT_EQ((*name)->font_color(), RankWindow::ONLINE_NAME);

    // Opening again submits and fetches the board again, fresh or not.
    hud->toggle_window("ranking");
    frames(1);
    open();
    EXPECT_EQ(board_requests("power"), 2u);
    EXPECT_EQ(service.requests_to("/v1/submit").size(), 2u);
}

TEST_F(RankWindowOnlineTest, TabsAskEachBoardAtMostOnceAMinute) {
    play("Lan Anh");
    RankWindow& window = open();
    ASSERT_EQ(board_requests("power"), 1u);

    press(window.tab("trial"));
    EXPECT_EQ(window.board, "trial");
    EXPECT_EQ(board_requests("trial"), 1u);
    press(window.tab("power"));
    press(window.tab("trial"));
    // Both boards are 59 s old now, so coming back to power asks nothing. After 2 more seconds
    // trial is 61 s old and is fetched again, while power stays at one request because its tab is
    // not pressed after the minute is up.
    clock.advance(59);
    press(window.tab("power"));
    EXPECT_EQ(board_requests("power"), 1u) << "fetched less than a minute ago";
    EXPECT_EQ(board_requests("trial"), 1u);

    clock.advance(2);
    press(window.tab("trial"));
    EXPECT_EQ(board_requests("trial"), 2u) << "a minute later the board is asked again";
    EXPECT_EQ(board_requests("power"), 1u);
}

TEST_F(RankWindowOnlineTest, HeroNamedGmMustPickAnotherNameBeforeGoingOnline) {
    play("gm");
    RankWindow& window = open();
    ASSERT_NE(window.name_field(), nullptr) << "a reserved name shows the name row";
    EXPECT_EQ(window.status_label()->text(), "Online: Đặt tên nhân vật để lên bảng xếp hạng online.");
    EXPECT_TRUE(service.requests_to("/v1/submit").empty()) << "a hero without a valid name sends nothing";

    // Reserved names are matched without regard to case: GM is refused just as gm was.
    window.name_field()->insert_text("GM");
    press(window.name_button());
    EXPECT_EQ(window.status_label()->text(), RankWindow::NAME_REFUSED);
    EXPECT_EQ(hero->hero_name, "gm");
    EXPECT_TRUE(service.requests_to("/v1/submit").empty());

    window.name_field()->set_text("Abc");
    press(window.name_button());
    EXPECT_EQ(hero->hero_name, "Abc");
    EXPECT_EQ(game->slots().read_file(game->slots().write_path(), false).value("hero_name", ""), "Abc")
        << "the new name is saved";
    const auto sent = service.requests_to("/v1/submit");
    // Exactly one submit, and it carries the new name: nothing had been sent under gm, and saving
    // a valid name is what starts it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent.back().body)["name"], "Abc");
    EXPECT_EQ(window.name_field(), nullptr) << "the row goes once the name is valid";
    EXPECT_EQ(rank->last_status(), "ok");
}

}  // namespace
}  // namespace lomavia
