#pragma once

#include "screens/MatchRecorder.hpp"

namespace platform {
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace zarvo {

// The line right under the result title: the level and the match's time, in gold with a badge.
// Made transparent, for the presentation to fade in.
platform::Text& makeResultLineText(platform::RectTransform& canvas,
                                   const platform::SceneObject& title, const ResultLine& line);

} // namespace zarvo
