// The 52 card faces: corner indices, and a centre drawn double-ended like a printed card's: two
// pips, the lower one turned, or a framed court panel with its letter mirrored.
#include "art/card_face.hpp"

#include "art/card_shape.hpp"
#include "art/palette.hpp"

#include <iterator>
#include <mutex>
#include <optional>
#include <string>

namespace platform::art {

namespace {

constexpr Vec2 kCardCentre{kCardWidth * 0.5f, kCardHeight * 0.5f};
// Fine rows painted in one step: a few milliseconds of a slow phone's page.
constexpr int kBand = 64;

// Corner index: a big bold rank with a small suit under it.
constexpr float kIndexX = 31.0f;
constexpr float kIndexTop = 15.0f;
constexpr float kIndexCap = 50.0f;
constexpr float kIndexMaxWidth = 46.0f;
constexpr float kIndexSuitHeight = 26.0f;
constexpr float kIndexGap = 9.0f;

std::string rankLabel(int value) {
    switch (value) {
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    case 14:
        return "A";
    default:
        return std::to_string(value);
    }
}

struct Inks {
    Color ink;
    Color deep;
    Color panel;
    Color panelDeep;
};

Inks inks(Suit suit, SuitColours colours) {
    if (colours == SuitColours::Four && suit == Suit::Clubs) {
        return {palette::suitGreen, palette::suitGreenDeep, Color::hex(0x2F9A55),
                Color::hex(0x17613A)};
    }
    if (colours == SuitColours::Four && suit == Suit::Diamonds) {
        return {palette::suitBlue, palette::suitBlueDeep, Color::hex(0x3F78D8),
                Color::hex(0x1D3F8F)};
    }
    if (isRed(suit)) {
        return {palette::suitRed, palette::suitRedDeep, Color::hex(0xE04A3F), Color::hex(0xA9202E)};
    }
    return {palette::suitBlack, palette::suitBlackDeep, Color::hex(0x3B4763), Color::hex(0x1C2235)};
}

// The point a half turn about the card's centre takes `p` to.
Vec2 turned(Vec2 p) {
    return {kCardWidth - p.x, kCardHeight - p.y};
}

// `upper` on the top half and the same turned half round on the bottom half, so that a shape
// and its turned copy are shaded alike.
Paint doubleEnded(Paint upper) {
    return [upper = std::move(upper)](Vec2 p) {
        return p.y < kCardCentre.y ? upper(p) : upper(turned(p));
    };
}

Mask withTurnedCopy(Mask mask) {
    mask.unite(mask.rotated180());
    return mask;
}

// The blank card: cream, a shade darker towards both ends, and its border.
// Every face starts from the same blank, drawn once (by whichever face comes first, or by two
// at once on two threads, to the same blank).
std::mutex blankLock;
std::optional<Canvas> blankDrawn;

Steps copyBlank(Canvas& into) {
    {
        const std::lock_guard lock(blankLock);
        if (blankDrawn) {
            into = *blankDrawn;
            co_return;
        }
    }
    Canvas canvas(kCardWidth, kCardHeight, kCardScale);
    for (Steps s = paintInBands(canvas, canvas.mask(cardShape()),
                                linearGradient({0.0f, 0.0f}, {0.0f, kCardHeight},
                                               {{0.0f, palette::cardCreamBottom},
                                                {0.5f, palette::cardCreamTop},
                                                {1.0f, palette::cardCreamBottom}}),
                                kBand);
         s.step();) {
        co_yield kPause;
    }
    canvas.fill(roundedRing(0.0f, 0.0f, kCardWidth, kCardHeight, kCardRadius, 2.0f),
                palette::cardBorder);
    const std::lock_guard lock(blankLock);
    if (!blankDrawn) {
        blankDrawn = std::move(canvas);
    }
    into = *blankDrawn;
}

Steps drawIndices(Canvas& canvas, TextRenderer& text, int value, Suit suit, Inks ink) {
    Mask corner = canvas.emptyMask();
    text.draw(corner, canvas, rankLabel(value), {kIndexX, kIndexTop + kIndexCap * 0.5f}, kIndexCap,
              kIndexMaxWidth);
    const float suitY = kIndexTop + kIndexCap + kIndexGap + kIndexSuitHeight * 0.5f;
    rasterise(corner, suitPath(suit, {kIndexX, suitY}, kIndexSuitHeight),
              static_cast<float>(canvas.scale()));
    co_yield kPause;
    corner = withTurnedCopy(std::move(corner));
    co_yield kPause;
    canvas.paint(corner, ink.ink);
}

// A pip above the middle and its turned copy below, with a soft shadow round both and a
// shade from each one's tip to its foot.
Steps drawPips(Canvas& canvas, Suit suit, float offset, float height, Inks ink) {
    const Vec2 centre{kCardCentre.x, kCardCentre.y - offset};
    Mask pips = canvas.mask(suitPath(suit, centre, height));
    co_yield kPause;
    pips = withTurnedCopy(std::move(pips));
    co_yield kPause;
    for (Steps s = shadowInSteps(canvas, pips, {0.0f, 0.0f}, height * 0.03f,
                                 Color::hex(0x000000, 0.16f), kBand);
         s.step();) {
        co_yield kPause;
    }
    const float top = centre.y - height * 0.5f;
    for (Steps s = paintInBands(
             canvas, std::move(pips),
             doubleEnded(verticalGradient(top, top + height, ink.ink.shade(1.08f), ink.deep)),
             kBand);
         s.step();) {
        co_yield kPause;
    }
}

Steps drawCourtPanel(Canvas& canvas, TextRenderer& text, int value, Suit suit, Inks ink) {
    constexpr float x = 60.0f, y = 24.0f, w = 120.0f, h = kCardHeight - 48.0f, r = 12.0f;

    const Mask panel = canvas.mask(roundedRect(x, y, w, h, r));
    co_yield kPause;
    for (Steps s =
             shadowInSteps(canvas, panel, {0.0f, 0.0f}, 2.5f, Color::hex(0x000000, 0.18f), kBand);
         s.step();) {
        co_yield kPause;
    }
    for (Steps s = paintInBands(canvas, panel,
                                radialGradient(kCardCentre, h * 0.62f,
                                               {{0.0f, ink.panel}, {1.0f, ink.panelDeep}}, 1.6f),
                                kBand);
         s.step();) {
        co_yield kPause;
    }

    // Faint diamond lattice inside the panel.
    Path lattice;
    for (float cy = y + 12.0f; cy < y + h; cy += 24.0f) {
        for (float cx = x + 12.0f; cx < x + w; cx += 24.0f) {
            lattice.add(
                polygon({{cx, cy - 7.0f}, {cx + 5.0f, cy}, {cx, cy + 7.0f}, {cx - 5.0f, cy}}));
        }
    }
    Mask pattern = canvas.mask(lattice);
    pattern.intersect(panel);
    canvas.paint(pattern, Color::hex(0xFFFFFF, 0.08f));
    co_yield kPause;

    canvas.fill(roundedRing(x, y, w, h, r, 3.5f), palette::gold);
    canvas.fill(roundedRing(x + 7.0f, y + 7.0f, w - 14.0f, h - 14.0f, r - 5.0f, 1.2f),
                palette::goldLight.withAlpha(0.75f));
    // The fold between the two halves.
    canvas.fill(rect(x + 16.0f, kCardCentre.y - 0.6f, w - 32.0f, 1.2f),
                palette::goldLight.withAlpha(0.6f));
    co_yield kPause;

    const Mask suits =
        withTurnedCopy(canvas.mask(suitPath(suit, {kCardCentre.x, y + 46.0f}, 34.0f)));
    co_yield kPause;
    for (Steps s =
             shadowInSteps(canvas, suits, {0.0f, 0.0f}, 1.5f, Color::hex(0x000000, 0.25f), kBand);
         s.step();) {
        co_yield kPause;
    }
    canvas.paint(suits, palette::goldLight);
    co_yield kPause;

    constexpr float kLetterCap = 60.0f;
    constexpr Vec2 kLetterCentre{kCardCentre.x, kCardCentre.y - 46.0f};
    Mask letter = canvas.emptyMask();
    text.draw(letter, canvas, rankLabel(value), kLetterCentre, kLetterCap);
    co_yield kPause;
    letter = withTurnedCopy(std::move(letter));
    co_yield kPause;
    for (Steps s =
             shadowInSteps(canvas, letter, {0.0f, 0.0f}, 2.5f, Color::hex(0x000000, 0.35f), kBand);
         s.step();) {
        co_yield kPause;
    }
    canvas.paint(letter, doubleEnded(verticalGradient(kLetterCentre.y - kLetterCap * 0.5f,
                                                      kLetterCentre.y + kLetterCap * 0.5f,
                                                      colors::white, Color::hex(0xFFF1D6))));
}

Steps drawCentre(Canvas& canvas, TextRenderer& text, int value, Suit suit, Inks ink) {
    Steps centre = value >= 11 && value <= 13 ? drawCourtPanel(canvas, text, value, suit, ink)
                   : value == 14              ? drawPips(canvas, suit, 58.0f, 100.0f, ink)
                                              : drawPips(canvas, suit, 48.0f, 78.0f, ink);
    while (centre.step()) {
        co_yield kPause;
    }
}

} // namespace

int cardFaceWidthFor(int shownPx) {
    for (const int width : kCardFaceWidths) {
        if (width >= shownPx) {
            return width;
        }
    }
    return std::end(kCardFaceWidths)[-1];
}

Drawing drawCardFaceInSteps(TextRenderer& text, int value, Suit suit, SuitColours colours,
                            int width) {
    // Fine cells a side of a face's pixel: 4, 3 or 2.
    const int cells = kCardScale * kCardWidth / cardFaceWidthFor(width);
    Canvas canvas(0, 0, kCardScale);
    for (Steps s = copyBlank(canvas); s.step();) {
        co_yield kPause;
    }
    co_yield kPause;
    const Inks ink = inks(suit, colours);
    for (Steps s = drawIndices(canvas, text, value, suit, ink); s.step();) {
        co_yield kPause;
    }
    for (Steps s = drawCentre(canvas, text, value, suit, ink); s.step();) {
        co_yield kPause;
    }
    Image image = canvas.unresolved(cells);
    for (Steps s = resolveInBands(canvas, image, kBand / cells); s.step();) {
        co_yield kPause;
    }
    co_return image;
}

Image drawCardFace(TextRenderer& text, int value, Suit suit, SuitColours colours, int width) {
    return drawCardFaceInSteps(text, value, suit, colours, width).finish();
}

} // namespace platform::art
