#pragma once
// Children in rows that wrap: each child at its minimum width, a new row
// when the next one no longer fits. Rows are aligned to the start, centre
// or end. The minimum width is the widest child's; the minimum height is
// what the rows take at the current width (it follows the width).
#include "engine/ui/box_container.hpp"

namespace engine {

class FlowContainer : public Container {
  public:
    explicit FlowContainer(std::string name = "FlowContainer");

    void set_h_separation(int pixels);
    void set_v_separation(int pixels);
    void set_alignment(BoxAlignment alignment);
    int line_count() const { return lines_; }

    Vector2 get_minimum_size() const override;

  protected:
    void _sort_children() override;

  private:
    int h_sep_ = 4;
    int v_sep_ = 4;
    BoxAlignment alignment_ = BoxAlignment::begin;
    float height_ = 0.0f;  // of the rows at the last sort
    int lines_ = 0;
};

}  // namespace engine
