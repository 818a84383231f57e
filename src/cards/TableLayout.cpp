#include "cards/TableLayout.hpp"

#include "engine/Ads.hpp"
#include "engine/PlayArea.hpp"

#include <algorithm>
#include <cmath>

namespace zarvo {

namespace {

// In card widths: the gap between two slots (as on the portrait table, W / 30 against W / 6),
// and the wider one between a row and its stack.
constexpr float kSlotGap = 0.2f;
constexpr float kStackGap = 0.6f;
// A row with its stack: six cards, four slot gaps and the stack's gap.
constexpr float kRowWidths = 6.0f + 4.0f * kSlotGap + kStackGap;
// The centre: the piles a slot gap apart, each side stack a wider gap beside its pile.
constexpr float kSideGap = 0.35f;
// In view heights: the felt round the cards, and the least felt between two lines of cards,
// which holds a seat's name or a caption.
constexpr float kEdge = 0.025f;
constexpr float kLeastBand = 0.085f;

RowLine rowLine(float cardWidth, float centreX, float y, bool stackRight) {
    const float w = cardWidth;
    const float left = centreX - 0.5f * kRowWidths * w;
    const float firstSlot = stackRight ? left + 0.5f * w : left + (1.0f + kStackGap + 0.5f) * w;
    RowLine line;
    for (std::size_t i = 0; i < line.x.size(); ++i) {
        line.x[i] = firstSlot + static_cast<float>(i) * (1.0f + kSlotGap) * w;
    }
    line.y = y;
    const float stackX =
        stackRight ? line.x[4] + (1.0f + kStackGap) * w : line.x[0] - (1.0f + kStackGap) * w;
    line.stack = {stackX, y, 0.0f};
    return line;
}

} // namespace

std::optional<WideTable> wideTable(const WideTableInput& in) {
    const ViewRect& v = in.view;
    const float edge = kEdge * v.height;
    const float bottom = v.bottom + in.bannerHeight + edge + in.stackEdgeDrop;
    const float top = v.bottom + v.height - edge;
    const float byHeight = (top - bottom - 2.0f * kLeastBand * v.height) / (3.0f * in.cardShape);
    const float byWidth = (v.width - 2.0f * edge) / kRowWidths;
    const float w = std::min(byHeight, byWidth);
    if (w <= in.portraitCardWidth) {
        return std::nullopt;
    }
    const float h = w * in.cardShape;
    WideTable t;
    t.cardWidth = w;
    const float middle = v.left + 0.5f * v.width;
    const float nearY = bottom + 0.5f * h;
    const float farY = top - 0.5f * h;
    t.centreY = 0.5f * (nearY + farY);
    t.nearRow = rowLine(w, middle, nearY, in.nearStackRight);
    t.farRow = rowLine(w, middle, farY, in.farStackRight);
    const float pile = 0.5f * (1.0f + kSlotGap) * w;
    const float side = pile + (1.0f + kSideGap) * w;
    t.centreX = {middle - side, middle - pile, middle + pile, middle + side};
    t.nearBandBottom = nearY + 0.5f * h;
    t.nearBandTop = t.centreY - 0.5f * h;
    t.farBandBottom = t.centreY + 0.5f * h;
    t.farBandTop = farY - 0.5f * h;
    return t;
}

int cardWidthOnScreen(platform::Screen screen, platform::Screen frame, float cardShape,
                      float stackEdgeHeights) {
    if (screen.width <= 0 || screen.height <= 0 || frame.width <= 0 || frame.height <= 0) {
        return 0;
    }
    // The layout in the screen's pixels: the view is the whole screen, the frame in it as tall
    // as the view allows.
    const float frameHeight =
        static_cast<float>(screen.height) / platform::viewScaleFor(frame, screen);
    const float frameWidth =
        frameHeight * static_cast<float>(frame.width) / static_cast<float>(frame.height);
    WideTableInput in;
    in.view = {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    in.bannerHeight = platform::smartBannerHeight(screen);
    in.portraitCardWidth = frameWidth / 6;
    in.cardShape = cardShape;
    in.stackEdgeDrop = stackEdgeHeights * frameHeight;
    const std::optional<WideTable> wide = wideTable(in);
    return static_cast<int>(std::ceil(wide ? wide->cardWidth : in.portraitCardWidth));
}

} // namespace zarvo
