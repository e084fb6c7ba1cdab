/*
 * Simulates voices without sound: calls are written to a log, and update() counts down the time
 * each finite sound has left. Every voice keeps its own playing, endless and paused flags, so a
 * held voice stays playing while its countdown rests. The log holds requests only; a sound that
 * ends by itself adds no entry.
 */
#include "engine/audio/recording_backend.hpp"

#include <algorithm>

namespace engine {

VoiceId RecordingBackend::create_voice() {
    voices_[++last_voice_] = Voice{};
    return last_voice_;
}

void RecordingBackend::destroy_voice(VoiceId voice) {
    voices_.erase(voice);
}

void RecordingBackend::play(VoiceId voice, std::shared_ptr<const SoundData> sound, const VoiceStart& start) {
    Voice& v = voices_[voice];
    v.playing = true;
    v.endless = start.loop;
    // The floor keeps the countdown moving even for a pitch of zero or less; the log keeps the
    // pitch as requested.
    v.pitch = std::max(start.pitch, 0.01f);
    // A missing sound has no length, so the next update() ends it unless it loops or is held.
    v.remaining = sound ? sound->duration() : 0.0;
    log_.push_back({VoiceRecord::Kind::Play, voice, start});
}

void RecordingBackend::begin_stream(VoiceId voice, int, int, const VoiceStart& start) {
    Voice& v = voices_[voice];
    v.playing = true;
    v.endless = true;
    v.pitch = std::max(start.pitch, 0.01f);
    log_.push_back({VoiceRecord::Kind::Play, voice, start});
}

void RecordingBackend::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    // Stopping a silent voice logs nothing, so a Stop entry marks a sound that was really cut off.
    if (it == voices_.end() || !it->second.playing) return;
    it->second.playing = false;
    log_.push_back({VoiceRecord::Kind::Stop, voice, {}});
}

void RecordingBackend::set_paused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused == paused) return;
    it->second.paused = paused;
    if (it->second.playing)
        log_.push_back({paused ? VoiceRecord::Kind::Pause : VoiceRecord::Kind::Resume, voice, {}});
}

void RecordingBackend::set_gain(VoiceId voice, float gain, float volume_db) {
    VoiceRecord r{VoiceRecord::Kind::Gain, voice, {}};
    r.start.gain = gain;
    r.start.volume_db = volume_db;
    log_.push_back(r);
}

void RecordingBackend::set_pitch(VoiceId voice, float pitch) {
    auto it = voices_.find(voice);
    // Only the time still left is affected: remaining counts seconds of sound, and update()
    // applies the pitch.
    if (it != voices_.end()) it->second.pitch = std::max(pitch, 0.01f);
    VoiceRecord r{VoiceRecord::Kind::Pitch, voice, {}};
    r.start.pitch = pitch;
    log_.push_back(r);
}

bool RecordingBackend::is_playing(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

void RecordingBackend::update(double real_delta) {
    for (auto& [id, v] : voices_) {
        if (!v.playing || v.endless || v.paused) continue;
        // At pitch 2 a one-second sound ends after half a second of real time.
        v.remaining -= real_delta * v.pitch;
        // The small margin absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16,
        // not zero.
        if (v.remaining <= 1e-9) v.playing = false;
    }
}

std::vector<VoiceRecord> RecordingBackend::plays() const {
    std::vector<VoiceRecord> out;
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(out),
                 [](const VoiceRecord& r) { return r.kind == VoiceRecord::Kind::Play; });
    return out;
}

}  // namespace engine
