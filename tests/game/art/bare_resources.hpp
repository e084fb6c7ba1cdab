#pragma once
// Resources with none of the game's art in them: every sheet is missing
// until a test puts a picture made in code under its path. The art caches
// are emptied before and after, so what other tests loaded does not leak in
// and what this one made does not leak out.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/resources.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/art/tile_art.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/support/test_resources.hpp"

namespace lomavia::test {

class BareResources : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Resources::init(dir_.path().string()));
        forget();
    }
    void TearDown() override {
        restore_test_resources();
        forget();
    }
    // A sheet of that size under a resource path; `opaque` fills it.
    static engine::TexturePtr put_sheet(const std::string& path, int w, int h, bool opaque = true) {
        auto tex = engine::Texture::from_image(
            engine::Image(w, h, opaque ? engine::Color(0.6f, 0.4f, 0.2f) : engine::Color::transparent()));
        engine::TextureCache::insert(path, tex);
        return tex;
    }

  private:
    static void forget() {
        engine::TextureCache::clear();
        TileArt::reset_cache();
        ActorSheets::reset_cache();
    }
    engine::test::TempDir dir_{"bare-res"};
};

}  // namespace lomavia::test
