/*
 * Plays voices through OpenAL sources, on either an output device or a loopback device that
 * renders into memory. A whole sound goes through play() and a cached buffer. A stream goes
 * through begin_stream(), then repeated stream_free_slots() and stream_push() calls, then
 * stream_end(). Both paths begin with reset_source() and start through start_source(), which
 * respects a hold set by set_paused(). The AL calls act on the current context, which the two open
 * functions set.
 */
#include "engine/audio/openal_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/core/stderr_silencer.hpp"

namespace engine {

namespace {

// Any channel count other than 2 is treated as mono.
ALenum pcm_format(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace

// Owns the device and its context. It may be half filled when an open function gives up early, so
// the destructor checks each part.
struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sample_rate = 44100;
    // Looked up at run time by open_loopback(); stays null for an output device.
    LPALCRENDERSAMPLESSOFT render = nullptr;

    ~Device() {
        if (context) {
            // A context has to stop being current before it is destroyed, and it has to be gone
            // before its device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

struct OpenAlBackend::Voice {
    ALuint source = 0;
    bool streaming = false;
    bool stream_started = false;  // play() was issued after the first chunk
    bool stream_ended = false;
    bool paused = false;         // held by its owner; survives play() and stop()
    bool start_pending = false;  // asked to start while held
    int channels = 1;
    int sample_rate = 44100;
    // Every buffer made for this voice, queued or not; this is the list used to delete them.
    std::vector<ALuint> stream_buffers;
    // The part of stream_buffers that is not queued on the source and may be filled.
    std::vector<ALuint> free_buffers;
};

// Without a sound device ALSA and OpenAL print their failed probes line by
// line; the caller reports the missing device once instead.
std::unique_ptr<OpenAlBackend> OpenAlBackend::open_device() {
    auto d = std::make_unique<Device>();
    {
        const StderrSilencer quiet;
        d->device = alcOpenDevice(nullptr);
        if (d->device) d->context = alcCreateContext(d->device, nullptr);
    }
    if (!d->device || !d->context || !alcMakeContextCurrent(d->context)) return nullptr;
    ALCint rate = 44100;
    // The device chooses its own mixing rate, so it is read back; 44100 remains only if the query
    // leaves the value alone.
    alcGetIntegerv(d->device, ALC_FREQUENCY, 1, &rate);
    d->sample_rate = rate;
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(d)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open_loopback(int sample_rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    // Extension functions are not linked directly; they are fetched by name, and either lookup may
    // give null.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto d = std::make_unique<Device>();
    d->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !d->render) return nullptr;
    d->device = open(nullptr);
    if (!d->device) return nullptr;
    // Stereo and float must match the buffer that render() passes, two floats per frame. HRTF is
    // off so that no head filter colours the result. The closing 0 ends the list.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            sample_rate,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
    d->context = alcCreateContext(d->device, attrs);
    if (!d->context || !alcMakeContextCurrent(d->context)) return nullptr;
    d->loopback = true;
    d->sample_rate = sample_rate;
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(d)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlBackend::~OpenAlBackend() {
    // The deletes below act on the current context, so it has to be this backend's own. The
    // device_ member is destroyed after this body, so the context is still alive here.
    alcMakeContextCurrent(device_->context);
    for (auto& [id, v] : voices_) {
        alSourceStop(v->source);
        // A buffer still attached to a source cannot be deleted, so sources let go of theirs
        // before buffers_ is emptied below.
        alSourcei(v->source, AL_BUFFER, 0);
        alDeleteSources(1, &v->source);
        if (!v->stream_buffers.empty())
            alDeleteBuffers(static_cast<ALsizei>(v->stream_buffers.size()), v->stream_buffers.data());
    }
    for (auto& [key, entry] : buffers_) alDeleteBuffers(1, &entry.second);
}

bool OpenAlBackend::is_loopback() const {
    return device_->loopback;
}
int OpenAlBackend::sample_rate() const {
    return device_->sample_rate;
}

OpenAlBackend::Voice* OpenAlBackend::voice(VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : it->second.get();
}

const OpenAlBackend::Voice* OpenAlBackend::voice(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : it->second.get();
}

// Returns 0 when no source could be made. Real ids start at 1 and are not reused, so 0 finds no
// voice in later calls.
VoiceId OpenAlBackend::create_voice() {
    auto v = std::make_unique<Voice>();
    alGenSources(1, &v->source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Sounds are not placed in space: they play as they are.
    alSourcei(v->source, AL_SOURCE_RELATIVE, AL_TRUE);
    // A position of zero relative to the listener, with no rolloff, leaves distance without effect
    // on the level.
    alSource3f(v->source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(v->source, AL_ROLLOFF_FACTOR, 0.0f);
    voices_[++last_voice_] = std::move(v);
    return last_voice_;
}

void OpenAlBackend::destroy_voice(VoiceId id) {
    Voice* v = voice(id);
    if (!v) return;
    // Detaches the buffers first; the stream buffers could not be deleted while queued.
    reset_source(*v);
    alDeleteSources(1, &v->source);
    if (!v->stream_buffers.empty())
        alDeleteBuffers(static_cast<ALsizei>(v->stream_buffers.size()), v->stream_buffers.data());
    voices_.erase(id);
}

// Brings the source back to a state from which either play() or begin_stream() can use it. The
// stop must come first, because AL_BUFFER cannot be changed on a playing or paused source.
// Clearing the buffer also lets a source switch between a single buffer and a queue. The paused
// flag is kept, but a pending start is dropped, so stop() on a held voice means nothing starts at
// release.
void OpenAlBackend::reset_source(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);  // also unqueues every buffer
    v.free_buffers = v.stream_buffers;
    v.streaming = false;
    v.stream_started = false;
    v.stream_ended = false;
    v.start_pending = false;
}

void OpenAlBackend::start_source(Voice& v) {
    if (v.paused) {
        v.start_pending = true;
    } else {
        alSourcePlay(v.source);
    }
}

// Uploads a sound once and returns the same buffer for later plays, on any voice. The key is the
// address of the sound; the shared_ptr stored beside it keeps the sound alive, so that address
// cannot come to mean another sound while the entry exists.
unsigned OpenAlBackend::buffer_for(const std::shared_ptr<const SoundData>& sound) {
    auto it = buffers_.find(sound.get());
    if (it != buffers_.end()) return it->second.second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm_format(sound->channels), sound->samples.data(),
                 static_cast<ALsizei>(sound->samples.size() * sizeof(int16_t)), sound->sample_rate);
    buffers_[sound.get()] = {sound, buffer};
    return buffer;
}

void OpenAlBackend::play(VoiceId id, std::shared_ptr<const SoundData> sound, const VoiceStart& start) {
    Voice* v = voice(id);
    if (!v || !sound) return;
    reset_source(*v);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer_for(sound)));
    alSourcei(v->source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    alSourcef(v->source, AL_GAIN, start.gain);
    alSourcef(v->source, AL_PITCH, start.pitch);
    start_source(*v);
}

// Prepares the voice without starting it: the source has nothing to play until the first
// stream_push(). The buffers are made at the voice's first stream and reused by later ones.
void OpenAlBackend::begin_stream(VoiceId id, int channels, int sample_rate, const VoiceStart& start) {
    Voice* v = voice(id);
    if (!v) return;
    reset_source(*v);
    if (v->stream_buffers.empty()) {
        v->stream_buffers.resize(kStreamBuffers);
        alGenBuffers(kStreamBuffers, v->stream_buffers.data());
        // reset_source() ran while the list was still empty, so the new buffers must be marked
        // free here.
        v->free_buffers = v->stream_buffers;
    }
    v->streaming = true;
    v->channels = channels;
    v->sample_rate = sample_rate;
    alSourcei(v->source, AL_LOOPING, AL_FALSE);  // the decoder loops, not the source
    alSourcef(v->source, AL_GAIN, start.gain);
    alSourcef(v->source, AL_PITCH, start.pitch);
}

// Returns how many chunks can be pushed now, after taking back the buffers that have played. With
// one buffer free and two processed, both are unqueued and the result is 3. An ended stream
// reports 0, so it is not fed further.
int OpenAlBackend::stream_free_slots(VoiceId id) {
    Voice* v = voice(id);
    if (!v || !v->streaming || v->stream_ended) return 0;
    ALint processed = 0;
    alGetSourcei(v->source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(v->source, 1, &b);
        v->free_buffers.push_back(b);
    }
    return static_cast<int>(v->free_buffers.size());
}

void OpenAlBackend::stream_push(VoiceId id, std::span<const int16_t> samples) {
    Voice* v = voice(id);
    if (!v || !v->streaming || v->free_buffers.empty() || samples.empty()) return;
    // Which free buffer is taken does not matter: playback follows the order of queueing.
    ALuint b = v->free_buffers.back();
    v->free_buffers.pop_back();
    alBufferData(b, pcm_format(v->channels), samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 v->sample_rate);
    alSourceQueueBuffers(v->source, 1, &b);
    // The chunk is queued before the state is checked, because a source started with an empty
    // queue would stop at once. The first chunk starts the source, and so does the first one after
    // the queue ran dry; chunks pushed while it plays only join the queue.
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A held source stays held: more data waits in the queue.
    if (state != AL_PLAYING && state != AL_PAUSED) {
        start_source(*v);
        v->stream_started = true;
    }
}

void OpenAlBackend::stream_end(VoiceId id) {
    // Queued chunks still play out; from here on a stopped source means the stream is over.
    if (Voice* v = voice(id)) v->stream_ended = true;
}

void OpenAlBackend::stop(VoiceId id) {
    if (Voice* v = voice(id)) reset_source(*v);
}

// The flag alone is enough for a source that is not playing, since start_source() reads it. For
// example, play() on a held voice sets start_pending, and releasing the voice then starts the
// sound from its beginning. A voice that was stopped or had finished stays silent on release.
void OpenAlBackend::set_paused(VoiceId id, bool paused) {
    Voice* v = voice(id);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (paused) {
        if (state == AL_PLAYING) alSourcePause(v->source);
    } else if (state == AL_PAUSED || v->start_pending) {
        v->start_pending = false;
        alSourcePlay(v->source);
    }
}

// The gain is already linear; the decibel value that comes with it is not used.
void OpenAlBackend::set_gain(VoiceId id, float gain, float) {
    if (Voice* v = voice(id)) alSourcef(v->source, AL_GAIN, gain);
}

void OpenAlBackend::set_pitch(VoiceId id, float pitch) {
    if (Voice* v = voice(id)) alSourcef(v->source, AL_PITCH, pitch);
}

// A voice counts as playing while it is held, whether it was paused midway or is still waiting to
// start.
bool OpenAlBackend::is_playing(VoiceId id) const {
    const Voice* v = voice(id);
    if (!v) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING || state == AL_PAUSED || v->start_pending) return true;
    // A stream that ran dry for a moment is still playing until it ends.
    return v->streaming && v->stream_started && !v->stream_ended;
}

void OpenAlBackend::update(double) {
    for (auto& [id, v] : voices_) {
        // A held voice is skipped because starting it here would break the hold.
        if (!v->streaming || !v->stream_started || v->paused) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING || v->stream_ended) continue;
        // The main loop fell behind and the queue ran dry: drop what has
        // played (a restart would repeat it) and resume with the rest.
        stream_free_slots(id);
        ALint queued = 0;
        alGetSourcei(v->source, AL_BUFFERS_QUEUED, &queued);
        // With an empty queue the source stays stopped, and the next stream_push() starts it.
        if (queued > 0) alSourcePlay(v->source);
    }
}

// Returns two floats per frame, so 512 frames give 1024 values. A negative count gives an empty
// result, and an output device gives zeros.
std::vector<float> OpenAlBackend::render(int frames) {
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (device_->loopback && frames > 0) device_->render(device_->device, out.data(), frames);
    return out;
}

}  // namespace engine
