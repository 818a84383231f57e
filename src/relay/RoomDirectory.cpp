/*
 * Registers, renews, deletes and looks up room codes in Redis; without a client, claim() and
 * find() call `done` before they return, otherwise a reply handler does it later.
 */
#include "relay/RoomDirectory.hpp"

namespace zarvo::relay {

void RoomDirectory::claim(const std::string& code, std::function<void(bool)> done) {
    if (!redis_) {
        done(true);
        return;
    }
    // NX makes Redis answer nil for a key that exists, so of two claims on one code only the first
    // gets OK.
    redis_->command({"SET", key(code), ownUrl_, "NX", "EX", std::to_string(entryLife.count())},
                    [done = std::move(done)](bool ok, const RedisReply& reply) {
                        done(ok && reply.kind == RedisReply::Kind::text && reply.text == "OK");
                    });
}

void RoomDirectory::refresh(const std::string& code) {
    if (redis_) {
        // EXPIRE cannot bring back an entry that ran out, so refreshes must come less than 180
        // seconds apart.
        redis_->command({"EXPIRE", key(code), std::to_string(entryLife.count())},
                        [](bool, const RedisReply&) {});
    }
}

void RoomDirectory::remove(const std::string& code) {
    if (redis_) {
        redis_->command({"DEL", key(code)}, [](bool, const RedisReply&) {});
    }
}

void RoomDirectory::find(const std::string& code,
                         std::function<void(std::optional<std::string>)> done) {
    if (!redis_) {
        done(std::nullopt);
        return;
    }
    redis_->command({"GET", key(code)}, [done = std::move(done)](bool ok, const RedisReply& reply) {
        if (ok && reply.kind == RedisReply::Kind::text) {
            done(reply.text);
        } else {
            done(std::nullopt);
        }
    });
}

} // namespace zarvo::relay
