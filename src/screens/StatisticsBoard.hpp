#pragma once

#include "engine/Component.hpp"
#include "screens/OpponentLevels.hpp"

#include <array>

namespace platform {
class Text;
}

namespace zarvo {

// The statistics page's figures: a row per level and one for two players, filled from the
// record of the play chosen in the settings (careful or not) each time the page opens. Reset asks
// once: the first click turns the button into the question, the second clears the record.
class StatisticsBoard : public platform::Behaviour {
public:
    // Played, won, lost, streak now, best streak, fastest win, cards played.
    static constexpr std::size_t kColumns = 7;
    std::array<std::array<platform::Text*, kColumns>, kOpponentLevels.size()> levelRows{};
    platform::Text* twoPlayerLine = nullptr;
    // Says whose record shows: the option chosen in the settings has its own.
    platform::Text* heading = nullptr;
    // The online record's line; only a game that knows a relay has it.
    platform::Text* onlineLine = nullptr;
    platform::SceneObject* resetButton = nullptr;
    platform::Text* resetCaption = nullptr;

    void onSceneStart() override;
    void refresh();
    void resetClicked();
    // The question is dropped when the page closes.
    void cancelReset();
    bool askingToReset() const { return asking; }

private:
    bool asking = false;
};

} // namespace zarvo
