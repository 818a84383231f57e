#pragma once

#include "engine/Audio.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sequence.hpp"

#include <functional>
#include <vector>

namespace zarvo {

class MenuButtonController;

// A full page over the main menu (the statistics, how to play), opened by its button in the
// menu's top corner once the opening is over. While it is up nothing of the menu below takes
// taps; its close button and Back leave it.
class MenuPage : public platform::Behaviour {
public:
    // The menu's opening: the corner buttons come with the settings button, at its end.
    static constexpr double kOpeningSeconds = 2.5;

    platform::SceneObject* page = nullptr;
    platform::SceneObject* openButton = nullptr;
    platform::SceneObject* closeButton = nullptr;
    // Objects whose tap areas are off while the page is up: the settings button, the stacks.
    std::vector<platform::SceneObject*> menuTapAreas;
    // Objects hidden while the page is up: the titles and the corner buttons.
    std::vector<platform::SceneObject*> covered;
    // Back on the menu without a page goes to the settings overlay, as before.
    MenuButtonController* settingsOverlay = nullptr;
    const platform::AudioClip* clickAudio = nullptr;
    platform::AudioSource* audio = nullptr;
    // Fills the page with what it shows, each time it opens.
    std::function<void()> refresh;
    // Told when the page closes.
    std::function<void()> closed;

    void onSceneStart() override;
    void open();
    void close();
    bool isOpen() const { return page->activeSelf(); }

private:
    platform::Sequence showButtonAfterOpening();
    void setUp(bool up);
};

} // namespace zarvo
