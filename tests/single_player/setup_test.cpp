/*
 * Checks the table as it stands once the scene has started: the world fitted to the screen, 52
 * cards created in value order, then shuffled and dealt to two rows, their stacks and the centre,
 * and a banner requested. The tests mostly read the scene as the fixture leaves it; the first
 * swaps the background sprite and runs setUpWorld() again. The dealing test repeats the shuffle
 * from the same seed, so it depends on the exact sequence of random draws.
 */
#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"

#include "engine/Camera.hpp"
#include "engine/Random.hpp"

#include <numeric>

namespace {

using platform::SceneObject;

class SetUpTest : public TableTest {};

// The view is 2 * 5 = 10 units high and 10 * 1080 / 1920 = 5.625 wide. The scale is therefore
// 5.625 / 10 = 9/16 across and 10 / 20 = 0.5 up. Background and camera share the centre (45/16,
// 5), half the view's size, which puts the view's lower left corner at the origin.
TEST_F(SetUpTest, FitsTheTableToTheScreen) {
    // A 10 x 20 unit background, orthographic size 5, a 1080 x 1920 screen.
    static const platform::Sprite tall{"tall", 1000, 2000};
    SceneObject* background = scene().find(zarvo::objects::kBackground);
    // The renderer keeps a pointer to the sprite, which is static so that it outlives the scene,
    // torn down after the test body.
    background->getComponent<platform::SpriteRenderer>()->sprite = &tall;
    init().setUpWorld();

    const platform::Vec3 scale = background->localScale();
    EXPECT_FLOAT_EQ(scale.x, 9.0f / 16.0f);
    EXPECT_FLOAT_EQ(scale.y, 0.5f);
    EXPECT_FLOAT_EQ(background->position().x, 45.0f / 16.0f);
    EXPECT_FLOAT_EQ(background->position().y, 5.0f);
    const platform::Vec3 camera = scene().find(zarvo::objects::kCamera)->position();
    EXPECT_FLOAT_EQ(camera.x, 45.0f / 16.0f);
    EXPECT_FLOAT_EQ(camera.y, 5.0f);
    EXPECT_FLOAT_EQ(camera.z, -10.0f);
}

TEST_F(SetUpTest, CreatesTheDeckInValueOrderWithFacesOneSixthOfTheTable) {
    const auto& cards = scene().find(zarvo::objects::kCards)->children();
    ASSERT_EQ(cards.size(), 52u);
    const float tableWidth = scene()
                                 .find(zarvo::objects::kBackground)
                                 ->getComponent<platform::SpriteRenderer>()
                                 ->bounds()
                                 .size()
                                 .x;
    const auto& faces = init().cardsSprites;
    // Four cards in a row share a value, in the suit order c, d, h, s. Card 0 is card_02_c, and
    // card 51 has value 2 + 51 / 4 = 14 and is card_14_s. Values below 10 take a leading zero,
    // which holds while k / 4 is under 8.
    for (std::size_t k = 0; k < cards.size(); ++k) {
        EXPECT_EQ(card(cards[k]).getValue(), 2 + static_cast<int>(k / 4)) << k;
        auto* face = cards[k]->child(0)->getComponent<platform::SpriteRenderer>();
        EXPECT_EQ(face->sprite, faces[k]) << k;
        EXPECT_EQ(faces[k]->name, "images/cards/card_" + std::string(k / 4 < 8 ? "0" : "") +
                                      std::to_string(2 + k / 4) + "_" + "cdhs"[k % 4] + ".png");
        EXPECT_FALSE(tappable(cards[k]));
    }
    auto* face = cards[0]->child(0)->getComponent<platform::SpriteRenderer>();
    // Measured on the rendered bounds, so the scaling of both card and background is included.
    EXPECT_NEAR(face->bounds().size().x, tableWidth / 6, 1e-4f);
}

// Compares the deal with a shuffle worked out here, so that a change in who gets which card shows
// up.
TEST_F(SetUpTest, DealsTheShuffledDeckTwentyTwentyTwelve) {
    // The deck as the set-up shuffles it: the same draws from the same seed.
    std::vector<int> order(52);
    std::iota(order.begin(), order.end(), 0);
    platform::Random random(tableOptions().seed);
    // Position i is swapped with one drawn from i up to 51; the upper bound 52 is exclusive, or
    // the index could run past the end. Afterwards order[p] is the creation index of the card at
    // shuffled position p. An extra or reordered draw in the set-up's shuffle would break the
    // match.
    for (int i = 0; i < 52; ++i) {
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(random.range(i, 52))]);
    }
    const auto& created = scene().find(zarvo::objects::kCards)->children();
    auto shuffled = [&](int position) {
        return created[static_cast<std::size_t>(order[position])];
    };
    // Both ends are included: range(5, 19) is fifteen cards.
    auto range = [&](int from, int to) {
        zarvo::CardList list;
        for (int p = from; p <= to; ++p) {
            list.push_back(shuffled(p));
        }
        return list;
    };

    // No card may be left undealt in the set-up's own list.
    EXPECT_TRUE(init().getCards().empty());
    struct Row {
        zarvo::Player_Place_Controller* row;
        const char* stack;
        int first;
    };
    // Each side takes twenty cards, five for the row and fifteen for the stack. The person gets 0
    // to 4 and 5 to 19, the computer 20 to 24 and 25 to 39.
    for (const Row& r : {Row{&player(), zarvo::objects::kSinglePlayerSeats[0].stack, 0},
                         Row{&computer(), zarvo::objects::kSinglePlayerSeats[1].stack, 20}}) {
        for (int i = 0; i < 5; ++i) {
            SceneObject* c = r.row->getCards()[static_cast<std::size_t>(i)];
            EXPECT_EQ(c, shuffled(r.first + i));
            EXPECT_EQ(card(c).getIndex(), i);
            EXPECT_EQ(card(c).getPlace(), r.row);
            EXPECT_TRUE(showsFace(c));
            EXPECT_EQ(c->position(), r.row->slotPosition(i));
        }
        EXPECT_EQ(stack(r.stack).getCards(), range(r.first + 5, r.first + 19));
        for (SceneObject* c : stack(r.stack).getCards()) {
            EXPECT_TRUE(showsBack(c));
            // Cards still in the stack already have the row as their place.
            EXPECT_EQ(card(c).getPlace(), r.row);
            EXPECT_EQ(c->position(), stack(r.stack).object().position());
        }
    }
    EXPECT_EQ(stack(zarvo::objects::kLeftStack).getCards(), range(40, 44));
    EXPECT_EQ(centre().getCards(), range(45, 46));
    EXPECT_EQ(stack(zarvo::objects::kRightStack).getCards(), range(47, 51));
    EXPECT_EQ(referee().getLeftCard(), shuffled(45));
    EXPECT_EQ(referee().getRightCard(), shuffled(46));
    EXPECT_EQ(shuffled(45)->position(), centre().position(1));
    EXPECT_EQ(shuffled(46)->position(), centre().position(2));
    EXPECT_TRUE(showsFace(shuffled(45)));
    // The last twelve cards all belong to the centre, even those in the two side stacks; all but
    // the two open pile cards lie face down.
    for (int p = 40; p <= 51; ++p) {
        EXPECT_EQ(card(shuffled(p)).getPlace(), &centre());
        if (p != 45 && p != 46) {
            EXPECT_TRUE(showsBack(shuffled(p)));
        }
    }
    // Within a stack the top card draws above the rest.
    const auto& humanStack = stack(zarvo::objects::kSinglePlayerSeats[0].stack).getCards();
    // The last card in the list is the top one, so its sorting order must be the higher.
    EXPECT_LT(
        card(humanStack.front()).shadow->getComponent<platform::SpriteRenderer>()->sortingOrder,
        card(humanStack.back()).shadow->getComponent<platform::SpriteRenderer>()->sortingOrder);
}

// Expects a single load request from the start of the scene, then allows a second for the banner
// to become visible.
TEST_F(SetUpTest, RequestsTheBannerAndHandsItToTheResultScreen) {
    EXPECT_EQ(game.ads().bannerLoadRequests(), 1);
    game.run(1.0);
    ASSERT_EQ(game.ads().visibleBanners().size(), 1u);
    EXPECT_FALSE(game.ads().visibleBanners()[0].empty());
}

} // namespace
