// The game's icon for desktop menus: two cards racing across a felt tile, the blue back behind
// and a cream face with a red heart in front. Drawn as flat shapes and simple gradients, so the
// same drawing gives every PNG size of the icon theme and a scalable SVG.
#include "art/art.hpp"
#include "art/card_shape.hpp"
#include "art/palette.hpp"
#include "art/suits.hpp"
#include "raster/png_file.hpp"
#include "vector/picture.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace assetgen {

namespace {

constexpr float kSize = 256.0f;
// A card in the icon keeps the shape of the game's cards.
constexpr float kCardW = 100.0f;
constexpr float kCardH = kCardW * kCardHeight / kCardWidth;
constexpr float kCardR = 10.0f;

// The usual sizes of the hicolor theme's apps folder.
constexpr int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Places a card drawn around the origin at `centre`, turned by `degrees`.
Affine cardPlacement(Vec2 centre, float degrees) {
    return Affine::rotate(radians(degrees)).then(Affine::translate(centre));
}

Path cardOutline(float inset = 0.0f) {
    return Path(roundedRect(-kCardW * 0.5f + inset, -kCardH * 0.5f + inset, kCardW - 2.0f * inset,
                            kCardH - 2.0f * inset, kCardR - inset));
}

void addCardBack(VectorPicture& icon, const Affine& place) {
    const Vec2 top = place.apply({0.0f, -kCardH * 0.5f});
    const Vec2 bottom = place.apply({0.0f, kCardH * 0.5f});
    icon.shapes.push_back(
        {cardOutline().transformed(place),
         VectorFill::linear(top, bottom,
                            {{0.0f, palette::backBlue}, {1.0f, palette::backBlueDeep}})});
    icon.shapes.push_back({roundedRing(-kCardW * 0.5f + 7.0f, -kCardH * 0.5f + 7.0f, kCardW - 14.0f,
                                       kCardH - 14.0f, kCardR - 4.0f, 4.0f)
                               .transformed(place),
                           VectorFill::solid(colors::white)});
    icon.shapes.push_back({suitPath(Suit::Spades, {-16.0f, -30.0f}, 30.0f).transformed(place),
                           VectorFill::solid(colors::white.withAlpha(0.85f))});
}

void addCardFace(VectorPicture& icon, const Affine& place) {
    // A hard shadow: a blurred one has no SVG form that every icon viewer draws the same.
    icon.shapes.push_back({cardOutline().transformed(place.then(Affine::translate({5.0f, 7.0f}))),
                           VectorFill::solid(palette::shadow)});
    const Vec2 top = place.apply({0.0f, -kCardH * 0.5f});
    const Vec2 bottom = place.apply({0.0f, kCardH * 0.5f});
    icon.shapes.push_back(
        {cardOutline().transformed(place),
         VectorFill::linear(top, bottom,
                            {{0.0f, palette::cardCreamTop}, {1.0f, palette::cardCreamBottom}})});
    icon.shapes.push_back({roundedRing(-kCardW * 0.5f, -kCardH * 0.5f, kCardW, kCardH, kCardR, 2.5f)
                               .transformed(place),
                           VectorFill::solid(palette::cardBorder)});
    icon.shapes.push_back({suitPath(Suit::Hearts, {0.0f, 4.0f}, 62.0f).transformed(place),
                           VectorFill::solid(palette::suitRed)});
    const Vec2 corner{-kCardW * 0.5f + 16.0f, -kCardH * 0.5f + 18.0f};
    icon.shapes.push_back({suitPath(Suit::Hearts, corner, 16.0f).transformed(place),
                           VectorFill::solid(palette::suitRed)});
}

VectorPicture appIcon() {
    VectorPicture icon;
    icon.size = kSize;
    // The tile leaves the margin icon themes expect, so it sits level with other apps' icons.
    constexpr float kMargin = 12.0f;
    icon.shapes.push_back(
        {Path(roundedRect(kMargin, kMargin, kSize - 2.0f * kMargin, kSize - 2.0f * kMargin, 44.0f)),
         VectorFill::linear({0.0f, kMargin}, {0.0f, kSize - kMargin},
                            {{0.0f, Color::hex(0x33A063)}, {1.0f, Color::hex(0x124A2C)}})});
    // Speed lines behind the cards: the race.
    for (int i = 0; i < 3; ++i) {
        const float y = 156.0f + 22.0f * static_cast<float>(i);
        const float start = 38.0f + 10.0f * static_cast<float>(i);
        icon.shapes.push_back({Path(capsule({start, y}, {start + 44.0f, y}, 9.0f)),
                               VectorFill::solid(palette::gold.withAlpha(0.9f))});
    }
    addCardBack(icon, cardPlacement({108.0f, 118.0f}, -14.0f));
    addCardFace(icon, cardPlacement({154.0f, 134.0f}, 10.0f));
    return icon;
}

// The icon for launchers that cut their own shape (a circle, a squircle): the felt fills the
// whole square and the drawing shrinks into the middle four fifths that every such shape keeps.
VectorPicture maskableIcon() {
    const VectorPicture round = appIcon();
    VectorPicture icon;
    icon.size = kSize;
    icon.shapes.push_back(
        {Path(roundedRect(0.0f, 0.0f, kSize, kSize, 0.0f)),
         VectorFill::linear({0.0f, 0.0f}, {0.0f, kSize},
                            {{0.0f, Color::hex(0x33A063)}, {1.0f, Color::hex(0x124A2C)}})});
    constexpr float kScale = 0.74f;
    const Affine inward = Affine::translate({-kSize * 0.5f, -kSize * 0.5f})
                              .then(Affine::scale(kScale, kScale))
                              .then(Affine::translate({kSize * 0.5f, kSize * 0.5f}));
    // The rounded tile of the round icon is the first shape: the square felt takes its place.
    for (std::size_t i = 1; i < round.shapes.size(); ++i) {
        VectorShape shape = round.shapes[i];
        shape.path = shape.path.transformed(inward);
        shape.fill.from = inward.apply(shape.fill.from);
        shape.fill.to = inward.apply(shape.fill.to);
        icon.shapes.push_back(std::move(shape));
    }
    return icon;
}

bool saveText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

} // namespace

bool makeAppIcons(const std::filesystem::path& iconDir) {
    const VectorPicture icon = appIcon();
    std::error_code error;
    std::filesystem::create_directories(iconDir, error);
    for (const int size : kPngSizes) {
        // Small sizes get a finer grid so their few pixels still come out evenly covered.
        Canvas canvas(size, size, std::clamp(1024 / size, 2, 16));
        drawPicture(canvas, icon);
        const std::string name = "zarvo_" + std::to_string(size) + ".png";
        if (!savePng(canvas.resolve(), iconDir / name)) {
            return false;
        }
        std::printf("  %s\n", (iconDir / name).string().c_str());
    }
    {
        constexpr int kMaskableSize = 512;
        Canvas canvas(kMaskableSize, kMaskableSize, 2);
        drawPicture(canvas, maskableIcon());
        const std::filesystem::path file = iconDir / "zarvo_maskable_512.png";
        if (!savePng(canvas.resolve(), file)) {
            return false;
        }
        std::printf("  %s\n", file.string().c_str());
    }
    if (!saveText(iconDir / "zarvo.svg", svgDocument(icon))) {
        return false;
    }
    std::printf("  %s\n", (iconDir / "zarvo.svg").string().c_str());
    return true;
}

} // namespace assetgen
