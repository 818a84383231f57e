#include "ads/LocalAdsLook.hpp"

#include <algorithm>

namespace platform {

namespace {

constexpr Color kPanel{0.96f, 0.96f, 0.94f, 1.0f};
constexpr Color kInk{0.15f, 0.15f, 0.18f, 1.0f};
constexpr Color kAccent{0.98f, 0.78f, 0.18f, 1.0f};

// A rectangle's corners as the render list takes them: bottom-left, bottom-right, top-right,
// top-left on the screen, whose y runs down.
std::array<Vec3, 4> corners(const Rect& r) {
    return {Vec3{r.x, r.y + r.h, 0.0f}, Vec3{r.x + r.w, r.y + r.h, 0.0f},
            Vec3{r.x + r.w, r.y, 0.0f}, Vec3{r.x, r.y, 0.0f}};
}

void fill(RenderList::Layer& out, const Rect& r, Color colour) {
    out.add(RenderList::Quad{nullptr, corners(r), colour, false});
}

// Text centred in `box`, `height` pixels high.
void text(RenderList::Layer& out, const char* words, const Rect& box, float height) {
    out.add(RenderList::Label{words, corners(box), height, kInk});
}

// A bar `halfWidth` either side of the line from `from` to `to`.
void bar(RenderList::Layer& out, Vec2 from, Vec2 to, float halfWidth, Color colour) {
    const Vec2 d = glm::normalize(to - from);
    const Vec2 n{-d.y * halfWidth, d.x * halfWidth};
    const Vec2 c[4] = {from + n, to + n, to - n, from - n};
    out.add(
        RenderList::Quad{nullptr,
                         {Vec3{c[0], 0.0f}, Vec3{c[1], 0.0f}, Vec3{c[2], 0.0f}, Vec3{c[3], 0.0f}},
                         colour,
                         false});
}

} // namespace

void drawBannerAd(RenderList::Layer& out, const Rect& r) {
    fill(out, r, kPanel);
    fill(out, {r.x, r.y, r.w, std::max(1.0f, r.h * 0.04f)}, kInk);
    const float badge = r.h * 0.6f;
    const Rect badgeBox{r.x + r.h * 0.2f, r.y + r.h * 0.2f, badge * 1.4f, badge};
    fill(out, badgeBox, kAccent);
    text(out, "Ad", badgeBox, badge * 0.7f);
}

void drawInterstitialAd(RenderList::Layer& out, const Screen& screen, const Rect& close) {
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    fill(out, {0, 0, w, h}, kPanel);
    const Rect band{0, h * 0.3f, w, h * 0.4f};
    fill(out, band, kAccent);
    text(out, "Advertisement", band, h * 0.05f);

    // The close button: a dark square with a white X.
    fill(out, close, kInk);
    const float inset = close.w * 0.25f;
    const float half = close.w * 0.06f;
    const Vec2 a{close.x + inset, close.y + inset};
    const Vec2 b{close.x + close.w - inset, close.y + close.h - inset};
    bar(out, a, b, half, kWhite);
    bar(out, {b.x, a.y}, {a.x, b.y}, half, kWhite);
}

} // namespace platform
