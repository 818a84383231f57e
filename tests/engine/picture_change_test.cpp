// Comparing what a frame draws with what the last frame drew decides whether a frame is drawn at
// all: any change of colour or transparency alone must tell the lists apart, or a fade would be
// left undrawn; and a list built into the storage of earlier frames must be the frame's own.
#include "EngineFixture.hpp"

#include "engine/Canvas.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"

#include <functional>
#include <string>

namespace {

using platform::Scene;

// A sprite in the world, and on a canvas an image and a text.
class PictureChangeTest : public EngineTest {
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
    platform::RenderList picture() { return platform::buildRenderList(game.engine()); }
};

template <class T> T& componentOf(platform::headless::HeadlessGame& game, const char* name) {
    return *game.scene().find(name)->getComponent<T>();
}

struct ColourChange {
    const char* name;
    std::function<void(platform::headless::HeadlessGame&)> change;
};

TEST_F(PictureChangeTest, AColourOrAlphaChangeAloneChangesThePicture) {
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
        const platform::RenderList before = picture();
        EXPECT_TRUE(picture() == before) << "the same picture, another list";
        c.change(game);
        EXPECT_FALSE(picture() == before);
    }
}

// The builder keeps its storage from frame to frame: what went from the scene goes from the
// list, and what is left is what a fresh list holds.
TEST_F(PictureChangeTest, AListBuiltIntoEarlierStorageHoldsOnlyThisFrame) {
    platform::RenderListBuilder builder;
    ASSERT_EQ(builder.build(game.engine()).world.size(), 1u);
    const std::size_t labels = builder.build(game.engine()).canvas.labels.size();
    ASSERT_GE(labels, 1u);
    game.scene().destroy(*game.scene().find("sprite"));
    componentOf<platform::Text>(game, "text").text = "Zarvo!";
    game.scene().find("image")->setActive(false);
    game.step();
    const platform::RenderList& now = builder.build(game.engine());
    EXPECT_TRUE(now.world.empty());
    EXPECT_TRUE(now.canvas.images.empty());
    ASSERT_EQ(now.canvas.labels.size(), labels);
    EXPECT_EQ(now.canvas.labels.back().text, "Zarvo!");
    EXPECT_TRUE(now == picture());
}

} // namespace
