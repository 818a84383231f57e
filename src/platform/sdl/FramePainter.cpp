#include "platform/sdl/FramePainter.hpp"

#include "platform/Ads.hpp"
#include "platform/sdl/TextPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

SDL_Color sdlColor(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A quad's two triangles, split along the bottom-right to top-left diagonal: in this order
// SDL's software renderer recognises an upright rectangle (a card lying flat or turning about
// its vertical axis) and copies it as one, several times faster than filling two triangles.
constexpr int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};

// The ad stand-ins' look: a white panel, dark text, a dark close button.
constexpr Color kAdPanel{0.96f, 0.96f, 0.94f, 1.0f};
constexpr Color kAdInk{0.15f, 0.15f, 0.18f, 1.0f};
constexpr Color kAdAccent{0.98f, 0.78f, 0.18f, 1.0f};

} // namespace

Vec2 FramePainter::project(const RenderList::View& view, Vec3 world) const {
    const float pixelsPerUnit = static_cast<float>(screen_.height) / (2.0f * view.orthographicSize);
    return {screen_.width * 0.5f + (world.x - view.center.x) * pixelsPerUnit,
            screen_.height * 0.5f - (world.y - view.center.y) * pixelsPerUnit};
}

void FramePainter::drawQuad(const RenderList::View& view, const RenderList::Quad& quad) {
    // Corners run bottom-left, bottom-right, top-right, top-left; the texture's rows run from
    // the top. A card turned half-way round brings its left edge to the right, so its face shows
    // mirrored unless flipX undoes it.
    static constexpr float kU[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static constexpr float kV[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    const SDL_Color colour = sdlColor(quad.color);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = project(view, quad.corners[i]);
        vertices[i].position = {p.x, p.y};
        vertices[i].color = colour;
        vertices[i].tex_coord = {quad.flipX ? 1.0f - kU[i] : kU[i], kV[i]};
    }
    auto* texture = quad.sprite ? reinterpret_cast<SDL_Texture*>(quad.sprite->texture) : nullptr;
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kQuadIndices, 6);
}

void FramePainter::drawLabel(const RenderList::View& view, const RenderList::Label& label,
                             float outputScale) {
    Vec2 centre{0.0f};
    for (const Vec3& c : label.corners) {
        centre += project(view, c) * 0.25f;
    }
    const float pixelsPerUnit = static_cast<float>(screen_.height) / (2.0f * view.orthographicSize);
    // A text does not wrap: one too long for its rectangle is drawn smaller to fit.
    const float width =
        glm::length(project(view, label.corners[1]) - project(view, label.corners[0]));
    text_.draw(label.text, label.fontHeight * pixelsPerUnit, label.color, centre, outputScale,
               width);
}

void FramePainter::fillRect(const Rect& r, Color c) {
    const SDL_Color colour = sdlColor(c);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &rect);
}

void FramePainter::drawBanner(const Rect& r, float outputScale) {
    fillRect(r, kAdPanel);
    fillRect({r.x, r.y, r.w, std::max(1.0f, r.h * 0.04f)}, kAdInk);
    const float badge = r.h * 0.6f;
    fillRect({r.x + r.h * 0.2f, r.y + r.h * 0.2f, badge * 1.4f, badge}, kAdAccent);
    text_.draw("Ad", badge * 0.7f, kAdInk, {r.x + r.h * 0.2f + badge * 0.7f, r.y + r.h * 0.5f},
               outputScale);
}

void FramePainter::drawInterstitial(float outputScale) {
    const auto w = static_cast<float>(screen_.width);
    const auto h = static_cast<float>(screen_.height);
    fillRect({0, 0, w, h}, kAdPanel);
    fillRect({0, h * 0.3f, w, h * 0.4f}, kAdAccent);
    text_.draw("Advertisement", h * 0.05f, kAdInk, {w * 0.5f, h * 0.5f}, outputScale);

    // The close button: a dark square with a white X.
    const Rect close = Ads::closeButtonRect(screen_);
    fillRect(close, kAdInk);
    const float inset = close.w * 0.25f;
    const float half = close.w * 0.06f;
    const Vec2 a{close.x + inset, close.y + inset};
    const Vec2 b{close.x + close.w - inset, close.y + close.h - inset};
    const SDL_Color white{255, 255, 255, 255};
    auto bar = [&](Vec2 from, Vec2 to) {
        const Vec2 d = glm::normalize(to - from);
        const Vec2 n{-d.y * half, d.x * half};
        SDL_Vertex v[4] = {{{from.x + n.x, from.y + n.y}, white, {0, 0}},
                           {{to.x + n.x, to.y + n.y}, white, {0, 0}},
                           {{to.x - n.x, to.y - n.y}, white, {0, 0}},
                           {{from.x - n.x, from.y - n.y}, white, {0, 0}}};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
    };
    bar(a, b);
    bar({b.x, a.y}, {a.x, b.y});
}

void FramePainter::draw(const RenderList& list, float outputScale) {
    const SDL_Color clear = sdlColor(list.view.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    for (const RenderList::Quad& q : list.world) {
        drawQuad(list.view, q);
    }
    for (const auto& [isLabel, index] : list.canvasOrder) {
        if (isLabel) {
            drawLabel(list.view, list.canvasLabels[index], outputScale);
        } else {
            drawQuad(list.view, list.canvasImages[index]);
        }
    }
    for (const Rect& banner : list.banners) {
        drawBanner(banner, outputScale);
    }
    if (list.interstitial) {
        drawInterstitial(outputScale);
    }
    if (list.fade.a > 0.0f) {
        fillRect({0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)},
                 list.fade);
    }
    text_.endFrame();
}

} // namespace platform::sdl
