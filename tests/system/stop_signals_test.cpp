// The signals that end a process only note the stop while a run owns them, and get their old
// handlers back with it.
#include "system/StopSignals.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

volatile sig_atomic_t gOldHandlerSaw = 0;
extern "C" void oldHandler(int signal) {
    gOldHandlerSaw = signal;
}

TEST(StopSignals, NoteTheFirstSignalAndPutTheOldHandlersBack) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(platform::StopSignals::name(signal));
        struct sigaction old {};
        old.sa_handler = oldHandler;
        sigemptyset(&old.sa_mask);
        struct sigaction before {};
        ASSERT_EQ(sigaction(signal, &old, &before), 0);
        {
            const platform::StopSignals stop;
            EXPECT_FALSE(stop.requested());
            ::raise(signal);
            ::raise(SIGTERM == signal ? SIGINT : SIGTERM); // a later one does not rename the stop
            EXPECT_EQ(stop.received(), signal);
            EXPECT_THROW(platform::StopSignals(), std::logic_error);
        }
        gOldHandlerSaw = 0;
        ::raise(signal);
        EXPECT_EQ(gOldHandlerSaw, signal) << "the handler from before is back";
        sigaction(signal, &before, nullptr);
    }
}

// A run stuck in a call that never returns can still be ended: the second signal of a kind
// ends the process as it would without a run.
TEST(StopSignals, ASecondSignalEndsTheProcess) {
    const pid_t child = ::fork();
    if (child == 0) {
        const platform::StopSignals stop;
        ::raise(SIGTERM);
        ::raise(SIGTERM);
        ::_exit(0); // only reached if the second one was swallowed too
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

} // namespace
