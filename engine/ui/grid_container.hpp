#pragma once
// Children in rows of `columns` cells, filled left to right. A column is as
// wide as its widest child and a row as tall as its tallest; columns
// (rows) holding a child that expands horizontally (vertically) share the
// spare room equally.
#include "engine/ui/container.hpp"

namespace engine {

class GridContainer : public Container {
  public:
    explicit GridContainer(int columns = 1, std::string name = "GridContainer");

    void set_columns(int columns);
    int columns() const { return columns_; }
    void set_h_separation(int pixels);
    void set_v_separation(int pixels);
    int h_separation() const { return h_sep_; }
    int v_separation() const { return v_sep_; }

    Vector2 get_minimum_size() const override;

  protected:
    void _sort_children() override;

  private:
    struct Tracks {
        std::vector<float> widths, heights;
        std::vector<bool> expand_cols, expand_rows;
    };
    Tracks measure(const std::vector<Control*>& children) const;

    int columns_;
    int h_sep_ = 4;
    int v_sep_ = 4;
};

}  // namespace engine
