#pragma once

#include <memory>
#include <string>

// Watches an X server for the first painted top-level window: the way to see when a program we
// cannot change (and one we can, measured the same way) first shows something on screen.
namespace bench {

class ScreenWatch {
public:
    // Connects to $DISPLAY; throws std::runtime_error when there is none.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    struct Look {
        bool painted; // the window shows more than one colour: a window the X server has only
                      // cleared to its background colour does not count
        bool changed; // the picture differs from the one the last look saw
    };
    // Reads the picture of the largest window mapped on the screen.
    Look look();

    // Write, as PNG, the first painted picture and the latest one looked at.
    void saveFirstPicture(const std::string& path) const;
    void saveLatestPicture(const std::string& path) const;

    struct Picture;

private:
    void* display_;
    std::unique_ptr<Picture> first_;
    std::unique_ptr<Picture> latest_;
};

} // namespace bench
