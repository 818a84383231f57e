#pragma once

#include "single_player/DrawStack.hpp"
#include "single_player/SinglePlayerTable.hpp"

namespace zarvo {

// A face-down stack of the single-player table: a row's draw stack or a centre side stack.
class Stack_Controller final : public DrawStack<SinglePlayerTable> {};

} // namespace zarvo
