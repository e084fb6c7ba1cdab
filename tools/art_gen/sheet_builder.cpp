/*
 * Builds sheets frame by frame: the caller's painter fills a fresh image, which is outlined
 * (optional in strip) and copied to its slot.
 */
#include "tools/art_gen/sheet_builder.hpp"

namespace lomavia::art_gen {

Image facing_sheet(int rows, const FramePainter& paint) {
    static const Facing kColumns[4] = {Facing::down, Facing::up, Facing::left, Facing::right};
    Image sheet(64, rows * 16);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) {
            Image f(16, 16);
            Pen pen(f, 1.0f);
            // Left is painted as right and mirrored after the outline, so the painter never
            // receives Facing::left and runs twice with right in each row; it must draw the same
            // both times.
            Facing facing = kColumns[c] == Facing::left ? Facing::right : kColumns[c];
            paint(pen, facing, r);
            outline(f);
            if (kColumns[c] == Facing::left) f = f.flipped_h();
            sheet.blit(f, c * 16, r * 16);
        }
    return sheet;
}

Image strip(int count, int fw, int fh, const StripPainter& paint, bool outlined) {
    Image out(count * fw, fh);
    for (int i = 0; i < count; ++i) {
        Image f(fw, fh);
        paint(f, i);
        if (outlined) outline(f);
        out.blit(f, i * fw, 0);
    }
    return out;
}

}  // namespace lomavia::art_gen
