/*
 * Ties a source to one output channel: attaching opens it, play and stop act on it, destruction
 * closes it. Before attaching, play and stop do nothing.
 */
#include "engine/Audio.hpp"

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

namespace platform {

void AudioSource::onAttach() {
    output_ = &scene().engine().audio();
    channel_ = output_->openChannel();
}

AudioSource::~AudioSource() {
    if (output_ && channel_ >= 0) {
        output_->closeChannel(channel_);
    }
}

void AudioSource::play() {
    if (output_ && clip) {
        output_->play(channel_, *clip);
    }
}

void AudioSource::stop() {
    if (output_) {
        output_->stop(channel_);
    }
}

} // namespace platform
