/*
 * Checks that asking an object for a component by type gives the earliest added one that is of
 * that type or derives from it, or null when there is none. One test repeats its questions on an
 * object that stays the same; the other asks again after each addition, destruction and step,
 * where an earlier answer has to give way.
 */
#include "EngineFixture.hpp"

#include "engine/BoxCollider2D.hpp"
#include "engine/SpriteRenderer.hpp"

using platform::BoxCollider2D;
using platform::SceneObject;
using platform::SpriteRenderer;

namespace {

struct Tapped : platform::Tappable {
    bool onTap() override { return true; }
};

} // namespace

class ComponentLookupTest : public EngineTest {
protected:
    void SetUp() override { scene = &load(); }
    platform::Scene* scene = nullptr;
};

// Each question is asked twice: the answer kept from the first must hold for the second too.
TEST_F(ComponentLookupTest, FindsTheFirstOfAKindOrItsDerivedOnesAndNothingElse) {
    SceneObject& o = scene->createObject("o");
    auto& first = o.addComponent<SpriteRenderer>();
    o.addComponent<SpriteRenderer>();
    auto& tapped = o.addComponent<Tapped>();
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(o.getComponent<SpriteRenderer>(), &first);
        EXPECT_EQ(o.getComponent<Tapped>(), &tapped);
        EXPECT_EQ(o.getComponent<platform::Tappable>(), &tapped);
        EXPECT_EQ(o.getComponent<platform::Behaviour>(), &tapped);
        // The sprite renderer was added before the tap component, so it wins for this shared base.
        EXPECT_EQ(o.getComponent<platform::Component>(), &first);
        EXPECT_EQ(o.getComponent<BoxCollider2D>(), nullptr);
    }
}

TEST_F(ComponentLookupTest, AnAnswerFollowsComponentsThatComeAndGo) {
    SceneObject& o = scene->createObject("o");
    SceneObject& other = scene->createObject("other");
    // Asked before any area exists, so that there is a null answer for the later addition to
    // replace.
    ASSERT_EQ(o.getComponent<BoxCollider2D>(), nullptr);
    auto& area = other.addComponent<BoxCollider2D>();
    EXPECT_EQ(o.getComponent<BoxCollider2D>(), nullptr) << "another object's component";
    EXPECT_EQ(other.getComponent<BoxCollider2D>(), &area);

    auto& first = o.addComponent<BoxCollider2D>();
    auto& second = o.addComponent<BoxCollider2D>();
    EXPECT_EQ(o.getComponent<BoxCollider2D>(), &first) << "added after a null answer";
    scene->destroy(first);
    EXPECT_EQ(o.getComponent<BoxCollider2D>(), &second) << "marked destroyed in this frame";
    game.step();
    EXPECT_EQ(o.getComponent<BoxCollider2D>(), &second) << "after the destruction";
    scene->destroy(second);
    EXPECT_EQ(o.getComponent<BoxCollider2D>(), nullptr);
    game.step();
    EXPECT_EQ(o.getComponent<BoxCollider2D>(), nullptr);
    // The object has lost both its areas by now, so null must give way a second time.
    auto& third = o.addComponent<BoxCollider2D>();
    EXPECT_EQ(o.getComponent<BoxCollider2D>(), &third);
}
