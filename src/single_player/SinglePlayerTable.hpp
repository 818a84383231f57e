#pragma once

namespace zarvo {

class Game_Controller;
class Player_Place_Controller;
class Stack_Controller;
class Center_Place_Controller;

// The single-player table: one person against the computer opponent.
struct SinglePlayerTable {
    using Referee = Game_Controller;
    using Row = Player_Place_Controller;
    using Stack = Stack_Controller;
    using Centre = Center_Place_Controller;
    // The referee refuses every card for the whole of a centre reshuffle.
    static constexpr bool reshuffleLocksMoves = true;
    // The far row is the computer's: nobody taps its cards or its stack.
    static constexpr bool computerInFarSeat = true;
};

} // namespace zarvo
