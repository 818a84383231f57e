#include "art/badge.hpp"

#include "art/geometry/shapes.hpp"

namespace platform::art {

Mask drawBadge(Canvas& canvas, Vec2 centre, float radius, BadgeStyle style) {
    const Mask body = canvas.mask(circle(centre, radius));
    canvas.shadow(body, {0.0f, radius * 0.035f}, radius * 0.025f, Color::hex(0x000000, 0.35f));
    canvas.paint(body, radialGradient({centre.x, centre.y - radius * 0.45f}, radius * 1.5f,
                                      {{0.0f, style.light}, {1.0f, style.deep}}));

    // A lighter rim catches the light at the top and fades towards the bottom.
    canvas.paint(canvas.mask(ring(centre, radius, radius * 0.055f)),
                 verticalGradient(centre.y - radius, centre.y + radius, Color::hex(0xFFFFFF, 0.55f),
                                  Color::hex(0xFFFFFF, 0.08f)));

    Mask gloss =
        canvas.mask(ellipse({centre.x, centre.y - radius * 0.48f}, radius * 0.74f, radius * 0.42f));
    gloss.intersect(body);
    canvas.paint(gloss, verticalGradient(centre.y - radius * 0.9f, centre.y - radius * 0.06f,
                                         Color::hex(0xFFFFFF, 0.30f), Color::hex(0xFFFFFF, 0.0f)));
    return body;
}

void paintIcon(Canvas& canvas, const Mask& icon, float size) {
    canvas.shadow(icon, {0.0f, size * 0.012f}, size * 0.01f, Color::hex(0x000000, 0.28f));
    canvas.paint(icon, Color::hex(0xFFFFFF));
}

} // namespace platform::art
