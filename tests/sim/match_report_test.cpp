// A match report keeps seats, not names: the file names them, as it always did.
#include "ReportText.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace {

using zarvo::Seat;

TEST(MatchReport, TheFileNamesTheWinningSeatAndCountsBySeat) {
    // Index 0 of sides is the near seat and index 1 the far one. The text in written is expected
    // both from outcome() and in the file.
    struct Case {
        const char* name;
        std::array<std::string, 2> sides;
        std::optional<Seat> winner;
        // Tells apart the two ways to have no winner: an empty winner is written as "left" when
        // this is set and as "none" otherwise.
        bool left;
        const char* written;
    };
    const Case cases[] = {
        {"near seat won", {"player", "computer"}, Seat::Near, false, "player"},
        {"far seat won", {"player", "computer"}, Seat::Far, false, "computer"},
        {"player two won", {"player1", "player2"}, Seat::Far, false, "player2"},
        {"called off", {"player", "computer"}, std::nullopt, false, "none"},
        {"left with Back", {"player1", "player2"}, std::nullopt, true, "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zarvo::sim::MatchReport r;
        r.sides = c.sides;
        r.winner = c.winner;
        r.left = c.left;
        // The four counts all differ, so swapped seats, or plays mixed up with draws, would show
        // in the checks below.
        r.plays = {20, 13};
        r.draws = {15, 8};
        EXPECT_EQ(r.outcome(), c.written);
        const auto json = nlohmann::json::parse(reportText(1, {r}));
        const auto& match = json["matches"][0];
        EXPECT_EQ(match["winner"], c.written);
        EXPECT_EQ(match["plays"][c.sides[0]], 20);
        EXPECT_EQ(match["plays"][c.sides[1]], 13);
        EXPECT_EQ(match["draws"][c.sides[0]], 15);
        EXPECT_EQ(match["draws"][c.sides[1]], 8);
        // Both seats are counted in the outcomes, with or without a win.
        const auto& outcomes = json["summary"]["outcomes"];
        // The key is the written outcome, so a match without a winner is counted under "none" or
        // "left", beside the two seats.
        EXPECT_EQ(outcomes[c.written], 1);
        EXPECT_TRUE(outcomes.contains(c.sides[0]) && outcomes.contains(c.sides[1]));
    }
}

// The text of a report is what it was before the report kept seats.
TEST(MatchReport, TheFileTextIsUnchanged) {
    // The sides are not set, so the expected names "player" and "computer" are the report's
    // defaults, and Seat::Far becomes "computer". With a single match the total, mean and longest
    // times are all 61.25, and the sums of renewals and reshuffles equal their maxima, 3 and 1.
    zarvo::sim::MatchReport r;
    r.match = 0;
    r.winner = Seat::Far;
    r.gameSeconds = 61.25;
    r.plays = {18, 20};
    r.draws = {14, 15};
    r.renewals = 3;
    r.reshuffles = 1;
    // Comparing the raw text also fixes the order of keys, the spacing and the final newline,
    // which a parsed comparison would not notice.
    EXPECT_EQ(reportText(7, {r}),
              "{\n  \"seed\": 7,\n  \"matches\": [\n    "
              "{\"match\":0,\"winner\":\"computer\",\"gameSeconds\":61.25,"
              "\"plays\":{\"player\":18,\"computer\":20},\"draws\":{\"player\":14,\"computer\":15},"
              "\"renewals\":3,\"reshuffles\":1}\n  ],\n"
              "  \"summary\": {\"matches\":1,\"outcomes\":{\"player\":0,\"computer\":1},"
              "\"totalGameSeconds\":61.25,\"meanGameSeconds\":61.25,\"longestGameSeconds\":61.25,"
              "\"renewals\":3,\"reshuffles\":1,\"mostRenewals\":3,\"mostReshuffles\":1}\n}\n");
}

} // namespace
