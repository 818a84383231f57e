/*
 * Runs the game one frame at a time. Input and screen changes that come between frames are only
 * stored; frame() hands them on after updating the ads and the clock, and before tweens, sequences
 * and the fade. Scene loads asked for meanwhile, the flush of destroyed objects, store retries and
 * the observer's report follow once the scene's part is done. Pauses stop the clock and the sound
 * together. stillFor tells the backend how long it may sleep, and the next frame's clock accepts
 * that much extra time.
 */
#include "engine/Engine.hpp"

#include "engine/Canvas.hpp"
#include "engine/PlayArea.hpp"
#include "engine/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

Engine::Engine(const EngineConfig& config, AssetLoader& assets, AudioOutput& audio, Ads& ads)
    : screen_(config.screen), assets_(assets), audio_(audio), seed_(config.seed),
      random_(config.seed), settings_(config.dataDir, "settings.json", config.dataSync),
      statistics_(config.dataDir, "statistics.json", config.dataSync), log_(config.echoLog),
      analytics_(config.dataDir), ads_(ads), pauseWhenUnfocused_(config.pauseWhenUnfocused),
      scenes_(*this) {
    // Attached in the body, once the overlay lists that the ads put their overlays in are built;
    // the destructor detaches before those lists go.
    ads_.attach(this);
}

Engine::~Engine() {
    ads_.attach(nullptr);
}

void Engine::addOverlay(Overlay& overlay) {
    // A second add keeps the first place, so one removal is enough.
    if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end()) {
        overlays_.push_back(&overlay);
    }
}

void Engine::removeOverlay(Overlay& overlay) {
    std::erase(overlays_, &overlay);
}

void Engine::raiseModal(ModalOverlay& overlay) {
    // Raising an overlay that is already up does not bring it to the top: the input stays with the
    // last one in the list.
    if (std::find(modals_.begin(), modals_.end(), &overlay) == modals_.end()) {
        modals_.push_back(&overlay);
    }
}

void Engine::lowerModal(ModalOverlay& overlay) {
    std::erase(modals_, &overlay);
}

void Engine::setInBackground(bool background) {
    if (observer_) {
        // frame_ still holds the last frame's number, so one more names the frame that first sees
        // the change.
        observer_->backgroundChanged(frame_ + 1, background);
    }
    pause(Clock::PauseReason::Background, background);
}

void Engine::setFocused(bool focused) {
    // On the desktop the window stays in sight without the focus: nothing changes, nothing to
    // record.
    if (!pauseWhenUnfocused_) {
        return;
    }
    if (observer_) {
        observer_->focusChanged(frame_ + 1, focused);
    }
    pause(Clock::PauseReason::FocusLost, !focused);
}

void Engine::pause(Clock::PauseReason reason, bool paused) {
    clock_.setPaused(reason, paused);
    // The sound follows all reasons together: a modal that closes while the app is in the
    // background leaves the sound paused.
    audio_.setPaused(clock_.paused());
    pauseChanged_ = true;
}

bool Engine::moving() const {
    Scene* scene = scenes_.current();
    return scenes_.fading() || (scene && scene->tweens().running() > 0);
}

double Engine::untilDue() const {
    Scene* scene = scenes_.current();
    if (!scene) {
        return std::numeric_limits<double>::infinity();
    }
    // The slack makes a deadline missed by rounding count as due: with a deadline of 2.0 and the
    // clock at 1.99999995 the difference is negative and the result 0.
    const double deadline = scene->sequences().nextDeadline() - Clock::kSlack;
    return std::max(0.0, deadline - clock_.now());
}

double Engine::stillAllowance() {
    const bool pauseChanged = std::exchange(pauseChanged_, false);
    const double due = untilDue();
    // Nothing scheduled: the clock is read by nobody, so the plain clamp does as well.
    return pauseChanged || moving() || std::isinf(due) ? 0.0 : due;
}

double Engine::stillFor() const {
    const double due = untilDue();
    // A sequence already due resumes even on a stopped clock; nothing else moves on one. The
    // sequences that look at the next frame see one more after anything happened.
    Scene* scene = scenes_.current();
    if (inputPending() || due == 0.0 ||
        (somethingHappened_ && scene && scene->sequences().looking())) {
        return 0.0;
    }
    const double next =
        storesWaiting() ? std::min(ads_.nextEventIn(), kStoreRetrySeconds) : ads_.nextEventIn();
    // On a stopped clock no deadline comes nearer, so only ads and store retries limit the sleep.
    if (clock_.paused()) {
        return next;
    }
    return moving() ? 0.0 : std::min(due, next);
}

