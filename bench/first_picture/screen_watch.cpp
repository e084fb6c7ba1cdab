/*
 * Reads the root window of an X display into one image and decides from its pixels whether a
 * program has drawn a picture. Screen holds the connection and that image, and refreshes it
 * through shared memory or, failing that, by a plain request. ScreenWatch keeps a snapshot and
 * compares each later read with it, pixel by pixel in the same row order. Saving uses the image as
 * last read, so it must follow the read that is wanted.
 */
#include "bench/first_picture/screen_watch.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>

namespace bench {

// Failure shows as a null display or a null image, not as an exception; ScreenWatch::ok() tests
// both.
struct ScreenWatch::Screen {
    Display* display = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    // Decides how the image is refreshed and how it is released, so it is true only once the
    // server has been asked to attach the segment.
    bool shared = false;
    int width = 0;
    int height = 0;

    explicit Screen(const std::string& name) {
        display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
        if (!display) return;
        const int screen = DefaultScreen(display);
        width = DisplayWidth(display, screen);
        height = DisplayHeight(display, screen);
        if (XShmQueryExtension(display)) share(DefaultVisual(display, screen), DefaultDepth(display, screen));
        // Without shared memory a first plain read creates the image, so a null image afterwards
        // means the screen can't be read.
        if (!shared) read();
    }
    ~Screen() {
        if (image) {
            if (shared) {
                XShmDetach(display, &shm);
                // The pixels live in the shared segment, not on the heap, so the image lets go of
                // them before it is destroyed; shmdt unmaps them after that.
                image->data = nullptr;
            }
            XDestroyImage(image);
        }
        if (shared) shmdt(shm.shmaddr);
        if (display) XCloseDisplay(display);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Reads through shared memory: no copy of every frame through the socket.
    void share(Visual* visual, int depth) {
        // Creates only the image's description, without pixels. Its bytes_per_line, padding
        // included, sizes the segment: 1920 by 1080 at 32 bits needs 7680 * 1080 = 8294400 bytes.
        image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shm,
                                static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (!image) return;
        shm.shmid =
            shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
        // The server writes the pixels into the segment, so it needs more than read access.
        shm.readOnly = False;
        // Marked for removal at once: it goes when both sides detach, even on a crash.
        shmctl(shm.shmid, IPC_RMID, nullptr);
        // shmat reports failure as the address -1, not null, so that is tested before the server
        // is asked to attach.
        shared = shm.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &shm);
        if (shared) return;
        // Leaves no half-made image behind, so the constructor falls back to a plain read.
        image->data = nullptr;
        XDestroyImage(image);
        image = nullptr;
    }

    // The shared image is refilled in place, while the plain path replaces it on each call. A
    // failed plain read leaves it null, and ok() turns false.
    bool read() {
        const Window root = DefaultRootWindow(display);
        if (shared) return XShmGetImage(display, root, image, 0, 0, AllPlanes) != 0;
        if (image) XDestroyImage(image);
        image = XGetImage(display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                          AllPlanes, ZPixmap);
        return image != nullptr;
    }

    uint32_t pixel(int x, int y) const {
        if (image->bits_per_pixel == 32) {
            const char* row = image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line;
            // Masks off the top byte, which holds no colour, so it can't make equal pixels look
            // changed: 0xff336699 becomes 0x336699.
            return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffffu;
        }
        return static_cast<uint32_t>(XGetPixel(image, x, y));
    }
};

ScreenWatch::ScreenWatch(const std::string& display_name, PictureThreshold threshold)
    : screen_(std::make_unique<Screen>(display_name)), threshold_(threshold) {
    if (!screen_->display)
        error_ = "cannot open the X display";
    else if (!screen_->image)
        error_ = "cannot read the screen";
}

// Defined here because unique_ptr needs the complete Screen type to delete it.
ScreenWatch::~ScreenWatch() = default;

bool ScreenWatch::ok() const {
    return screen_->display && screen_->image;
}

void ScreenWatch::take_snapshot() {
    // Cleared first, so that a failed read leaves it empty rather than stale.
    snapshot_.clear();
    if (!ok() || !screen_->read()) return;
    snapshot_.reserve(static_cast<size_t>(screen_->width) * screen_->height);
    for (int y = 0; y < screen_->height; ++y)
        for (int x = 0; x < screen_->width; ++x) snapshot_.push_back(screen_->pixel(x, y));
}

bool ScreenWatch::shows_picture() {
    if (!ok() || !screen_->read()) return false;
    // With no snapshot of the right size, each pixel counts as changed and only the thresholds
    // decide.
    const bool compare = snapshot_.size() == static_cast<size_t>(screen_->width) * screen_->height;
    int changed = 0;
    std::vector<uint32_t> colours;
    size_t i = 0;
    for (int y = 0; y < screen_->height; ++y) {
        // The index advances in the loop header, so that continue doesn't put it out of step with
        // x and y.
        for (int x = 0; x < screen_->width; ++x, ++i) {
            const uint32_t p = screen_->pixel(x, y);
            if (compare && p == snapshot_[i]) continue;
            ++changed;
            // The list stops growing at the threshold, which keeps this linear search short: at
            // most 16 entries by default.
            if (static_cast<int>(colours.size()) < threshold_.colours &&
                std::find(colours.begin(), colours.end(), p) == colours.end())
                colours.push_back(p);
            // Both limits must be met: by default 5000 changed pixels in 3 colours are not yet a
            // picture. Returning here saves scanning the rest of the screen.
            if (changed >= threshold_.changed_pixels &&
                static_cast<int>(colours.size()) >= threshold_.colours)
                return true;
        }
    }
    return false;
}

bool ScreenWatch::save(const std::string& path) const {
    if (!ok()) return false;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", screen_->width, screen_->height);
    for (int y = 0; y < screen_->height; ++y) {
        for (int x = 0; x < screen_->width; ++x) {
            const uint32_t p = screen_->pixel(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, out);
        }
    }
    // fclose writes out what is still buffered, so a full disk may show only here.
    return std::fclose(out) == 0;
}

}  // namespace bench
