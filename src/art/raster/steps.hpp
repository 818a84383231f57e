#pragma once

#include "art/raster/canvas.hpp"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace platform::art {

// Where a drawing may stop for now and go on later: `co_yield kPause;`.
struct Pause {};
inline constexpr Pause kPause{};

namespace detail {

// What both kinds of resumable drawing share: a coroutine that starts suspended and stops at
// each pause; an exception thrown inside comes out of step().
template <class Promise> class Resumable {
public:
    using Handle = std::coroutine_handle<Promise>;

    explicit Resumable(Handle handle) : handle_(handle) {}
    Resumable(Resumable&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Resumable& operator=(Resumable&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Resumable(const Resumable&) = delete;
    Resumable& operator=(const Resumable&) = delete;
    ~Resumable() { destroy(); }

    // Draws up to the next pause. False once the drawing is over.
    bool step() {
        if (!handle_ || handle_.done()) {
            return false;
        }
        handle_.resume();
        if (handle_.promise().error) {
            std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
        }
        return !handle_.done();
    }

protected:
    Handle handle_;

private:
    void destroy() {
        if (handle_) {
            handle_.destroy();
        }
    }
};

struct PromiseBase {
    std::exception_ptr error;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Pause) noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

} // namespace detail

// A part of a picture's drawing, in steps. The coroutine that runs one pauses where it pauses:
// `for (Steps s = part(...); s.step();) co_yield kPause;`. Its parameters are kept by value
// (a reference would outlive the temporary it names).
class Steps : public detail::Resumable<struct StepsPromise> {
public:
    using promise_type = StepsPromise;
    using Resumable::Resumable;
    // Runs the rest at once.
    void finish() {
        while (step()) {
        }
    }
};

struct StepsPromise : detail::PromiseBase {
    Steps get_return_object() { return Steps(Steps::Handle::from_promise(*this)); }
    void return_void() noexcept {}
};

// A whole picture drawn in steps, each short, so that a page without threads can draw between
// its frames; its image once over.
class Drawing : public detail::Resumable<struct DrawingPromise> {
public:
    using promise_type = DrawingPromise;
    using Resumable::Resumable;
    // The picture, once step() has answered false.
    Image take();
    // Runs the rest at once and gives the picture.
    Image finish() {
        while (step()) {
        }
        return take();
    }
};

struct DrawingPromise : detail::PromiseBase {
    std::optional<Image> image;
    Drawing get_return_object() { return Drawing(Drawing::Handle::from_promise(*this)); }
    void return_value(Image drawn) { image = std::move(drawn); }
};

inline Image Drawing::take() {
    return std::move(*handle_.promise().image);
}

// Paints `paint` through `mask` over the canvas, as Canvas::paint does, `rows` fine rows a step.
Steps paintInBands(Canvas& canvas, Mask mask, Paint paint, int rows);
// Fills `path` with `paint` in bands of `rows` fine rows, as Canvas::fill does.
Steps fillInBands(Canvas& canvas, Path path, Paint paint, int rows);
// Blurs `mask` as Canvas::blur does, a pass a step; `mask` must outlive the steps.
Steps blurInSteps(const Canvas& canvas, Mask& mask, float sigma);
// The soft shadow of `shape` as Canvas::shadow draws it, in steps; `shape` must outlive them.
Steps shadowInSteps(Canvas& canvas, const Mask& shape, Vec2 offset, float sigma, Color color,
                    int rows);
// Box-filters the canvas down into `image` (made by its unresolved(), at that size), `rows` output
// rows a step, as Canvas::resolve does.
Steps resolveInBands(const Canvas& canvas, Image& image, int rows);

} // namespace platform::art