bool Engine::storesWaiting() const {
    return settings_.waiting() || statistics_.waiting() || analytics_.waiting();
}

void Engine::setScreen(Screen screen) {
    // An empty size is ignored and the old one kept, since the view is computed by dividing by the
    // height.
    if (screen.width <= 0 || screen.height <= 0 ||
        (screen.width == screen_.width && screen.height == screen_.height)) {
        return;
    }
    screen_ = screen;
    screenChanged_ = true;
    if (observer_) {
        observer_->screenChanged(frame_ + 1, screen);
    }
}

float Engine::viewHalfHeight(const Camera& camera) const {
    const Scene* scene = scenes_.current();
    const float scale = scene ? viewScaleFor(scene->frame(), screen_) : 1.0f;
    return camera.orthographicSize * scale;
}

Vec2 Engine::viewSize(const Camera& camera) const {
    const float height = 2.0f * viewHalfHeight(camera);
    return {height * static_cast<float>(screen_.width) / static_cast<float>(screen_.height),
            height};
}

void Engine::setScenePaused(bool paused) {
    pause(Clock::PauseReason::Scene, paused);
}

void Engine::onSceneEnding() {
    // Input meant for the old scene must not reach the next one, nor may the old scene's pause
    // leave the next one's clock standing. A Back kept for the end of the fade stays.
    input_.reset();
    pointers_.clear();
    keys_.clear();
    if (clock_.pausedFor(Clock::PauseReason::Scene)) {
        setScenePaused(false);
    }
}

void Engine::frame(double delta) {
    // Measured before the clock moves, while the wait the backend slept through is still ahead.
    // This also clears pauseChanged_, so a modal's pause set later in this frame counts for the
    // next one.
    const double allowance = stillAllowance();
    const int loadsBefore = scenes_.loadsDone();
    // Asked before runScene, where ads_.update moves the ads on by delta.
    const bool adEvent = ads_.nextEventIn() <= delta;
    ++frame_;
    SceneStep step;
    {
        const SceneManager::Hold hold(scenes_);
        step = runScene(delta, allowance, adEvent);
    }
    // A scene asked for from inside the frame replaces the old one only now, when none of the
    // old scene's code runs any more.
    scenes_.loadDeferred();
    somethingHappened_ = step.stepped || scenes_.loadsDone() != loadsBefore;
    // A scene loaded between frames (loadNow outside one) counts for the frame after it.
    acted_ = step.acted || scenes_.loadsDone() != loadsActed_;
    loadsActed_ = scenes_.loadsDone();
    if (Scene* now = scenes_.current()) {
        now->flushDestroyed();
    }
    // A write another game's lock kept out goes now, if it can.
    settings_.retry();
    statistics_.retry();
    analytics_.retry();
    if (observer_) {
        observer_->frameHandled(frame_, delta, step.handled, step.back);
    }
}

Engine::SceneStep Engine::runScene(double delta, double allowance, bool adEvent) {
    SceneStep step;
    ads_.update(delta);
    // Comes after ads_.update, so an overlay the ads raise there already stops this frame's clock;
    // one raised by a tap stops it from the next frame. Comparing with the last state calls pause
    // on changes only.
    if (const bool up = !modals_.empty(); up != modalPaused_) {
        modalPaused_ = up;
        pause(Clock::PauseReason::Modal, up);
    }
    // With a sequence due in 5 s the limit is about 5.33 s: a sleep of 5.1 s counts in full, a
    // stall of 9 s is cut to 5.33.
    const double applied = clock_.advance(delta, Clock::kMaxDelta + allowance);
    // Must be read before the lines below clear screenChanged_ and empty the queues. It lets keys
    // count as acting, which step.stepped does not include.
    const bool inputCame = inputPending();
    Scene* scene = scenes_.current();
    const bool resized = std::exchange(screenChanged_, false);
    if (scene) {
        scene->sequences().beginFrame(frame_);
        if (resized) {
            scene->reframe(screen_);
            fitCanvases();
            scene->screenChanged();
        }
        // Fitted again because screenChanged may have moved the camera, and in every frame because
        // the canvases follow it.
        fitCanvases();
    }
    step.back = dispatchInput(step.handled);
    scene = scenes_.current();
    step.stepped = adEvent || resized || !step.handled.empty() || step.back || scenes_.fading();
    step.acted = step.stepped || inputCame;
    if (scene) {
        // Counted before advance, so a tween that ends in this frame still counts as movement.
        step.stepped = step.stepped || scene->tweens().running() > 0;
        const bool ended = scene->tweens().advance(applied);
        scene->sequences().resumeDue();
        step.stepped = step.stepped || scene->sequences().steppedLast();
        step.acted = step.acted || ended || scene->sequences().steppedLast();
    }
    scenes_.step(static_cast<float>(applied));
    return step;
}

