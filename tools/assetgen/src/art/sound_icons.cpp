// Sound toggle icons: a speaker with waves, and the same speaker crossed out.
#include "art/art.hpp"
#include "art/badge.hpp"
#include "art/geometry/shapes.hpp"
#include "art/palette.hpp"

namespace assetgen {

namespace {

constexpr int kSize = 256;
constexpr Vec2 kCentre{kSize * 0.5f, kSize * 0.5f};
constexpr float kRadius = 112.0f;

// The box spans 32 px from `left` and the cone starts at 24, so they overlap and the union merges
// them into one outline. The whole reaches `left` + 62 and is centred on y = 128, the badge's
// middle.
Path speaker(float left) {
    Path out(roundedRect(left, 104.0f, 32.0f, 48.0f, 6.0f));
    out.add(ContourBuilder({left + 24.0f, 106.0f})
                .lineTo({left + 56.0f, 76.0f})
                .quadTo({left + 62.0f, 72.0f}, {left + 62.0f, 80.0f})
                .lineTo({left + 62.0f, 176.0f})
                .quadTo({left + 62.0f, 184.0f}, {left + 56.0f, 180.0f})
                .lineTo({left + 24.0f, 150.0f})
                .close());
    return out.asUnion();
}

bool drawIcon(const ArtOutput& out, const Path& glyph, BadgeStyle style, const char* name) {
    Canvas canvas(kSize, kSize, 4);
    drawBadge(canvas, kCentre, kRadius, style);
    paintIcon(canvas, canvas.mask(glyph), kSize);
    return out.save(canvas, name);
}

} // namespace

bool makeSoundIcons(const ArtOutput& out) {
    constexpr float kWaveCentreX = 130.0f;
    Path volume = speaker(66.0f);
    // Both waves share a centre just right of the cone, which ends at 66 + 62 = 128, and open
    // about 49 degrees up and down. The larger radius puts the outer wave's middle line at x =
    // 184.
    volume.add(arcStroke({kWaveCentreX, kCentre.y}, 28.0f, -0.85f, 0.85f, 12.0f));
    volume.add(arcStroke({kWaveCentreX, kCentre.y}, 54.0f, -0.85f, 0.85f, 12.0f));

    // This speaker sits 12 px further left than the one with waves. It ends at x = 116, which
    // leaves room for the cross, whose strokes run between 144 and 188.
    Path mute = speaker(54.0f);
    mute.add(capsule({144.0f, 106.0f}, {188.0f, 150.0f}, 14.0f));
    mute.add(capsule({188.0f, 106.0f}, {144.0f, 150.0f}, 14.0f));

    // Off is a dull grey badge, not only another glyph: the state reads at a glance.
    return drawIcon(out, volume.asUnion(), {palette::badgeBlue, palette::badgeBlueDeep},
                    "volume.png") &&
           drawIcon(out, mute.asUnion(), {palette::badgeGrey, palette::badgeGreyDeep}, "mute.png");
}

} // namespace assetgen
