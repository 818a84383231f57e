/*
 * Picks the menu picture whose height per width lies nearest the frame's.
 */
#include "screens/MenuBackdrop.hpp"

#include "engine/Camera.hpp"

#include <cmath>

namespace zarvo {

std::string backdropFor(const platform::Screen& frame) {
    struct Backdrop {
        float heightPerWidth;
        const char* picture;
    };
    static constexpr Backdrop kBackdrops[] = {{16.0f / 9.0f, "images/menu_background.png"},
                                              {18.0f / 9.0f, "images/menu_background_9x18.png"},
                                              {19.5f / 9.0f, "images/menu_background_9x19_5.png"},
                                              {21.0f / 9.0f, "images/menu_background_9x21.png"}};
    // A frame of 1080 by 2400 has the shape 2.22, which is 0.06 from 19.5:9 and 0.11 from 21:9, so
    // it gets the 9x19_5 picture.
    const float shape = static_cast<float>(frame.height) / static_cast<float>(frame.width);
    const Backdrop* best = &kBackdrops[0];
    for (const Backdrop& b : kBackdrops) {
        // On a tie the earlier, less tall picture stays.
        if (std::fabs(b.heightPerWidth - shape) < std::fabs(best->heightPerWidth - shape)) {
            best = &b;
        }
    }
    return best->picture;
}

} // namespace zarvo
