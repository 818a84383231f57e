#pragma once

// A whole online match as two bots would play it, made on one headless table: both seats' taps
// with the frames they apply at, for the relay's witness tests and benchmarks.
#include "net/MatchReplay.hpp"

#include <cstdint>

struct BotMatch {
    zarvo::net::MatchLog log;         // ends with both seats covering the last frame
    zarvo::net::MatchOutcome outcome; // the table's own end
};

BotMatch playBotMatch(std::uint32_t seed, int delay);
