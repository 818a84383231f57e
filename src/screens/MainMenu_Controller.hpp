#pragma once

#include "engine/Audio.hpp"
#include "engine/Canvas.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Sequence.hpp"
#include "engine/Sprite.hpp"

#include <array>

namespace zarvo {

class MenuButtonController;
struct MenuCorner;

// The main menu: fits the world to the screen, starts the ad SDK, seeds the full-screen ad
// counter and plays the opening in which ten card backs fly into the two mode stacks.
class MainMenu_Controller : public platform::Behaviour {
    std::array<platform::SceneObject*, 10> cardBacks{};

public:
    const platform::Sprite* cardBackImage = nullptr;
    platform::SceneObject* background = nullptr;
    platform::SceneObject* menuButton = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::SceneObject* singlePlayerStack = nullptr;
    platform::SceneObject* multiPlayerStack = nullptr;
    platform::RectTransform* zarvoTitle = nullptr;
    platform::RectTransform* canvas = nullptr;
    platform::RectTransform* singlePlayerTitle = nullptr;
    platform::RectTransform* multiPlayerTitle = nullptr;
    MenuButtonController* menuButtonController = nullptr;
    const platform::AudioClip* shuffleAudio = nullptr;
    const platform::AudioClip* moveAudio = nullptr;
    const platform::AudioClip* swipeAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    // Starts the opening sequence.
    void onSceneStart() override;
    void setMenuButton();
    void setTexts();
    void setUpWorld();
    void onScreenChanged() override;

private:
    platform::Sequence openingSequence();
    // Step 1 of the opening: gives "nextAd" its first value on a first launch.
    void initNextAd();
    void createCardBacks();
    void fanOut(platform::SceneObject& cardBack, float degrees, float shiftByWidths);
    // The gear at the view's corner of a wide screen: parked above it until the opening's end.
    void placeWideGear(const MenuCorner& corner);
    float backgroundWidth() const;
    float backgroundHeight() const;

    // Whether the opening has sent the gear down into its corner.
    bool gearDown = false;
    // Whether the gear sits at a wide screen's corner.
    bool gearWide = false;
};

} // namespace zarvo
