/*
 * Builds a witness that copies the relay's log into the form the replay takes, runs the match from
 * it and returns winner, hash and frame count, or nothing when the replay did not reach an end.
 */
#include "relay/GameWitness.hpp"

#include "net/MatchReplay.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace zarvo::relay {

Witness gameWitness(std::filesystem::path assetDir) {
    // The folder is moved into the function object, which can therefore outlive this call.
    return [assetDir = std::move(assetDir)](const MatchLog& log) -> std::optional<WitnessedResult> {
        net::MatchLog replay;
        replay.seed = log.seed;
        replay.delay = log.delay;
        for (int s = 0; s < 2; ++s) {
            // The countdown carries no input: a seat that said nothing yet covers it anyway.
            replay.upto[s] = std::max<std::int64_t>(log.upto[s], net::kFirstPlayFrame - 1);
        }
        replay.taps.reserve(log.taps.size());
        for (const auto& tap : log.taps) {
            replay.taps.push_back({tap.seat, tap.frame, tap.slot});
        }
        const auto outcome = net::replayMatch(replay, assetDir);
        if (!outcome.ended) {
            return std::nullopt;
        }
        // 16 digits and the closing zero; leading zeros are kept, so the text has the same length
        // for every hash.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016" PRIx64, outcome.hash);
        return WitnessedResult{outcome.winner, hash, static_cast<int>(outcome.frames)};
    };
}

} // namespace zarvo::relay
