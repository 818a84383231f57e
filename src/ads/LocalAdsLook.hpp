#pragma once

#include "engine/Camera.hpp"
#include "engine/Math.hpp"
#include "engine/RenderList.hpp"

namespace platform {

// How the advertising stand-ins look, in screen pixels: a white panel, dark text, a yellow band.
void drawBannerAd(RenderList::Layer& out, const Rect& strip);
void drawInterstitialAd(RenderList::Layer& out, const Screen& screen, const Rect& closeButton);

} // namespace platform
