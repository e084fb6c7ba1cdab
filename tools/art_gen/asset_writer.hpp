#pragma once
// Writes the generated pictures and texts under the asset folder, creating
// folders as needed, and remembers the actor and effect pictures for the
// review contact sheet.
#include <string>
#include <vector>

#include "engine/render/image.hpp"

namespace lomavia::art_gen {

enum class Review { none, actor, effect, tile, item };

struct ReviewEntry {
    std::string path;
    engine::Image image;
    Review group = Review::none;
};

class AssetWriter {
  public:
    explicit AssetWriter(std::string root) : root_(std::move(root)) {}

    // `rel` is relative to the asset root ("ninja_adventure/items/gold.png").
    void png(const std::string& rel, const engine::Image& img, Review group = Review::none);
    void text(const std::string& rel, const std::string& body);

    const std::vector<ReviewEntry>& reviewed() const { return reviewed_; }
    const std::vector<std::string>& errors() const { return errors_; }
    int written() const { return written_; }

  private:
    bool prepare(const std::string& full);

    std::string root_;
    std::vector<ReviewEntry> reviewed_;
    std::vector<std::string> errors_;
    int written_ = 0;
};

}  // namespace lomavia::art_gen
