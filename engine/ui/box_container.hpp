#pragma once
// A row or column of children with `separation` pixels between them.
// Children get their minimum size along the box's axis; children that
// expand share what is left by their stretch ratios (never below their
// minimum); without any the group sits at the start, centre or end.
// Across the axis children fill the box (or shrink by their size flags).
// Hidden children take no room.
#include "engine/ui/container.hpp"

namespace engine {

enum class BoxAlignment : uint8_t { begin, center, end };

class BoxContainer : public Container {
  public:
    explicit BoxContainer(bool vertical, std::string name = "BoxContainer");

    bool is_vertical() const { return vertical_; }
    void set_separation(int pixels);
    int separation() const { return separation_; }
    void set_alignment(BoxAlignment alignment);
    BoxAlignment alignment() const { return alignment_; }

    Vector2 get_minimum_size() const override;

  protected:
    void _sort_children() override;

  private:
    bool vertical_;
    int separation_ = 4;
    BoxAlignment alignment_ = BoxAlignment::begin;
};

}  // namespace engine
