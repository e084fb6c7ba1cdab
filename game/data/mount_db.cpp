/*
 * Fills the mount table and answers lookups over it. The picture path is built from the row that
 * get finds, while frame_rects works from the picture size alone.
 */
#include "game/data/mount_db.hpp"

#include "game/data/table_rows.hpp"

namespace lomavia {

const std::array<MountRecord, 4> MountDB::DATA = {{
    {.id = "horse_brown",
     .name = "Ngựa Nâu",
     .file = "mount_horse_brown.png",
     .speed = 0.4,
     .price = 2000,
     .level = 5},
    {.id = "horse_black",
     .name = "Hắc Mã",
     .file = "mount_horse_black.png",
     .speed = 0.55,
     .price = 15000,
     .level = 20},
    {.id = "lion_red",
     .name = "Hỏa Sư",
     .file = "mount_lion_red.png",
     .speed = 0.7,
     .price = 60000,
     .level = 40},
    {.id = "lion_white",
     .name = "Bạch Sư Vương",
     .file = "mount_lion_white.png",
     .speed = 0.85,
     .price = 200000,
     .level = 60},
}};

// The same ids as in DATA, here from the cheapest to the dearest; an id added to one list has to
// be added to the other by hand.
const std::array<std::string_view, 4> MountDB::ORDER = {"horse_brown", "horse_black", "lion_red",
                                                        "lion_white"};

const MountRecord* MountDB::get(std::string_view id) {
    return find_row(DATA, id);
}

std::string MountDB::picture_path(std::string_view id) {
    const MountRecord* m = get(id);
    return m ? std::string(PICTURE_DIR) + std::string(m->file) : std::string{};
}

std::array<FrameRect, 2> MountDB::frame_rects(int picture_width, int picture_height) {
    // An odd width loses its last pixel column: 65 gives w = 32, so the frames cover columns 0 to
    // 31 and 32 to 63.
    const int w = picture_width / 2;
    return {FrameRect{0, 0, w, picture_height}, FrameRect{w, 0, w, picture_height}};
}

}  // namespace lomavia
