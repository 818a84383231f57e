// The digest of what a frame draws decides whether a still desktop draws the frame at all: any
// change of colour or transparency alone must change it, or a fade would be left undrawn.
#include "EngineFixture.hpp"

#include "engine/Canvas.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"

#include <functional>
#include <string>

namespace {

using platform::Scene;

// A sprite in the world, and on a canvas an image and a text.
class PictureDigestTest : public EngineTest {
protected:
    void SetUp() override {
        load([](Scene& s) {
            auto& sprite = s.createObject("sprite");
            sprite.addComponent<platform::SpriteRenderer>().sprite = &unitSprite();
            auto& canvasObject = s.createObject("canvas");
            s.addCanvas(&canvasObject.addComponent<platform::Canvas>());
            auto& image = s.createObject("image", &canvasObject);
            image.addComponent<platform::RectTransform>();
            image.addComponent<platform::Image>().sprite = &unitSprite();
            auto& text = s.createObject("text", &canvasObject);
            text.addComponent<platform::RectTransform>();
            text.addComponent<platform::Text>().text = "Zarvo";
        });
        game.step();
    }
    std::uint64_t digest() { return platform::buildRenderList(game.engine()).digest(); }
};

template <class T> T& componentOf(platform::headless::HeadlessGame& game, const char* name) {
    return *game.scene().find(name)->getComponent<T>();
}

struct ColourChange {
    const char* name;
    std::function<void(platform::headless::HeadlessGame&)> change;
};

TEST_F(PictureDigestTest, AColourOrAlphaChangeAloneChangesThePicture) {
    using platform::Image;
    using platform::SpriteRenderer;
    using platform::Text;
    const ColourChange changes[] = {
        {"sprite tint", [](auto& g) { componentOf<SpriteRenderer>(g, "sprite").color.g = 0.5f; }},
        {"sprite alpha", [](auto& g) { componentOf<SpriteRenderer>(g, "sprite").color.a = 0.5f; }},
        {"image tint", [](auto& g) { componentOf<Image>(g, "image").color.r = 0.2f; }},
        {"image alpha", [](auto& g) { componentOf<Image>(g, "image").color.a = 0.99f; }},
        {"text colour", [](auto& g) { componentOf<Text>(g, "text").color.b = 0.0f; }},
        {"text alpha", [](auto& g) { componentOf<Text>(g, "text").color.a = 0.3f; }},
        {"background", [](auto& g) { g.scene().mainCamera()->backgroundColor.r = 0.1f; }},
        // One frame into a fade to another scene: only the veil over the picture has changed.
        {"fade",
         [](auto& g) {
             g.engine().sceneManager().load("Test", platform::kBlack, 2.0f);
             g.step();
         }},
    };
    for (const ColourChange& c : changes) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = digest();
        EXPECT_EQ(digest(), before) << "the same picture, another digest";
        c.change(game);
        EXPECT_NE(digest(), before);
    }
}

} // namespace
