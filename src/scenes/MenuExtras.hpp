#pragma once

namespace platform {
struct AudioClip;
class Scene;
class SceneObject;
} // namespace platform

namespace zarvo {

class MenuButtonController;

// The main menu's additions, each called once from the menu's builder after the rest of the
// menu exists: the settings overlay's level row and option rows, and the statistics and how-to-play
// pages with their buttons beside the settings button.
void addLevelRow(platform::Scene& scene, platform::SceneObject& canvas,
                 MenuButtonController& overlay, const platform::AudioClip& click);
// An option of the settings overlay: its row's object, its settings key and its name, and its
// place among the options under the level row (0 the first) of `count`.
struct OptionRow {
    const char* object;
    const char* key;
    const char* name;
    int index;
    int count;
};
void addOptionRow(platform::Scene& scene, platform::SceneObject& canvas,
                  MenuButtonController& overlay, const platform::AudioClip& click,
                  const OptionRow& option);
void addMenuPages(platform::Scene& scene, platform::SceneObject& canvas,
                  MenuButtonController& overlay, const platform::AudioClip& click);
// Online play's button, left of the pages' buttons, which opens the online room screen; added to
// a finished menu when the game knows a relay.
void addOnlineButton(platform::Scene& scene);

} // namespace zarvo
