// The card back: deep blue with a diamond lattice, a white inner border and a suit medallion.
#include "art/art.hpp"
#include "art/card_shape.hpp"
#include "art/palette.hpp"
#include "art/suits.hpp"

namespace assetgen {

namespace {

constexpr Vec2 kCentre{kCardWidth * 0.5f, kCardHeight * 0.5f};

// Diagonal lines through the card centre every `kSpacing` along x, so the pattern is symmetric.
void drawLattice(Canvas& canvas, const Mask& field) {
    constexpr float kSpacing = 20.0f;
    // Half the length of a line along x and y; 168 would be enough to get from the centre row to
    // the top or bottom edge.
    constexpr float kReach = kCardHeight;
    Path lines;
    // A 45-degree line touches the card only while its offset from the centre is at most 120 + 168
    // = 288, so k matters up to 14; the wider range leaves no bare corner.
    for (int k = -30; k <= 30; ++k) {
        const float x = kCentre.x + static_cast<float>(k) * kSpacing;
        lines.add(
            capsule({x - kReach, kCentre.y - kReach}, {x + kReach, kCentre.y + kReach}, 1.4f));
        lines.add(
            capsule({x - kReach, kCentre.y + kReach}, {x + kReach, kCentre.y - kReach}, 1.4f));
    }
    // Both directions share one mask, so the translucent paint goes on once where lines cross.
    Mask lattice = canvas.mask(lines);
    lattice.intersect(field);
    canvas.paint(lattice, Color::hex(0xA9C8FF, 0.28f));

    // A small diamond in the middle of every lattice cell.
    Path dots;
    // Half a spacing puts grid points on crossings and cell middles alike. The loops reach 130
    // across and 180 down from the centre, past the card's half sizes of 120 and 168.
    const float half = kSpacing * 0.5f;
    for (int b = -18; b <= 18; ++b) {
        for (int a = -13; a <= 13; ++a) {
            // An even sum is a crossing: a = 1, b = 1 lies on the main diagonal. An odd one, such
            // as a = 1, b = 0, lies midway between lines. Negative odd sums give -1, so the test
            // is against 0.
            if ((a + b) % 2 == 0) {
                continue;
            }
            const Vec2 c{kCentre.x + static_cast<float>(a) * half,
                         kCentre.y + static_cast<float>(b) * half};
            dots.add(polygon(
                {{c.x, c.y - 3.5f}, {c.x + 3.5f, c.y}, {c.x, c.y + 3.5f}, {c.x - 3.5f, c.y}}));
        }
    }
    Mask diamonds = canvas.mask(dots);
    diamonds.intersect(field);
    canvas.paint(diamonds, Color::hex(0xD6E4FF, 0.30f));
}

void drawMedallion(Canvas& canvas) {
    constexpr float kRadius = 52.0f;
    const Mask disc = canvas.mask(circle(kCentre, kRadius));
    canvas.shadow(disc, {0.0f, 2.0f}, 3.0f, Color::hex(0x000000, 0.35f));
    canvas.paint(disc,
                 radialGradient({kCentre.x, kCentre.y - 20.0f}, kRadius * 1.6f,
                                {{0.0f, Color::hex(0x2A5CB8)}, {1.0f, Color::hex(0x112A5E)}}));
    canvas.fill(ring(kCentre, kRadius, 3.5f), colors::white);
    canvas.fill(ring(kCentre, kRadius - 8.0f, 1.2f), Color::hex(0xFFFFFF, 0.45f));

    constexpr float kOffset = 21.0f;
    constexpr float kSize = 18.0f;
    Path suits = suitPath(Suit::Spades, {kCentre.x, kCentre.y - kOffset}, kSize);
    suits.add(suitPath(Suit::Hearts, {kCentre.x + kOffset, kCentre.y}, kSize));
    suits.add(suitPath(Suit::Clubs, {kCentre.x, kCentre.y + kOffset}, kSize));
    suits.add(suitPath(Suit::Diamonds, {kCentre.x - kOffset, kCentre.y}, kSize));
    canvas.fill(suits, colors::white);
}

} // namespace

bool makeCardBack(const ArtOutput& out) {
    Canvas canvas(kCardWidth, kCardHeight, kCardScale);
    const Mask body = canvas.mask(cardShape());
    canvas.paint(body,
                 radialGradient({kCentre.x, kCentre.y - 40.0f}, 250.0f,
                                {{0.0f, palette::backBlue}, {1.0f, palette::backBlueDeep}}, 1.3f));

    // Starts 16 in from the edge while the white border starts 10 in, so the lattice stays inside
    // the frame.
    const Mask field =
        canvas.mask(roundedRect(16.0f, 16.0f, kCardWidth - 32.0f, kCardHeight - 32.0f, 7.0f));
    drawLattice(canvas, field);

    canvas.fill(roundedRing(10.0f, 10.0f, kCardWidth - 20.0f, kCardHeight - 20.0f, 11.0f, 3.5f),
                colors::white);
    // The disc has to cover the lattice at the centre, so it comes later.
    drawMedallion(canvas);

    // A soft sheen over the top half and a dark edge that separates the card from the felt.
    canvas.paint(body, verticalGradient(0.0f, kCardHeight * 0.55f, Color::hex(0xFFFFFF, 0.10f),
                                        Color::hex(0xFFFFFF, 0.0f)));
    // Painted after the sheen, which would otherwise lighten the edge.
    canvas.fill(roundedRing(0.0f, 0.0f, kCardWidth, kCardHeight, kCardRadius, 1.6f),
                Color::hex(0x0B1C45));
    return out.save(canvas, "cards/back.png");
}

} // namespace assetgen
