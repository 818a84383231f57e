// The 52 card faces: corner indices, a big centre suit, and framed panels for the courts.
#include "art/art.hpp"
#include "art/card_shape.hpp"
#include "art/palette.hpp"
#include "art/suits.hpp"

#include <cstdio>
#include <string>

namespace assetgen {

namespace {

constexpr Vec2 kCardCentre{kCardWidth * 0.5f, kCardHeight * 0.5f};

// Corner index: a big bold rank with a small suit under it.
constexpr float kIndexX = 31.0f;
constexpr float kIndexTop = 15.0f;
constexpr float kIndexCap = 50.0f;
// Centred on x = 31, a width of 46 runs from 8 to 54, clear of the court panel, which starts at
// 60.
constexpr float kIndexMaxWidth = 46.0f;
constexpr float kIndexSuitHeight = 26.0f;
constexpr float kIndexGap = 9.0f;

// Values run from 2 to 14 with the ace high; 10 is the only label with two characters.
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

Color ink(Suit suit) {
    return isRed(suit) ? palette::suitRed : palette::suitBlack;
}
Color inkDeep(Suit suit) {
    return isRed(suit) ? palette::suitRedDeep : palette::suitBlackDeep;
}

void drawBlank(Canvas& canvas) {
    canvas.paint(
        canvas.mask(cardShape()),
        verticalGradient(0.0f, kCardHeight, palette::cardCreamTop, palette::cardCreamBottom));
    canvas.fill(roundedRing(0.0f, 0.0f, kCardWidth, kCardHeight, kCardRadius, 2.0f),
                palette::cardBorder);
}

void drawIndices(Canvas& canvas, TextRenderer& text, int value, Suit suit) {
    Mask corner = canvas.emptyMask();
    text.draw(corner, canvas, rankLabel(value), {kIndexX, kIndexTop + kIndexCap * 0.5f}, kIndexCap,
              kIndexMaxWidth);
    // The suit's centre is 15 + 50 + 9 + 13 = 87, so it spans 74 to 100 and starts 9 below the
    // rank.
    const float suitY = kIndexTop + kIndexCap + kIndexGap + kIndexSuitHeight * 0.5f;
    // Adds to the mask that already holds the rank, so it has to pass the grid scale itself;
    // canvas.mask would make a separate mask.
    rasterise(corner, suitPath(suit, {kIndexX, suitY}, kIndexSuitHeight),
              static_cast<float>(canvas.scale()));
    // The half turn sends the suit at (31, 87) to (209, 249), so the card reads the same from
    // either end.
    corner.unite(corner.rotated180());
    canvas.paint(corner, ink(suit));
}

// A suit symbol with a faint drop shadow and a top-to-bottom shade.
void drawBigSuit(Canvas& canvas, Suit suit, Vec2 centre, float height) {
    const Mask symbol = canvas.mask(suitPath(suit, centre, height));
    canvas.shadow(symbol, {0.0f, height * 0.03f}, height * 0.025f, Color::hex(0x000000, 0.16f));
    const float top = centre.y - height * 0.5f;
    canvas.paint(symbol,
                 verticalGradient(top, top + height, ink(suit).shade(1.08f), inkDeep(suit)));
}

void drawCourtPanel(Canvas& canvas, TextRenderer& text, int value, Suit suit) {
    // Spans x 60 to 180 and y 24 to 312, which centres the panel on the card; the half turn of the
    // suits and the centred letter rely on that.
    constexpr float x = 60.0f, y = 24.0f, w = 120.0f, h = kCardHeight - 48.0f, r = 12.0f;
    const Color base = isRed(suit) ? Color::hex(0xE04A3F) : Color::hex(0x3B4763);
    const Color deep = isRed(suit) ? Color::hex(0xA9202E) : Color::hex(0x1C2235);

    const Mask panel = canvas.mask(roundedRect(x, y, w, h, r));
    canvas.shadow(panel, {0.0f, 2.0f}, 2.5f, Color::hex(0x000000, 0.18f));
    canvas.paint(panel, radialGradient(kCardCentre, h * 0.62f, {{0.0f, base}, {1.0f, deep}}, 1.6f));

    // Faint diamond lattice inside the panel.
    Path lattice;
    // Starting half a step in gives 5 columns and 12 rows of 24, which fill 120 by 288 exactly,
    // with equal margins.
    for (float cy = y + 12.0f; cy < y + h; cy += 24.0f) {
        for (float cx = x + 12.0f; cx < x + w; cx += 24.0f) {
            lattice.add(
                polygon({{cx, cy - 7.0f}, {cx + 5.0f, cy}, {cx, cy + 7.0f}, {cx - 5.0f, cy}}));
        }
    }
    Mask pattern = canvas.mask(lattice);
    pattern.intersect(panel);
    canvas.paint(pattern, Color::hex(0xFFFFFF, 0.08f));

    canvas.fill(roundedRing(x, y, w, h, r, 3.5f), palette::gold);
    canvas.fill(roundedRing(x + 7.0f, y + 7.0f, w - 14.0f, h - 14.0f, r - 5.0f, 1.2f),
                palette::goldLight.withAlpha(0.75f));

    // One suit at y = 70 and its half-turn copy at 266 leave the middle free for the letter, which
    // is 88 tall and runs from 124 to 212.
    Mask suits = canvas.mask(suitPath(suit, {kCardCentre.x, y + 46.0f}, 34.0f));
    suits.unite(suits.rotated180());
    canvas.shadow(suits, {0.0f, 1.5f}, 1.5f, Color::hex(0x000000, 0.25f));
    canvas.paint(suits, palette::goldLight);

    Mask letter = canvas.emptyMask();
    text.draw(letter, canvas, rankLabel(value), kCardCentre, 88.0f);
    canvas.shadow(letter, {0.0f, 3.0f}, 2.5f, Color::hex(0x000000, 0.35f));
    canvas.paint(letter, verticalGradient(kCardCentre.y - 44.0f, kCardCentre.y + 44.0f,
                                          colors::white, Color::hex(0xFFF1D6)));
}

// Number cards show a single symbol whatever their value, so the corner indices alone tell 2 to 10
// apart.
void drawCentre(Canvas& canvas, TextRenderer& text, int value, Suit suit) {
    if (value >= 11 && value <= 13) {
        drawCourtPanel(canvas, text, value, suit);
    } else if (value == 14) {
        drawBigSuit(canvas, suit, kCardCentre, 132.0f);
    } else {
        drawBigSuit(canvas, suit, kCardCentre, 108.0f);
    }
}

} // namespace

// Each card starts on a fresh canvas, and the blank goes first because the rest is painted over
// it. The first failed save ends the run, leaving the files already written.
bool makeCardFaces(const ArtOutput& out) {
    for (Suit suit : kAllSuits) {
        for (int value = 2; value <= 14; ++value) {
            Canvas canvas(kCardWidth, kCardHeight, kCardScale);
            drawBlank(canvas);
            drawIndices(canvas, out.text(), value, suit);
            drawCentre(canvas, out.text(), value, suit);
            char name[32];
            // A name such as `cards/card_02_` plus the suit letter and `.png` takes 19 characters,
            // so it fits in 32 with its terminator.
            std::snprintf(name, sizeof name, "cards/card_%02d_%c.png", value, suitLetter(suit));
            if (!out.save(canvas, name)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace assetgen
