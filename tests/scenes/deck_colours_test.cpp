// The four-colour deck: off by default, switched in the settings overlay, kept across a
// restart, and dealt by the next match.
#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"
#include "system/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// The settings overlay's deck row's switch.
const std::string kDeckButton = std::string(zarvo::objects::kDeckRow) + "Button";

namespace fs = std::filesystem;

// A folder of this process's own that keeps the game's files from one Game to the next and is
// deleted at the end. The path carries the process id alone, so use one instance at a time: a
// second would wipe the first one's files.
class DataFolder {
public:
    DataFolder() : path_(fs::temp_directory_path() / ("zarvo-deck-" + std::to_string(::getpid()))) {
        // Leftovers under the same process id go first, as a stored choice would spoil the check
        // that the deck is off by default.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~DataFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct Game {
    explicit Game(const DataFolder& folder) : game(options(folder)) {
        zarvo::registerScenes(game.engine());
    }
    static platform::headless::HeadlessOptions options(const DataFolder& folder) {
        platform::headless::HeadlessOptions o;
        o.assetDir = ZARVO_ASSET_DIR;
        o.dataDir = folder.path();
        return o;
    }
    // Throws on an unknown name, so a renamed object fails the test with its name in the message
    // instead of being used as null.
    platform::SceneObject& object(const std::string& name) {
        platform::SceneObject* o = game.scene().find(name);
        if (!o) {
            throw std::logic_error("no object named " + name);
        }
        return *o;
    }
    // Adds up the local positions from the object to the canvas and taps that canvas point. The
    // topmost object has no parent and ends the loop, so its own position stays out: a button at
    // (10, 20) in a panel at (100, 0) on the canvas is tapped at (110, 20).
    void click(const std::string& name) {
        platform::Vec3 p{0.0f};
        for (platform::SceneObject* o = &object(name); o->parent(); o = o->parent()) {
            p += o->localPosition();
        }
        game.tapCanvas({p.x, p.y});
    }
    std::string toggleCaption() {
        return object(kDeckButton).child(0)->getComponent<platform::Text>()->text;
    }
    // The folders the dealt cards' faces come from.
    std::set<std::string> faceFolders() {
        std::set<std::string> folders;
        for (const auto& o : game.scene().objects()) {
            if (auto* card = o->getComponent<zarvo::Card_Controller>()) {
                const std::string& name =
                    card->front->getComponent<platform::SpriteRenderer>()->sprite->name;
                // Keeps the path up to and including its last slash: "images/cards/x" gives
                // "images/cards/". The set drops repeats, so comparing it with a single folder
                // proves that no card's face comes from elsewhere.
                folders.insert(name.substr(0, name.rfind('/') + 1));
            }
        }
        return folders;
    }
    int stored() { return game.engine().settings().getInt(zarvo::keys::kFourColourDeck); }
    platform::headless::HeadlessGame game;
};

TEST(DeckColours, OffByDefaultSwitchedInTheSettingsKeptAndDealtByTheNextMatch) {
    // Declared outside both blocks: the first game is gone before the second opens the folder, so
    // the choice can only arrive through the files.
    DataFolder folder;
    {
        Game g(folder);
        g.game.engine().sceneManager().loadNow("SinglePlayer");
        EXPECT_EQ(g.faceFolders(), std::set<std::string>{"images/cards/"});

        g.game.engine().sceneManager().loadNow("MainMenu");
        // Three seconds let the menu's opening finish, and the 0.6 after the tap let the overlay
        // come up.
        g.game.run(3.0);
        g.game.tapWorld({g.object("MenuButton").position().x, g.object("MenuButton").position().y});
        g.game.run(0.6);
        EXPECT_EQ(g.toggleCaption(), "Four-colour deck: Off");
        g.click(kDeckButton);
        EXPECT_EQ(g.toggleCaption(), "Four-colour deck: On");
        EXPECT_EQ(g.stored(), 1);
    }
    {
        Game again(folder); // a restart keeps the choice, and the next match deals four colours
        again.game.engine().sceneManager().loadNow("SinglePlayer");
        EXPECT_EQ(again.faceFolders(), std::set<std::string>{"images/cards/four_colour/"});
        again.game.engine().sceneManager().loadNow("MultiPlayer");
        EXPECT_EQ(again.faceFolders(), std::set<std::string>{"images/cards/four_colour/"});

        again.game.engine().sceneManager().loadNow("MainMenu");
        again.game.run(3.0);
        again.game.tapWorld(
            {again.object("MenuButton").position().x, again.object("MenuButton").position().y});
        again.game.run(0.6);
        EXPECT_EQ(again.toggleCaption(), "Four-colour deck: On");
        again.click(kDeckButton); // and back
        EXPECT_EQ(again.stored(), 0);
        again.game.engine().sceneManager().loadNow("SinglePlayer");
        EXPECT_EQ(again.faceFolders(), std::set<std::string>{"images/cards/"});
    }
}

} // namespace
