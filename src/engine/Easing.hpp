#pragma once

namespace platform {

// Easing curves map progress 0..1 to eased progress 0..1.
enum class Ease { Linear, OutQuad };

inline float ease(Ease e, float t) {
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    }
    return t;
}

} // namespace platform
