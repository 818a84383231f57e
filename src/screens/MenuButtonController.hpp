#pragma once

#include "engine/Audio.hpp"
#include "engine/Canvas.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sequence.hpp"

#include <vector>

namespace zarvo {

// The settings button in the menu's top right corner and the overlay it opens: a grey veil, a
// panel headed "Settings" with the labelled sound switch (the icon that matches "mute") and a
// close button. The only writer of "mute".
class MenuButtonController : public platform::Tappable {
    platform::SceneObject* background = nullptr;

public:
    platform::SceneObject* greyOverlay = nullptr;
    platform::SceneObject* singlePlayerStack = nullptr;
    platform::SceneObject* multiPlayerStack = nullptr;
    platform::SceneObject* muteIcon = nullptr;
    platform::SceneObject* volumeIcon = nullptr;
    const platform::AudioClip* buttonClickAudio = nullptr;
    platform::AudioSource* audio = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::SceneObject* closeButton = nullptr;
    platform::SceneObject* closeButtonText = nullptr;
    // The menu's titles. The canvas draws over every sprite, the veil included, so they are
    // hidden while the overlay is up instead of showing through it.
    std::vector<platform::SceneObject*> coveredTitles;
    // The panel under the switch, wide and tall enough to hide both mode stacks, with its
    // heading, the switch's name and the words for its state; they come and go with the veil.
    platform::SceneObject* panel = nullptr;
    platform::Text* heading = nullptr;
    platform::Text* soundLabel = nullptr;
    platform::Text* soundState = nullptr;
    // More rows of the overlay, shown only while it is up.
    std::vector<platform::SceneObject*> overlayRows;

private:
    bool closeable = false;

public:
    // Lays the overlay out over the menu background and wires the close button.
    void setBackground(platform::SceneObject& menuBackground);

private:
    void setGreyOverlay();
    bool onTap() override;
    // The veil follows the view.
    void onScreenChanged() override;
    platform::Sequence showMenu();
    void closeButtonClicked();
    void setCloseButton();
    void setVolumeIcons();
    void setPanel();
    // Fades the panel, its heading and its labels to `alpha` over `seconds`.
    void fadePanel(float alpha, float seconds);
    // "On" or "Off" beside the switch, in the colour of its icon.
    void showSoundState(int mute);

public:
    // The sound switch behind both icons.
    void changeVolume();

    // Back while the overlay is up acts as its close button; returns whether it took the key.
    bool backPressed();

private:
    // The close button takes presses only while the overlay is up: invisible, it would swallow
    // taps meant for what lies under it. The covered titles show only while it is down.
    bool overlayShown() const;
    void setOverlayUp(bool up);
};

} // namespace zarvo
