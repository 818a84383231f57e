#pragma once

#include "platform/Camera.hpp"
#include "platform/Math.hpp"
#include "platform/RenderList.hpp"

namespace platform {

// How the advertising stand-ins look, in screen pixels: a white panel, dark text, a yellow band.
void drawBannerAd(RenderList::Layer& out, const Rect& strip);
void drawInterstitialAd(RenderList::Layer& out, const Screen& screen, const Rect& closeButton);

} // namespace platform
