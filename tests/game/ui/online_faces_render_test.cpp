// The online faces drawn offscreen: each panel lies inside the screen, is
// drawn in its own colours, and every character of its texts (the Vietnamese
// letters, the bullets and dashes) has a glyph in the game's font, so no
// missing-glyph box shows.
#include <gtest/gtest.h>

#include "engine/core/text_util.hpp"
#include "engine/render/font.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "game/actors/player.hpp"
#include "game/ui/account_panel.hpp"
#include "game/ui/admin_panel.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/update_notice.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using test::Color;
using test::Vector2;

// Two checks shared by the panels: `inside_screen` for the place and `missing_glyphs` for the
// letters. The second has one form that walks a node tree and one for texts that the tree does not
// hold at that moment.
class OnlineFacesRenderTest : public test::RenderFixture {
  protected:
    // Every shown text under `node` whose characters the font lacks.
    static std::vector<std::string> missing_glyphs(const engine::Node& node) {
        std::vector<std::string> out;
        const auto font = engine::Font::default_font();
        // Spaces and control characters, such as line breaks, are passed over. A text is added
        // once for each character the font lacks, so one with two such characters is listed twice.
        const auto check = [&](const std::string& text) {
            for (char32_t cp : engine::TextUtil::decode(text))
                if (cp > U' ' && !font->has_glyph(cp)) out.push_back(text);
        };
        if (const auto* label = dynamic_cast<const engine::Label*>(&node)) check(label->text());
        if (const auto* button = dynamic_cast<const engine::Button*>(&node)) check(button->text());
        // Goes down through the whole subtree. Visibility is not asked about, so the texts of
        // hidden children count too.
        for (int i = 0; i < node.get_child_count(); ++i) {
            const auto inner = missing_glyphs(*node.get_child(i));
            out.insert(out.end(), inner.begin(), inner.end());
        }
        return out;
    }
    // The screen is 1280 by 720. The last check keeps a panel with no width, which would fit
    // anywhere, from passing.
    static void inside_screen(const engine::Control& panel) {
        const engine::Rect2 r = panel.get_global_rect();
        EXPECT_GE(r.position.x, 0.0f);
        EXPECT_GE(r.position.y, 0.0f);
        EXPECT_LE(r.end().x, 1280.0f);
        EXPECT_LE(r.end().y, 720.0f);
        EXPECT_GT(r.size.x, 0.0f);
    }
    static std::vector<std::string> missing_glyphs(const std::vector<std::string>& texts) {
        // The probe never enters the tree; it only carries each text through the same check that
        // the panels get.
        engine::Label probe;
        std::vector<std::string> out;
        for (const std::string& text : texts) {
            probe.set_text(text);
            // The cast names the overload for nodes, the one that reads a label's text.
            const auto missing = missing_glyphs(static_cast<const engine::Node&>(probe));
            out.insert(out.end(), missing.begin(), missing.end());
        }
        return out;
    }
};

TEST_F(OnlineFacesRenderTest, AdminPanelFitsTheScreenWithEveryGlyph) {
    Player* hero = add_player("Lan");
    // The role and the class are set before the Hud is built around this hero, so the panel opens
    // on their final state.
    hero->is_admin = true;
    hero->set_class("tank");
    hero->recalc_stats(true);
    auto h = std::make_unique<Hud>();
    h->player = hero;
    Hud* hud = tree->root()->add_child(std::move(h));
    // Fades to nothing in no time, so that no veil lies over the colours read from the image.
    hud->fade_to(0.0, 0.0);
    step();
    hud->toggle_admin();
    step();
    const engine::Image img = draw("admin_panel.png");
    ASSERT_TRUE(hud->admin->is_visible());
    inside_screen(*hud->admin);
    inside_screen(*hud->admin_button);
    EXPECT_GE(hud->admin->get_global_rect().size.x, AdminPanel::MIN_WIDTH);
    const engine::Rect2 r = hud->admin->get_global_rect();
    // Samples the middle of the top edge, 0.4 of a pixel down. For a panel at (200, 100) that is
    // 400 wide, this is the point (400, 100.4), on the border line and away from the corners. The
    // tolerance of 40 leaves room for a blended edge.
    EXPECT_TRUE(test::near(img, r.position + Vector2(r.size.x * 0.5f, 0.4f), AdminPanel::BORDER, 40))
        << "the red border";
    // Compared with an empty list instead of asking whether it is empty, so that a failure prints
    // the texts concerned.
    EXPECT_EQ(missing_glyphs(*hud->admin), std::vector<std::string>{});
    EXPECT_EQ(missing_glyphs(*hud->admin_button), std::vector<std::string>{});
}

TEST_F(OnlineFacesRenderTest, AccountPanelFitsTheScreenWithEveryGlyph) {
    // A parent as large as the screen gives the centre preset below something to centre the panel
    // in.
    auto* centre = layer->add_child(std::make_unique<engine::Control>("Centre"));
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    AccountPanel* panel = centre->add_child(std::make_unique<AccountPanel>());
    panel->set_anchors_and_offsets_preset(engine::LayoutPreset::center);
    // Rebuilt with an error text, so the size and the glyphs are checked with that line present.
    panel->rebuild("Sai tên đăng nhập hoặc mật khẩu.");
    draw("account_panel.png");
    inside_screen(*panel);
    EXPECT_GE(panel->get_global_rect().size.x, AccountPanel::MIN_WIDTH);
    EXPECT_EQ(missing_glyphs(*panel), std::vector<std::string>{});
    // The placeholders and the session form's texts.
    EXPECT_EQ(missing_glyphs(std::vector<std::string>{
                  "Tên đăng nhập (3–20 ký tự, không dấu)", "Mật khẩu (ít nhất 6 ký tự)",
                  "Nhập lại mật khẩu (khi đăng ký)", "Quản trị viên", "Người chơi",
                  "Chưa xác nhận với máy chủ (ngoại tuyến)",
                  "Nhân vật được lưu lên máy chủ — đăng nhập máy khác vẫn chơi tiếp được.",
                  "Chuyển 2 nhân vật chơi offline vào tài khoản", "Đồng bộ ngay", "Đăng xuất",
                  "Đang đồng bộ…", "Đã chuyển 2 nhân vật.", "Đã đăng xuất.", "Hai mật khẩu không khớp.",
                  "Đang tạo tài khoản…", "Đang đăng nhập…"}),
              std::vector<std::string>{});
}

TEST_F(OnlineFacesRenderTest, UpdateNoticeSitsInTheCornerWithEveryGlyph) {
    UpdateNotice* notice = layer->add_child(std::make_unique<UpdateNotice>());
    draw("update_notice.png");
    inside_screen(*notice);
    // Together with `inside_screen` this pins the corner: the right edge lies between 1200 and
    // 1280, and the bottom between 680 and 720.
    EXPECT_GT(notice->get_global_rect().end().x, 1200.0f) << "at the right edge";
    EXPECT_GT(notice->get_global_rect().end().y, 680.0f) << "at the bottom";
    EXPECT_EQ(missing_glyphs(*notice), std::vector<std::string>{});
    // The texts of the other states, as the corner shows them.
    EXPECT_EQ(missing_glyphs(std::vector<std::string>{
                  "Đang tải bản mới 1.3… 42%", "Đã tải xong bản 1.3.", "Khởi động lại để cập nhật",
                  "Cập nhật ngay (game sẽ đóng — mở lại)", "Cần cài bản mới 1.3 để chơi online.",
                  "Tải bản cài đặt mới", "Tải bản mới thất bại — sẽ thử lại lần sau."}),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace lomavia
