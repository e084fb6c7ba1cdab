#pragma once
// Watches an X display for a program's first picture: the screen is read
// through shared memory (plain XGetImage where the server has no MIT-SHM)
// and compared with a snapshot taken before the program started. A picture
// is there once enough pixels changed and they hold enough different
// colours: a window that is mapped but still blank, or only cleared to one
// colour, doesn't count.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// How much of the screen must change, in how many colours, to be a picture.
struct PictureThreshold {
    int changed_pixels = 2000;
    int colours = 16;
};

class ScreenWatch {
  public:
    // Opens `display_name` (DISPLAY when empty); ok() says whether it could.
    explicit ScreenWatch(const std::string& display_name = {}, PictureThreshold threshold = {});
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    bool ok() const;
    const std::string& error() const { return error_; }

    // Remembers the screen as it is now: what a picture must differ from.
    void take_snapshot();
    // Reads the screen and tells whether it shows a picture.
    bool shows_picture();
    // Writes the screen as last read to a binary PPM file; false on failure.
    bool save(const std::string& path) const;

  private:
    struct Screen;  // the X connection and the image it reads into

    std::unique_ptr<Screen> screen_;
    PictureThreshold threshold_;
    std::vector<uint32_t> snapshot_;
    std::string error_;
};

}  // namespace bench
