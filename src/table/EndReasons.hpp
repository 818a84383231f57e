#pragma once

namespace zarvo {

// The result screen's line under the title when a match ends on a dead table, one for each way
// the winner is found.
inline constexpr const char* kFewerCardsWin = "No moves left: fewer cards wins";
inline constexpr const char* kLastPlayWinsTie = "No moves left, a tie: last play wins";
inline constexpr const char* kTieFromTheDeal = "No moves from the deal: a tie";
// Two people: a table dead from the deal favours no seat.
inline constexpr const char* kDrawFromTheDeal = "No moves from the deal: a draw";

} // namespace zarvo
