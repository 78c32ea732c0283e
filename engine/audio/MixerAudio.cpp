#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

int MixerVolume(float volume) {
    return int(std::lround(double(volume) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(Log& log, bool openNow) : log_(log), waiting_(!openNow) {
    if (openNow) Open();
}

void MixerAudio::Open() {
    if (open_ || tried_) return;
    tried_ = true;
    waiting_ = false;
    // A device that does not open leaves the clips undecoded: the game stays silent.
    std::vector<AudioClip*> toDecode = std::move(toDecode_);
    toDecode_.clear();
    Log& log = log_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Error(std::string("sound: no audio subsystem (") + SDL_GetError() + "); the game stays silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log.Error(std::string("sound: no sound device (") + Mix_GetError() + "); the game stays silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // SDL_mixer marks a paused channel with the tick count of the moment, and a mark of 0
    // reads as "not paused". SDL's clock starts at 0 when SDL starts, so a hold asked for
    // within its first millisecond would not take. Waiting here until the clock has left 0
    // (at most one millisecond, once) makes every later pause take whatever the machine's speed.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    open_ = true;
    for (AudioClip* clip : toDecode) {
        std::string error;
        if (!Decode(*clip, error)) log.Error("sound: " + error);
    }
    if (held_) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Prepare(AudioClip& clip, std::string& error) {
    if (waiting_) {
        // Clips live as long as the engine's asset store, past the moment the device opens.
        toDecode_.push_back(&clip);
        return true;
    }
    if (!open_) return true;  // silent: nothing to decode into
    return Decode(clip, error);
}

bool MixerAudio::Streams(const AudioClip& clip) {
    return clip.file.extension() == ".ogg";
}

bool MixerAudio::Decode(AudioClip& clip, std::string& error) {
    // Music is read from its file as it plays, a little ahead of the speaker, so a level
    // holds a few kilobytes of each song rather than every song decoded whole.
    if (Streams(clip))
        return Hold(clip, Mix_LoadMUS(clip.file.string().c_str()), Mix_FreeMusic, "read", error);
    return Hold(clip, Mix_LoadWAV(clip.file.string().c_str()), Mix_FreeChunk, "decode", error);
}

template <class T>
bool MixerAudio::Hold(AudioClip& clip, T* native, void (*free)(T*), const char* verb, std::string& error) {
    if (!native) {
        error = clip.file.string() + ": the mixer cannot " + verb + " it (" + Mix_GetError() + ")";
        return false;
    }
    // The mixer stays open while a clip still holds what it made.
    clip.native = std::shared_ptr<void>(
        native, [keep = shared_from_this(), free](void* n) { free(static_cast<T*>(n)); });
    return true;
}

void MixerAudio::Start(int channel, const AudioClip& clip, float volume, bool loop) {
    if (!open_ || !clip.native) return;
    if (Streams(clip)) {
        // The mixer has one music stream: the newest song takes it over (levels hand the
        // music from intro to theme, to a fairy's tune or to the boss theme, one at a time).
        musicChannel_ = channel;
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(static_cast<Mix_Music*>(clip.native.get()), loop ? -1 : 1);
        if (held_) Mix_PauseMusic();
        return;
    }
    if (channel == musicChannel_) StopMusic();
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip.native.get()), loop ? -1 : 0);
    if (held_) Mix_Pause(channel);
}

void MixerAudio::StopMusic() {
    musicChannel_ = -1;
    Mix_HaltMusic();
}

void MixerAudio::Stop(int channel) {
    if (!open_) return;
    if (channel == musicChannel_) StopMusic();
    Mix_HaltChannel(channel);
}

void MixerAudio::SetVolume(int channel, float volume) {
    if (!open_) return;
    if (channel == musicChannel_)
        Mix_VolumeMusic(MixerVolume(volume));
    else
        Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudio::SetHeld(bool held) {
    held_ = held;
    if (!open_) return;
    if (held) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine
