#pragma once

#include "table/DrawStack.hpp"
#include "two_player/TwoPlayerTable.hpp"

namespace zarvo {

// A face-down stack of the two-player table: a row's draw stack or a centre side stack.
class MultiPlayerStackController final : public DrawStack<TwoPlayerTable> {};

} // namespace zarvo
