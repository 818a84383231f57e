#pragma once

#include "engine/Audio.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <functional>

namespace platform {
class RectTransform;
}

namespace zarvo {

class WinLoose_Controller;

// Back during a match pauses it: the clock stands still, and with it the computer, the cards in
// flight and the countdown; a veil over the table takes every tap, and a panel offers "Resume"
// and "Leave match" (Back again resumes). Leaving counts for nothing, as Back always did. Once
// the match is over Back goes to the result screen as before. Made the first time it is needed.
class PauseMenu : public platform::Behaviour {
public:
    static constexpr const char* kTitle = "Paused";
    static constexpr const char* kResume = "Resume";
    static constexpr const char* kLeave = "Leave match";

    WinLoose_Controller* resultScreen = nullptr;
    // The canvas the pause lies on, over the table and its furniture.
    platform::RectTransform* canvas = nullptr;
    std::function<bool()> matchRunning;
    const platform::AudioClip* clickAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    // Back: resumes a paused match, pauses one under way (true), or leaves it to the result
    // screen (false).
    bool backPressed();
    bool isPaused() const { return paused; }
    void pause();
    void resume();
    void leave();
    // The veil follows the view.
    void onScreenChanged() override;

private:
    void build();
    // The veil's size in canvas units: the canvas, or the whole view where it shows more.
    platform::Vec2 veilSize() const;
    void show(bool shown);
    // The panel as large as the screen's shape lets it be.
    void fitPanel();

    platform::SceneObject* layer = nullptr;
    platform::SceneObject* panel = nullptr;
    bool paused = false;
};

} // namespace zarvo
