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
    // The gear where the opening has it for the view as it is now: parked above the top edge,
    // or down in its corner once the opening sent it there (a running slide ends there).
    void setMenuButton();
    void setTexts();
    void setUpWorld();
    // The phone took another portrait shape: the backdrop drawn for it, and the titles, stacks,
    // card backs and gear where the opening puts them in the new frame, or on their way there.
    void onFrameChanged() override;
    void onScreenChanged() override;

private:
    platform::Sequence openingSequence();
    // Step 1 of the opening: gives "nextAd" its first value on a first launch.
    void initNextAd();
    void createCardBacks();
    void fanOut(platform::SceneObject& cardBack, float degrees, float shiftByWidths);
    // The gear at the view's corner of a wide screen: parked above it until the opening's end.
    void placeWideGear(const MenuCorner& corner);
    // The gear's corner on a phone, at the gear's size `m` (world units).
    platform::Vec3 phoneGearDown(platform::Vec3 m) const;
    // Lays the world out again where the opening has got to, for the frame as it is now.
    void layOutAgain();
    // A card back's scale once grown: a seventh of the table's width.
    float cardBackScale() const;
    // Where a mode stack lies over its title, for card backs `c` high.
    platform::Vec3 stackPlace(const platform::RectTransform& title, float c) const;
    float backgroundWidth() const;
    float backgroundHeight() const;

    // How far the opening has got: 1 once the card backs grow out of the title, 2 once they
    // fly onto the stacks, 3 once the titles pop up and the gear slides down.
    int openingStep = 0;
    // The frame's width per height, which the stacks' gap to their titles follows.
    float frameShape = 0.0f;
    // The scale the mode titles pop up to, in the canvas's units.
    float singlePlayerTitleScale = 0.0f;
    float multiPlayerTitleScale = 0.0f;
    // Whether the opening has sent the gear down into its corner.
    bool gearDown = false;
    // Whether the gear sits at a wide screen's corner.
    bool gearWide = false;
};

} // namespace zarvo
