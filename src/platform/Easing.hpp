#pragma once

namespace platform {

// Easing curves map progress 0..1 to eased progress 0..1.
enum class Ease { Linear, OutQuad, InOutQuad };

inline float ease(Ease e, float t) {
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    }
    return t;
}

} // namespace platform
