#include "EngineFixture.hpp"

#include "engine/SceneManager.hpp"

#include <string>
#include <vector>

using platform::Scene;

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        load();
        game.engine().sceneManager().registerScene("Next", [this](Scene& s) {
            s.createObject("next");
            ++built;
        });
    }
    platform::SceneManager& scenes() { return game.engine().sceneManager(); }
    int built = 0;
};

TEST_F(SceneManagerTest, FadeAtRateTwoTakesHalfASecondEachWay) {
    ASSERT_TRUE(scenes().load("Next", platform::kBlack, 2.0f));
    game.step(29);
    EXPECT_EQ(scenes().current()->name(), "Test");
    EXPECT_LT(scenes().fadeColour().a, 1.0f);
    game.step(); // 0.5 s: full black, the new scene is loaded in this frame
    EXPECT_EQ(scenes().current()->name(), "Next");
    EXPECT_EQ(scenes().fadeColour().a, 1.0f);
    game.step(29);
    EXPECT_TRUE(scenes().fading());
    game.step();
    EXPECT_FALSE(scenes().fading());
    EXPECT_EQ(scenes().fadeColour().a, 0.0f);
    EXPECT_EQ(built, 1);
}

TEST_F(SceneManagerTest, ARequestDuringAFadeIsIgnored) {
    ASSERT_TRUE(scenes().load("Next", platform::kBlack, 2.0f));
    game.step(10);
    EXPECT_FALSE(scenes().load("Test", platform::kBlack, 2.0f));
    game.step(10);
    EXPECT_FALSE(scenes().load("Next", platform::kBlack, 2.0f)); // no restart of the fade either
    game.run(0.2);
    EXPECT_EQ(scenes().current()->name(), "Next");
    game.run(0.5);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(scenes().load("Test", platform::kBlack, 2.0f)); // idle again
}

TEST_F(SceneManagerTest, AnUnknownSceneIsAProgrammingError) {
    EXPECT_THROW(scenes().load("Nowhere", platform::kBlack, 2.0f), std::invalid_argument);
    EXPECT_FALSE(scenes().fading());
}

TEST_F(SceneManagerTest, BehavioursStartInCreationOrderInTheScenesFirstFrame) {
    struct Starter : platform::Behaviour {
        Starter(std::vector<std::string>& o) : out(o) {}
        void onSceneStart() override { out.push_back(object().name()); }
        std::vector<std::string>& out;
    };
    std::vector<std::string> out;
    scenes().registerScene("Ordered", [&out](Scene& s) {
        auto& b = s.createObject("b");
        auto& a = s.createObject("a");
        b.addComponent<Starter>(out);
        a.addComponent<Starter>(out);
    });
    scenes().loadNow("Ordered");
    EXPECT_EQ(out, (std::vector<std::string>{"b", "a"}));
}

// Asks for "Next" in the middle of a sequence step, then reads its own object.
struct Loader : platform::Behaviour {
    explicit Loader(std::vector<std::string>& o) : out(o) {}
    platform::Sequence loadThenLook() {
        co_await platform::wait(0.01);
        scene().sceneManager().loadNow("Next");
        out.push_back(object().name() + " in " + scene().name());
        co_await platform::wait(1.0);
        out.push_back("never: the scene has gone");
    }
    std::vector<std::string>& out;
};

// A scene asked for from inside a frame replaces the old one only at the frame's end: the
// sequence that asked goes on to its next wait with its own scene whole, and ends there.
TEST_F(SceneManagerTest, ALoadAskedForInsideAFrameWaitsForTheFramesEnd) {
    std::vector<std::string> out;
    auto& loader = scenes().current()->createObject("loader").addComponent<Loader>(out);
    loader.startSequence(loader.loadThenLook());
    game.step();
    EXPECT_EQ(out, std::vector<std::string>{"loader in Test"});
    EXPECT_EQ(scenes().current()->name(), "Next");
    EXPECT_EQ(built, 1);
    game.run(2.0);
    EXPECT_EQ(out.size(), 1u);
}

// So does one asked for while a scene is being started: the scene starts whole, and the next
// frame's end brings the other.
TEST_F(SceneManagerTest, ALoadAskedForByAStartingSceneWaitsForTheFramesEnd) {
    struct AsksOnStart : platform::Behaviour {
        void onSceneStart() override {
            scene().sceneManager().loadNow("Next");
            object().setActive(false); // its scene is still there
        }
    };
    scenes().registerScene("Asking",
                           [](Scene& s) { s.createObject("asks").addComponent<AsksOnStart>(); });
    scenes().loadNow("Asking");
    EXPECT_EQ(scenes().current()->name(), "Asking");
    EXPECT_EQ(built, 0);
    game.step();
    EXPECT_EQ(scenes().current()->name(), "Next");
    EXPECT_EQ(built, 1);
}
