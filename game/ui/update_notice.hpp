#pragma once
// The title's version corner, bottom right: the update line (gold, right
// aligned, empty while there is nothing to say), the update button (only
// when a pack is ready or a new installer is needed) and "Phiên bản %s" with
// the running version's name. It follows the updater's state, and while a
// pack downloads its percentage every frame.
//
//   auto notice = std::make_unique<UpdateNotice>();
//   layer->add_child(std::move(notice));   // anchors itself to the corner
#include <string>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/vbox_container.hpp"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace lomavia {

class Updater;

class UpdateNotice : public engine::VBoxContainer {
  public:
    static constexpr engine::Color LINE_COLOR{1.0f, 0.85f, 0.4f};
    static constexpr float MARGIN = 12.0f;

    UpdateNotice();

    // Empties the line, hides the button, then shows what the state asks.
    void refresh();
    engine::Label* line() const { return line_.get(); }
    engine::Button* button() const { return button_.get(); }
    engine::Label* version() const { return version_.get(); }

    void _enter_tree() override;
    void _process(double delta) override;

  private:
    void press();

    engine::NodeRef<engine::Label> line_;
    engine::NodeRef<engine::Button> button_;
    engine::NodeRef<engine::Label> version_;
    bool linked_ = false;
};

}  // namespace lomavia
