// The settings button: a white gear on a round badge.
#include "art/art.hpp"
#include "art/badge.hpp"
#include "art/geometry/shapes.hpp"
#include "art/palette.hpp"

#include <algorithm>

namespace assetgen {

namespace {

constexpr int kSize = 192;
constexpr Vec2 kCentre{kSize * 0.5f, kSize * 0.5f};

// Each tooth adds three runs of 11 points: the root circle up to the tooth, the tip, and the root
// circle after it. The flanks are the straight joins between runs. With 8 teeth the pitch is 45
// degrees, so a tooth spans 12.15 degrees either side of its middle at the root and 7.65 at the
// tip. A tooth's last point falls on the next one's first, which closes the ring without a gap.
Contour gearOutline(Vec2 centre, int teeth, float outer, float root) {
    const float pitch = 2.0f * kPi / static_cast<float>(teeth);
    const float baseHalf = pitch * 0.27f; // tooth width where it meets the body
    const float tipHalf = pitch * 0.17f;  // narrower at the tip
    constexpr int kArcSteps = 10;
    Contour out;
    for (int i = 0; i < teeth; ++i) {
        const float a = -kPi * 0.5f + pitch * static_cast<float>(i);
        for (int s = 0; s <= kArcSteps; ++s) {
            const float t = static_cast<float>(s) / kArcSteps;
            out.push_back(centre + polar(root, a - pitch * 0.5f + (pitch * 0.5f - baseHalf) * t));
        }
        for (int s = 0; s <= kArcSteps; ++s) {
            const float t = static_cast<float>(s) / kArcSteps;
            out.push_back(centre + polar(outer, a - tipHalf + 2.0f * tipHalf * t));
        }
        for (int s = 0; s <= kArcSteps; ++s) {
            const float t = static_cast<float>(s) / kArcSteps;
            out.push_back(centre + polar(root, a + baseHalf + (pitch * 0.5f - baseHalf) * t));
        }
    }
    return out;
}

} // namespace

bool makeGear(const ArtOutput& out) {
    Canvas canvas(kSize, kSize, 4);
    drawBadge(canvas, kCentre, 84.0f, {palette::badgeBlue, palette::badgeBlueDeep});
    Mask gear = canvas.mask(gearOutline(kCentre, 8, 52.0f, 40.0f));
    // The hub hole is taken out of the coverage rather than painted, so the badge drawn before
    // shows through it.
    gear.subtract(canvas.mask(circle(kCentre, 16.0f)));
    paintIcon(canvas, gear, kSize);
    return out.save(canvas, "gear.png");
}

} // namespace assetgen
