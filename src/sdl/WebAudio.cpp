/*
 * Plays clips in the browser by passing calls from C++ to JavaScript functions that share one
 * object on the page. The C++ side hands out channel numbers and passes a clip's address, byte
 * count and rate; the JavaScript side keeps the buffers and the playing sources. attachDevice has
 * to come first, since the methods that reach the page do nothing until then. Attaching makes no
 * context, so a clip played before make has run is dropped, not queued. Starting, stopping,
 * pausing and a clip's own end go through settle, which resumes or suspends the context to match.
 */
#include "sdl/WebAudio.hpp"

#include "sdl/SoundMixer.hpp"

#include <emscripten.h>

#include <limits>

namespace platform::sdl {

namespace {

// The page's side lives in Module.zarvoSound: the context, a buffer per clip (by the address of
// its samples, which live as long as the game's assets) and the source playing on each channel.
EM_JS(void, soundAttach, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    var sound = Module.zarvoSound = {
        context : null,
        available : !!Context,
        buffers : new Map(),
        voices : new Map(),
        paused : false
    };
    // Made at the first gesture (pre.js), which browsers wait for before any sound is heard:
    // making a context is a long task of the browser's own, which the start-up is spared.
    sound.make = function() {
        // A repeated call keeps the context it has, and one failure is final: available stays
        // false, so later gestures do not try again.
        if (sound.context || !sound.available) {
            return;
        }
        try {
            sound.context = new Context();
        } catch (e) {
            sound.available = false;
            console.warn('zarvo: no sound (' + e + ')');
        }
    };
    // Runs only while something is to be heard.
    sound.settle = function() {
        // Does not check for a null context, so callers must have one before they call this.
        var c = sound.context;
        if (sound.voices.size > 0 && !sound.paused) {
            if (c.state != 'running') {
                c.resume().catch(function(){});
            }
        } else if (c.state == 'running') {
            c.suspend().catch(function(){});
        }
    };
});

EM_JS(int, soundSilent, (), { return !Module.zarvoSound || !Module.zarvoSound.available ? 1 : 0; });

// Samples: 16-bit stereo at the mix rate, interleaved.
EM_JS(void, soundPlay, (int channel, const void* samples, int bytes, int rate), {
    var sound = Module.zarvoSound;
    if (!sound || !sound.context) {
        return;
    }
    var buffer = sound.buffers.get(samples);
    if (!buffer) {
        // A frame is two 16-bit samples, 4 bytes: 400 bytes make 100 frames. createBuffer throws
        // on a length of zero, so an empty clip gets one silent frame.
        var frames = bytes >> 2;
        buffer = sound.context.createBuffer(2, Math.max(frames, 1), rate);
        var left = buffer.getChannelData(0);
        var right = buffer.getChannelData(1);
        // HEAP16 is indexed in 16-bit units, so the byte address is halved: address 1000 is index
        // 500.
        var at = samples >> 1;
        for (var i = 0; i < frames; ++i) {
            // Scales to Web Audio's float range: -32768 becomes -1 and 16384 becomes 0.5.
            left[i] = HEAP16[at + 2 * i] / 32768;
            right[i] = HEAP16[at + 2 * i + 1] / 32768;
        }
        // From here on this address plays the stored copy; its memory is not read again, even if
        // it changes.
        sound.buffers.set(samples, buffer);
    }
    var old = sound.voices.get(channel);
    if (old) {
        // Detached before the stop, because the ended event arrives later, when the channel
        // already belongs to the new source.
        old.onended = null;
        old.stop();
    }
    var source = sound.context.createBufferSource();
    source.buffer = buffer;
    source.connect(sound.context.destination);
    source.onended = function() {
        if (sound.voices.get(channel) == source) {
            sound.voices.delete(channel);
            sound.settle();
        }
    };
    source.start();
    source.zarvoEnds = sound.context.currentTime + buffer.duration;
    sound.voices.set(channel, source);
    sound.settle();
});

EM_JS(void, soundStop, (int channel), {
    var sound = Module.zarvoSound;
    var voice = sound && sound.voices.get(channel);
    if (voice) {
        voice.onended = null;
        voice.stop();
        sound.voices.delete(channel);
        sound.settle();
    }
});

EM_JS(void, soundPause, (int paused), {
    var sound = Module.zarvoSound;
    if (sound && sound.context) {
        sound.paused = paused != 0;
        sound.settle();
    }
});

EM_JS(void, soundSettle, (), {
    var sound = Module.zarvoSound;
    if (sound && sound.context) {
        sound.settle();
    }
});

// The answer follows the voice that ends last: with ends at 3 and 5.5 and the context's clock at
// 5, 0.5 seconds are left. That clock stands still while the context is suspended, so a pause does
// not use the time up.
EM_JS(double, soundSecondsLeft, (), {
    var sound = Module.zarvoSound;
    if (!sound || !sound.context || sound.voices.size == 0) {
        return Infinity;
    }
    var ends = 0;
    sound.voices.forEach(function(v) { ends = Math.max(ends, v.zarvoEnds); });
    return Math.max(0, ends - sound.context.currentTime);
});

EM_JS(void, soundClose, (), {
    var sound = Module.zarvoSound;
    if (sound && sound.context) {
        sound.voices.forEach(function(v) {
            // Without this, a late ended event could reach settle after the context has been set
            // to null.
            v.onended = null;
            v.stop();
        });
        sound.voices.clear();
        sound.context.close().catch(function(){});
        sound.context = null;
    }
});

} // namespace

WebAudio::~WebAudio() {
    if (attached_) {
        soundClose();
    }
}

void WebAudio::attachDevice() {
    // A second soundAttach would replace the page's object and lose track of its context and
    // voices.
    if (!attached_) {
        attached_ = true;
        soundAttach();
    }
}

void WebAudio::sleepIfSilent() {
    if (attached_) {
        soundSettle();
    }
}

double WebAudio::secondsUntilSilent() const {
    return attached_ ? soundSecondsLeft() : std::numeric_limits<double>::infinity();
}

bool WebAudio::playsSilent() const {
    return attached_ && soundSilent() != 0;
}

int WebAudio::openChannel() {
    // The number closed last is reused first: after opening 0, 1 and 2 and closing 1, the next
    // open gives 1.
    if (!free_.empty()) {
        const int channel = free_.back();
        free_.pop_back();
        return channel;
    }
    return next_++;
}

void WebAudio::closeChannel(int channel) {
    // Silenced before the number is freed, so its next owner does not start with this one's sound.
    // Close a channel once per open, or two owners would get the same number.
    stop(channel);
    free_.push_back(channel);
}

void WebAudio::play(int channel, const AudioClip& clip) {
    if (!attached_ || clip.handle == 0) {
        return;
    }
    // The handle is the address of a Samples object, whose size is already in bytes, as soundPlay
    // expects.
    const auto& samples = *reinterpret_cast<const Samples*>(clip.handle);
    soundPlay(channel, samples.data(), static_cast<int>(samples.size()), MixFormat::kRate);
}

void WebAudio::stop(int channel) {
    if (attached_) {
        soundStop(channel);
    }
}

void WebAudio::setPaused(bool paused) {
    if (attached_) {
        soundPause(paused ? 1 : 0);
    }
}

} // namespace platform::sdl
