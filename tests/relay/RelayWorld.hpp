#pragma once

// A relay with its own redis-server, and rooms with both seats in, for the relay's tests.
#include "relay/RelayClient.hpp"
#include "relay/ServerProcess.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Two seats of one room whose first match has started.
struct SeatedMatch {
    std::unique_ptr<RelayClient> seat[2];
    std::string code;
    std::string token[2];
    std::uint32_t seed = 0;

    // Seat s's message with its token.
    void send(int s, nlohmann::json message) {
        message["token"] = token[s];
        seat[s]->send(message);
    }
    // Both seats measure their round trip; the delay the relay sends both.
    int agreeDelay(double ms0 = 20, double ms1 = 20) {
        send(0, {{"t", "rtt"}, {"ms", ms0}});
        send(1, {{"t", "rtt"}, {"ms", ms1}});
        const auto d0 = seat[0]->expect("delay");
        const auto d1 = seat[1]->expect("delay");
        return d0 && d1 && (*d0)["frames"] == (*d1)["frames"] ? (*d0)["frames"].get<int>() : -1;
    }
};

inline SeatedMatch seatMatch(std::uint16_t port, std::uint16_t joinPort = 0) {
    SeatedMatch match;
    match.seat[0] = std::make_unique<RelayClient>(port);
    match.seat[0]->send({{"t", "create"}});
    const auto room = match.seat[0]->expect("room");
    if (!room) {
        ADD_FAILURE() << "no room made";
        return match;
    }
    match.code = (*room)["room"];
    match.token[0] = (*room)["token"];
    match.seat[1] = std::make_unique<RelayClient>(joinPort ? joinPort : port);
    match.seat[1]->send({{"t", "join"}, {"room", match.code}});
    const auto joined = match.seat[1]->expect("room");
    const auto start0 = match.seat[0]->expect("start");
    const auto start1 = match.seat[1]->expect("start");
    if (!joined || !start0 || !start1) {
        ADD_FAILURE() << "the match did not start";
        return match;
    }
    match.token[1] = (*joined)["token"];
    EXPECT_EQ((*start0)["seed"], (*start1)["seed"]);
    match.seed = (*start0)["seed"];
    return match;
}

// Seat 0 of `match` sends an input; true when seat 1 gets it, stamped.
inline bool inputCrosses(SeatedMatch& match, int upto, nlohmann::json taps) {
    match.send(0, {{"t", "in"}, {"upto", upto}, {"taps", taps}});
    const auto got = match.seat[1]->expect("in");
    return got && (*got)["seat"] == 0 && (*got)["upto"] == upto && (*got)["taps"] == taps &&
           (*got)["at"].is_number();
}
