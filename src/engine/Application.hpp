#pragma once

namespace platform {

// Frame pacing the game asks for; the backend honours it.
class Application {
public:
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setVSyncCount(int count) { vSyncCount_ = count; }
    int vSyncCount() const { return vSyncCount_; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The backend could not close the app (a browser page with nowhere to go back to): the
    // game goes on as before the request.
    void stayOpen() { quitRequested_ = false; }

private:
    int targetFrameRate_ = 60;
    int vSyncCount_ = 0;
    bool quitRequested_ = false;
};

} // namespace platform
