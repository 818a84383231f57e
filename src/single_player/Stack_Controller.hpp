#pragma once

#include "single_player/SinglePlayerTable.hpp"
#include "table/DrawStack.hpp"

namespace zarvo {

// A face-down stack of the single-player table: a row's draw stack or a centre side stack.
class Stack_Controller final : public DrawStack<SinglePlayerTable> {};

} // namespace zarvo
