// The witness's replay of whole matches: CPU time of the game's headless replay of a bots'
// match log, as the relay runs it at each match's end.
//   bench_relay_witness [MATCHES]
#include "relay/BotMatch.hpp"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::stoi(argv[1]) : 20;
    std::vector<double> ms;
    std::vector<double> frames;
    for (int i = 0; i < count; ++i) {
        const auto match = playBotMatch(static_cast<std::uint32_t>(1000 + i), 4);
        const double start = threadCpuMs();
        const auto outcome = zarvo::net::replayMatch(match.log, ZARVO_ASSET_DIR);
        ms.push_back(threadCpuMs() - start);
        frames.push_back(static_cast<double>(outcome.frames));
        if (!outcome.ended || outcome.hash != match.outcome.hash) {
            std::fprintf(stderr, "bench_relay_witness: the replay did not end as played\n");
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::sort(frames.begin(), frames.end());
    std::printf("witness.matches %d\n", count);
    std::printf("witness.frames_median %.0f\n", frames[frames.size() / 2]);
    std::printf("witness.cpu_ms_median %.2f\n", ms[ms.size() / 2]);
    std::printf("witness.cpu_ms_max %.2f\n", ms.back());
    std::printf("witness.cpu_us_per_frame %.2f\n",
                ms[ms.size() / 2] * 1e3 / frames[frames.size() / 2]);
    return 0;
}
