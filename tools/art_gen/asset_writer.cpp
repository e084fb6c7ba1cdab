/*
 * Saves generated pictures and texts under the root, making the parent folder first. A failure
 * adds a message to the error list and the caller carries on. Only a successful save raises the
 * written count, and a picture joins the review list only after it.
 */
#include "tools/art_gen/asset_writer.hpp"

#include <filesystem>
#include <fstream>

namespace lomavia::art_gen {

bool AssetWriter::prepare(const std::string& full) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ec);
    if (ec) {
        errors_.push_back("cannot create the folder of " + full + ": " + ec.message());
        return false;
    }
    return true;
}

void AssetWriter::png(const std::string& rel, const engine::Image& img, Review group) {
    std::string full = root_ + "/" + rel;
    if (!prepare(full)) return;
    std::string err;
    if (!img.save_png(full, &err)) {
        errors_.push_back(err);
        return;
    }
    ++written_;
    if (group != Review::none) reviewed_.push_back({rel, img, group});
}

void AssetWriter::text(const std::string& rel, const std::string& body) {
    std::string full = root_ + "/" + rel;
    if (!prepare(full)) return;
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << body;
    // A failed open also leaves the stream failed, so this check catches it.
    if (!out) {
        errors_.push_back("cannot write " + full);
        return;
    }
    ++written_;
}

}  // namespace lomavia::art_gen
