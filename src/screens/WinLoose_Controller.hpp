#pragma once

#include "engine/Ads.hpp"
#include "engine/Audio.hpp"
#include "engine/Component.hpp"
#include "engine/Sequence.hpp"
#include "screens/MatchRecorder.hpp"
#include "screens/WideResult.hpp"
#include "table/ResultScreen.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class RectTransform;
class SpriteRenderer;
class Text;
} // namespace platform

namespace zarvo {

// The result screen of a match: invisible during play, then the win or loss presentation, the
// pacing of the full-screen ad, and the way to a new match or to the main menu.
class WinLoose_Controller final : public platform::Behaviour, public ResultScreen {
public:
    platform::SceneObject* greyOverlay = nullptr;
    platform::RectTransform* canvas = nullptr;
    platform::SceneObject* winText = nullptr;
    platform::SceneObject* lostText = nullptr;
    platform::SceneObject* restartButton = nullptr;
    platform::SceneObject* winIcon = nullptr;
    platform::SceneObject* lostIcon = nullptr;
    platform::SceneObject* mainMenuButton = nullptr;
    platform::Text* restartButtonText = nullptr;
    platform::Text* mainMenuButtonText = nullptr;
    platform::AudioSource* audio = nullptr;
    const platform::AudioClip* coinAudio = nullptr;
    const platform::AudioClip* buttonClickedAudio = nullptr;
    std::string interstitialAdUnitId;
    // The panel behind the title, the icon and the buttons, so none of them lies on cards.
    platform::SceneObject* panel = nullptr;
    // Two people face to face: the far seat's own title, in its half and turned to face it.
    // Absent at a table for one person.
    platform::SceneObject* farTitle = nullptr;
    // Each seat's side of the canvas (the near one holding the parts above; a table for one
    // person has only it), and face to face the far seat's own icons and buttons, which work
    // as the near ones do.
    platform::SceneObject* nearSide = nullptr;
    platform::SceneObject* farSide = nullptr;
    platform::SceneObject* farRestartButton = nullptr;
    platform::SceneObject* farMainMenuButton = nullptr;
    platform::SceneObject* farWinIcon = nullptr;
    platform::SceneObject* farLostIcon = nullptr;
    // Back during a match: true when the match took it (it paused or resumed); otherwise Back
    // leaves for the main menu.
    std::function<bool()> backDuringMatch;
    // Counts the finished match and says what the line under the title reads.
    std::unique_ptr<MatchRecorder> recorder;
    // Online: "Play again" asks the room for another match instead of loading the table anew,
    // and leaving (the menu button, Back) is told first, to give the match up.
    std::function<void()> playAgain;
    std::function<void()> leaving;

    void setBackground(platform::SceneObject* newBackground) override;
    void onSceneStart() override;
    // The veil follows the view.
    void onScreenChanged() override;
    void restartButtonClicked();
    void mainMenuButtonClicked();
    // Back during a match: like the main-menu button, but without waiting for a result; a
    // result still coming in gets its pacing check first.
    void leaveForMainMenu();
    platform::Sequence PlayerWon() override;
    void setBannerView(std::unique_ptr<platform::BannerView> newBannerView) override;
    platform::Sequence PlayerLost() override;
    platform::Sequence Drawn() override;
    void setEndReason(std::string reason) override;

    void faceSeats(bool nearSeatWon) override;

    bool isShown() const override { return show; }

private:
    void checkInterstitial();
    void setMainMenuButton();
    void setIcon();
    void setRestartButton();
    void setTitlePosition();
    void setGreyOverlay();
    // The panel round what the layout placed.
    void setPanel();
    // Face to face: the near seat's parts into the lower half, the far seat's the same, turned,
    // into the upper half.
    // Answers how far from the centre both halves reach, in canvas units.
    float setSides(float top, float bottom);
    platform::Sequence present(platform::SceneObject* title, platform::SceneObject* icon);
    // The far seat's title and icon, and its line with the time, fading in with the near ones.
    void presentFarSeat(const ResultLine& line);
    // The line with the end reason, in the title's colour, between the title and the icon.
    platform::Text& makeEndReasonLine(platform::RectTransform& side,
                                      const platform::SceneObject& title);
    platform::RectTransform& nearSideRect() const;
    std::vector<platform::SceneObject*> buttons() const;
    // Click, banner gone, and the scene change: once the result is shown, or at once.
    void buttonClicked(const char* sceneName, bool onlyOnceShown = true);
    void setButtonsInteractable(bool interactable);

    platform::SceneObject* background = nullptr;
    bool show = false;
    // Face to face: the seat that won, none on a draw.
    enum class Outcome { NearWon, FarWon, Drawn } outcome = Outcome::NearWon;
    std::string endReason;
    // The match is over and its presentation has begun.
    bool presenting = false;
    // The pacing check has run for this match.
    bool paced = false;
    std::unique_ptr<platform::BannerView> bannerView;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    // The layout on a screen wider than a phone's.
    WideResult wide;
};

} // namespace zarvo
