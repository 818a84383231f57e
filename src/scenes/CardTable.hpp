#pragma once

#include "engine/Assets.hpp"
#include "engine/Math.hpp"
#include "engine/Prefab.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

#include <array>
#include <string>

namespace platform {
class Camera;
}

namespace zarvo {

class WinLoose_Controller;

// The advertising unit ids of assets/config.json.
struct AdUnitIds {
    std::string banner;
    std::string interstitial;
};

// The content both match tables share: the felt, the card template and its pictures, the grey
// veil with the countdown, and the result screen.
class CardTable {
public:
    explicit CardTable(platform::Scene& scene) : scene_(scene) {}

    platform::SceneObject& background();
    // A card: the controller, a tap area that starts disabled, and the children front (the face,
    // first), back and shadow.
    platform::Prefab cardTemplate() const;
    // The 52 faces in value order: four of each value from the twos to the aces.
    std::array<const platform::Sprite*, 52> faces() const;
    // Lets the assets make the table's pictures ahead (the faces of the deck the settings
    // choose, the felt and the countdown), while another scene shows.
    void expectPictures() const;
    platform::SceneObject& cardsParent();
    // The veil that covers the table until play starts.
    platform::SceneObject& countdownVeil();
    // The icon that shows the countdown pictures on the veil; hidden until the first one.
    platform::SceneObject& countdownIcon();
    std::array<const platform::Sprite*, 3> countdownPictures() const;
    const platform::AudioClip& countdownSound() const;
    // A drawn card's size on this screen, once the table fills the camera's view.
    platform::Vec2 cardSize(const platform::Camera& camera) const;
    // The result screen, invisible until a match ends. Needs the scene's camera first: its
    // canvas fills the camera's view.
    // With `faceToFace` the far seat gets its own title, turned to face it.
    WinLoose_Controller& resultScreen(const AdUnitIds& ads, bool faceToFace);
    AdUnitIds adUnitIds() const;

private:
    // The 52 faces' paths, in faces()'s order, with the width they are shown at told to the
    // assets first.
    std::array<std::string, 52> facePaths() const;
    static constexpr const char* kFelt = "images/table.png";
    static constexpr const char* kCountdown[3] = {
        "images/countdown_3.png", "images/countdown_2.png", "images/countdown_1.png"};

    platform::Scene& scene_;
};

} // namespace zarvo
