// Stand-in art generator: art_gen <asset folder> <review folder>. Draws every
// picture the game loads by path, deterministically, and a contact sheet of
// the actors and effects for review.
#include <cstdio>
#include <string>

#include "tools/art_gen/actor_sheets.hpp"
#include "tools/art_gen/asset_writer.hpp"
#include "tools/art_gen/boss_sheets.hpp"
#include "tools/art_gen/effect_art.hpp"
#include "tools/art_gen/item_art.hpp"
#include "tools/art_gen/prop_sheets.hpp"
#include "tools/art_gen/review_sheets.hpp"
#include "tools/art_gen/tile_sheets.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: art_gen <asset folder> <review folder>\n");
        return 2;
    }
    lomavia::art_gen::AssetWriter out(argv[1]);
    lomavia::art_gen::write_ground_sheets(out);
    lomavia::art_gen::write_prop_sheets(out);
    lomavia::art_gen::write_actor_sheets(out);
    lomavia::art_gen::write_boss_sheets(out);
    lomavia::art_gen::write_item_art(out);
    lomavia::art_gen::write_effect_art(out);
    lomavia::art_gen::write_review(out, argv[2]);
    for (const std::string& e : out.errors()) std::fprintf(stderr, "art_gen: %s\n", e.c_str());
    std::printf("art_gen: %d files\n", out.written());
    return out.errors().empty() ? 0 : 1;
}
