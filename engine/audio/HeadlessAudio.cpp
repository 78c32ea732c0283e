/*
 * Keeps a record per channel in place of making sound. Start fills it and Stop nulls its clip,
 * which is what sounding() counts by; the volume and the number of starts outlast a Stop.
 */
#include "engine/audio/HeadlessAudio.h"

namespace engine {

bool HeadlessAudio::Prepare(AudioClip&, std::string&) {
    return true;
}

void HeadlessAudio::Start(int channel, const AudioClip& clip, float volume, bool loop) {
    Channel& c = channels_[size_t(channel)];
    c.clip = &clip;
    c.volume = volume;
    c.loop = loop;
    ++c.starts;
}

void HeadlessAudio::Stop(int channel) {
    Channel& c = channels_[size_t(channel)];
    c.clip = nullptr;
    c.loop = false;
}

void HeadlessAudio::SetVolume(int channel, float volume) {
    channels_[size_t(channel)].volume = volume;
}

int HeadlessAudio::sounding() const {
    int n = 0;
    for (const auto& c : channels_) n += c.clip != nullptr;
    return n;
}

}  // namespace engine
