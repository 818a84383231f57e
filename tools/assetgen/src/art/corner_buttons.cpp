// The menu's corner buttons, one family: the same glossy blue badge, drawn as large, with a
// white icon of one weight: the gear (settings), the question mark (how to play) and the star
// (statistics). The gear is a world sprite the menu scales to a tenth of the table's width; the
// other two are canvas buttons whose picture is also their tap area, a thumb's 0.135 of the
// width, so their badge sits in a clear margin that makes it the gear's size.
#include "art/art.hpp"
#include "art/badge.hpp"
#include "art/geometry/shapes.hpp"
#include "art/palette.hpp"

#include <algorithm>

namespace assetgen {

namespace {

constexpr int kGearSize = 192;
// The tap area's share of the width over the gear's (0.135 / 0.1), in pixels of the picture.
constexpr int kTapSize = 259;
// The badge nearly fills the gear's picture: 49.5 px at 540 wide. Its shadow's faint tail ends
// inside the picture.
constexpr float kRadius = 88.0f;
const BadgeStyle kBlue{palette::badgeBlue, palette::badgeBlueDeep};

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

// The badge with its icon, on a square picture of `size` pixels; the icon's shadow is scaled
// to the badge, not to the picture, so that the three match.
template <class IconMask>
bool drawCornerButton(const ArtOutput& out, int size, const char* name, IconMask iconMask) {
    Canvas canvas(size, size, 4);
    const Vec2 centre{size * 0.5f, size * 0.5f};
    drawBadge(canvas, centre, kRadius, kBlue);
    paintIcon(canvas, iconMask(canvas, centre), static_cast<float>(kGearSize));
    return out.save(canvas, name);
}

} // namespace

bool makeCornerButtons(const ArtOutput& out) {
    // The icons are as tall as the gear: 0.63 of the badge across.
    constexpr float kIconHalf = 55.0f;
    const auto gear = [](const Canvas& canvas, Vec2 centre) {
        Mask icon = canvas.mask(gearOutline(centre, 8, kIconHalf, 42.5f));
        icon.subtract(canvas.mask(circle(centre, 17.0f)));
        return icon;
    };
    const auto question = [&out](const Canvas& canvas, Vec2 centre) {
        Mask icon = canvas.emptyMask();
        out.text().draw(icon, canvas, "?", centre, 2.0f * kIconHalf * 0.86f);
        return icon;
    };
    const auto star = [](const Canvas& canvas, Vec2 centre) {
        // A star's centre of mass lies below its middle: lift it a little to look centred.
        return canvas.mask(
            regularStar({centre.x, centre.y + 4.0f}, 1.04f * kIconHalf, 0.45f * kIconHalf, 5));
    };
    return drawCornerButton(out, kGearSize, "gear.png", gear) &&
           drawCornerButton(out, kTapSize, "help.png", question) &&
           drawCornerButton(out, kTapSize, "statistics.png", star);
}

} // namespace assetgen