void Engine::fitCanvases() {
    Scene* scene = scenes_.current();
    Camera* camera = scene->mainCamera();
    if (!camera) {
        return;
    }
    for (Canvas* canvas : scene->canvases()) {
        canvas->fitToView(*camera, scene->frame());
    }
}

bool Engine::dispatchInput(std::vector<PointerEvent>& events) {
    // The swap leaves pointers_ empty, provided the caller passes an empty vector. Taps pushed by
    // a handler then wait for the next frame, and clearing pointers_ does not disturb this loop.
    events.swap(pointers_);
    const bool back = std::exchange(backPending_, false);
    for (const PointerEvent& e : events) {
        Scene* scene = scenes_.current();
        // Checked for each event: when one tap raises a modal, the rest of this frame's events go
        // to it.
        if (!modals_.empty()) {
            // A finger lifted over the overlay ends its press on the scene, with no click.
            if (scene && e.phase == PointerEvent::Phase::Up) {
                input_.cancel(*scene, e.finger);
            }
            modals_.back()->pointer(e, screen_);
        } else if (scene) {
            input_.dispatch(*scene, e);
        }
    }
    const std::vector<TypedKey> keys = std::exchange(keys_, {});
    if (Scene* scene = scenes_.current(); scene && modals_.empty() && !scenes_.fading()) {
        for (const TypedKey& key : keys) {
            scene->handleKey(key);
        }
    }
    if (back && !modals_.empty()) {
        modals_.back()->back(); // a full-screen ad closes first, fade or not
        return true;
    }
    // While a scene change is under way the old scene is going and the new one not yet there:
    // Back would act on either by halves. One Back is kept for the scene the fade ends on.
    if (back && scenes_.fading()) {
        backAfterFade_ = true;
        return true;
    }
    if (back || (backAfterFade_ && !scenes_.fading())) {
        backAfterFade_ = false;
        actOnBack();
    }
    // A Back kept from a fade acts above but returns false here, as it was reported in the frame
    // it was pressed.
    return back;
}

void Engine::actOnBack() {
    // Reached with a modal up only by a Back kept from a fade; a fresh one was handed over in
    // dispatchInput.
    if (!modals_.empty()) {
        modals_.back()->back();
        return;
    }
    Scene* scene = scenes_.current();
    if (!scene || !scene->handleBack()) {
        application_.quit();
    }
}

Vec2 Engine::screenToWorld(Vec2 p) const {
    const Scene* scene = scenes_.current();
    const Camera* camera = scene ? scene->mainCamera() : nullptr;
    if (!camera) {
        return p;
    }
    const float unitsPerPixel = 2.0f * viewHalfHeight(*camera) / static_cast<float>(screen_.height);
    const Vec3 c = camera->object().position();
    // Pixels count down from the top while world y grows upwards, hence the swapped subtraction.
    // On a 1080 x 1920 screen with a half height of 5, the point (540, 480) lies 480 pixels above
    // the middle, 2.5 units above the camera.
    return {c.x + (p.x - screen_.width * 0.5f) * unitsPerPixel,
            c.y + (screen_.height * 0.5f - p.y) * unitsPerPixel};
}

Vec2 Engine::worldToScreen(Vec2 w) const {
    const Scene* scene = scenes_.current();
    const Camera* camera = scene ? scene->mainCamera() : nullptr;
    if (!camera) {
        return w;
    }
    const float pixelsPerUnit =
        static_cast<float>(screen_.height) / (2.0f * viewHalfHeight(*camera));
    const Vec3 c = camera->object().position();
    return {screen_.width * 0.5f + (w.x - c.x) * pixelsPerUnit,
            screen_.height * 0.5f - (w.y - c.y) * pixelsPerUnit};
}

} // namespace platform
