#include "screens/MenuStacks.hpp"

#include "engine/BoxCollider2D.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>

namespace zarvo {

namespace {

// The caption under a mode stack belongs to its tap area: the opening puts the stack's centre
// half a card back and a gap (0.1026025 / 2 of the width) above the caption's centre, and the
// caption grows to 53.3 % of the width, 0.533 × 170 / 1000 of it high.
constexpr float kStackGapWidths = 0.1026025f * 0.5f;
constexpr float kCaptionWidths = 0.533f;
constexpr float kCaptionHeightWidths = 0.533f * 170.0f / 1000.0f;

// The tap area of a mode stack at scale `s`: the stack itself and the caption under it.
void coverStackAndCaption(platform::BoxCollider2D& area, const platform::Sprite& picture, float s,
                          float tableWidth, float cardBackHeight) {
    const platform::Vec3 own = picture.bounds().size();
    const float top = 0.5f * own.y * s;
    const float bottom = -(0.5f * cardBackHeight + kStackGapWidths * tableWidth +
                           0.5f * kCaptionHeightWidths * tableWidth);
    area.size = platform::Vec2{std::max(own.x * s, kCaptionWidths * tableWidth), top - bottom} / s;
    area.offset = {0.0f, 0.5f * (top + bottom) / s};
}

} // namespace

void sizeModeStack(platform::SceneObject& stack, float cardWidth, float cardBackHeight) {
    const platform::Sprite& own = *platform::rendererOf(stack).sprite;
    const float s = cardWidth / own.bounds().size().x;
    stack.setLocalScale({s, s, 1.0f});
    coverStackAndCaption(*stack.getComponent<platform::BoxCollider2D>(), own, s, 7.0f * cardWidth,
                         cardBackHeight);
}

} // namespace zarvo
