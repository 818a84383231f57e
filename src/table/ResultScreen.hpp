#pragma once

#include "engine/Sequence.hpp"

#include <memory>
#include <string>

namespace platform {
class BannerView;
class SceneObject;
} // namespace platform

namespace zarvo {

// The result screen as the table sees it: the set-up lays it over the table and hands it the
// banner, the referee says why and how the match ended and starts the presentation. The
// screens build the real one; the table does not know how it looks.
class ResultScreen {
public:
    virtual ~ResultScreen() = default;

    // Lays the screen out over the table.
    virtual void setBackground(platform::SceneObject* newBackground) = 0;
    // Takes over the banner shown during play; it goes when a button is pressed.
    virtual void setBannerView(std::unique_ptr<platform::BannerView> newBannerView) = 0;
    // A match that ended other than by a side running out of cards says why, in one short line
    // under the title; called before the presentation starts.
    virtual void setEndReason(std::string reason) = 0;
    // Two people face to face: each seat is told its own result ("You win!" or "You lose"),
    // the near one by the win title, the far one by its turned copy.
    virtual void faceSeats(bool nearSeatWon) = 0;
    virtual platform::Sequence PlayerWon() = 0;
    virtual platform::Sequence PlayerLost() = 0;
    // Neither seat won: both are told so.
    virtual platform::Sequence Drawn() = 0;
    // The presentation has begun and the buttons are on the way.
    virtual bool isShown() const = 0;

protected:
    ResultScreen() = default;
    ResultScreen(const ResultScreen&) = default;
    ResultScreen& operator=(const ResultScreen&) = default;
};

} // namespace zarvo
