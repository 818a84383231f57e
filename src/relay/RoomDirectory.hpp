#pragma once

// Which relay process holds which room, in Redis: "zarvo:room:CODE" -> that process's address,
// with a time to live that the holder keeps refreshing while the room lives, so the entry of a
// process that died goes by itself. Without Redis, a single relay is its own directory.
#include "relay/RedisClient.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace zarvo::relay {

class RoomDirectory {
public:
    static constexpr std::chrono::seconds entryLife{180};

    // `redis` may be null: a relay on its own.
    explicit RoomDirectory(RedisClient* redis) : redis_(redis) {}

    // This process's address, as clients reach it.
    void setOwnUrl(std::string url) { ownUrl_ = std::move(url); }
    const std::string& ownUrl() const { return ownUrl_; }
    // Enters a new room; `done(true)` once it is ours, false when the code was taken or Redis
    // did not answer.
    void claim(const std::string& code, std::function<void(bool)> done);
    void refresh(const std::string& code);
    void remove(const std::string& code);
    // The address of the process that holds `code`, if any does.
    void find(const std::string& code, std::function<void(std::optional<std::string>)> done);

private:
    static std::string key(const std::string& code) { return "zarvo:room:" + code; }
    RedisClient* redis_;
    std::string ownUrl_;
};

} // namespace zarvo::relay
