/*
 * Checks how objects combine position, rotation and scale through their parents, how a sprite's
 * bounds follow, and what lookup by name returns while objects come and go. Each test gets its
 * scene from load() in SetUp, builds objects in it and reads world or local values back. Vectors
 * are compared within a tolerance, since turning and scaling leave rounding errors.
 */
#include "EngineFixture.hpp"

#include "engine/SpriteRenderer.hpp"

using platform::SceneObject;
using platform::Vec3;

class TransformTest : public EngineTest {
protected:
    void SetUp() override { scene = &load(); }
    platform::SpriteRenderer& card(SceneObject* parent = nullptr) {
        auto& o = scene->createObject("card", parent);
        auto& r = o.addComponent<platform::SpriteRenderer>();
        r.sprite = &cardSprite();
        return r;
    }
    platform::Scene* scene = nullptr;
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, ChildFollowsParentScaleAndRotation) {
    SceneObject& parent = scene->createObject("parent");
    parent.setPosition({1, 2, 0});
    parent.setLocalScale({2, 2, 1});
    parent.setLocalEulerAngles({0, 0, 90});
    SceneObject& child = scene->createObject("child", &parent);
    child.setLocalPosition({1, 0, 0});
    expectNear(child.position(), {1, 4, 0}); // 1 unit right, scaled by 2, turned to point up
    child.setPosition({0, 0, 0});
    // The way back into the parent's space: (-1, -2, 0) from the parent, turned by -90 degrees to
    // (-2, 1, 0), then divided by the scale of 2.
    expectNear(child.localPosition(), {-1, 0.5f, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlaceOrTheLocalValues) {
    SceneObject& parent = scene->createObject("parent");
    parent.setPosition({3, 0, 0});
    parent.setLocalScale({0.5f, 0.5f, 1});
    SceneObject& a = scene->createObject("a");
    a.setPosition({4, 1, 0});
    a.setParent(&parent, true);
    expectNear(a.position(), {4, 1, 0});
    // Keeping the world size under a parent of scale 0.5 takes a local scale of 1 / 0.5 = 2.
    expectNear(a.localScale(), {2, 2, 1});
    SceneObject& b = scene->createObject("b");
    b.setPosition({4, 1, 0});
    b.setParent(&parent, false);
    expectNear(b.localPosition(), {4, 1, 0});
    // 3 + 4 * 0.5 = 5 and 0 + 1 * 0.5 = 0.5.
    expectNear(b.position(), {5, 0.5f, 0});
    ASSERT_EQ(parent.children().size(), 2u);
    // Without the flag the world place is kept too, though the local position is (2, 2, 0) by now.
    a.setParent(nullptr);
    expectNear(a.position(), {4, 1, 0});
    EXPECT_EQ(parent.children().size(), 1u);
}

TEST_F(TransformTest, BoundsFollowTheFull3DTransform) {
    auto& flat = card();
    expectNear(flat.bounds().size(), {1.0f, 1.4f, 0.0f});

    auto& edgeOn = card();
    edgeOn.object().setLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(edgeOn.bounds().size().x, 0.0f, 1e-5f);
    EXPECT_NEAR(edgeOn.bounds().size().y, 1.4f, 1e-5f);

    auto& tilted = card();
    tilted.object().setLocalEulerAngles({0, 0, 10});
    // The box around the tilted card is cos 10 + 1.4 * sin 10 wide, about 1.23.
    EXPECT_GT(tilted.bounds().size().x, 1.0f);

    auto& turned = card();
    turned.object().setLocalEulerAngles({0, 180, 0});
    const auto corners = turned.worldCorners();
    EXPECT_GT(corners[0].x, corners[1].x); // mirrored: the left corner now lies on the right

    SceneObject& parent = scene->createObject("parent");
    parent.setLocalScale({0.5f, 0.5f, 1});
    auto& scaled = card(&parent);
    expectNear(scaled.bounds().size(), {0.5f, 0.7f, 0.0f});
}

TEST_F(TransformTest, FindGivesTheEarliestLiveObjectOfAName) {
    SceneObject& first = scene->createObject("twin");
    SceneObject& second = scene->createObject("twin");
    SceneObject& child = scene->createObject("twin child", &first);
    EXPECT_EQ(scene->find("twin"), &first);
    EXPECT_EQ(scene->find("twin child"), &child);
    scene->destroy(first); // marked now, removed at the end of the frame
    EXPECT_EQ(scene->find("twin"), &second);
    // Destroying the parent hides its child from lookup as well, even before the flush.
    EXPECT_EQ(scene->find("twin child"), nullptr);
    scene->flushDestroyed();
    EXPECT_EQ(scene->find("twin"), &second);
    // Made after second, so it is found only once second is destroyed.
    SceneObject& third = scene->createObject("twin");
    scene->destroy(second);
    scene->flushDestroyed();
    EXPECT_EQ(scene->find("twin"), &third);
    scene->destroy(third);
    scene->flushDestroyed();
    EXPECT_EQ(scene->find("twin"), nullptr);
    EXPECT_EQ(scene->find("nobody"), nullptr);
}
