/*
 * Plays one sound on an OpenAL source, from a single whole buffer or as a stream of short ones.
 * The constructors only prepare the source; Advance() starts it, and must be called again and
 * again for a stream to go on. queued_ mirrors the source's own queue in the same order and keeps
 * its buffers alive. The mixer's context must be current throughout.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <utility>

#include "engine/audio/sound_file.h"

namespace korvel {
namespace {

constexpr double kStreamBufferSeconds = 0.2;
// Together 0.8 seconds ahead at pitch 1, but only 0.4 at pitch 2.
constexpr size_t kStreamBuffers = 4;

}  // namespace

SampleBuffer::SampleBuffer() { alGenBuffers(1, &id_); }

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &id_); }

std::shared_ptr<SampleBuffer> SampleBuffer::Decode(SoundFile& file, double seconds) {
  const std::vector<float> samples = file.Read(seconds);
  if (samples.empty()) return nullptr;
  std::shared_ptr<SampleBuffer> buffer(new SampleBuffer);
  alBufferData(
      buffer->id_, file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
      samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), file.SampleRate());
  return buffer;
}

Voice::Voice(std::shared_ptr<SampleBuffer> whole_clip, const SourceSettings& settings) {
  alGenSources(1, &id_);
  Queue(std::move(whole_clip));
  Apply(settings);
}

Voice::Voice(std::unique_ptr<SoundFile> stream, const SourceSettings& settings)
    : stream_(std::move(stream)) {
  alGenSources(1, &id_);
  Apply(settings);
}

// Goes before queued_ lets go of the buffers, since OpenAL does not delete a buffer that a source
// still holds.
Voice::~Voice() { alDeleteSources(1, &id_); }

void Voice::Apply(const SourceSettings& settings) {
  settings_ = settings;
  alSourcef(id_, AL_GAIN, settings.mute ? 0 : settings.volume);
  alSourcef(id_, AL_PITCH, settings.pitch);
  alSourcei(id_, AL_LOOPING, settings.loop && !stream_);  // A stream loops by rewinding its file.
}

void Voice::Advance() {
  if (stream_) {
    DropPlayedBuffers();
    DecodeAhead();
  }
  // A stream that was fed too late has stopped, though it has more to play.
  const int state = Query(AL_SOURCE_STATE);
  // When a source stops, all it had queued counts as played and was dropped above, so whatever is
  // queued now is new.
  const bool starved = state == AL_STOPPED && stream_ && Query(AL_BUFFERS_QUEUED) > 0;
  if (state == AL_INITIAL || starved) alSourcePlay(id_);
}

bool Voice::Finished() const {
  const int state = Query(AL_SOURCE_STATE);
  // A new stream has an empty queue as well, hence the look at AL_INITIAL. A stopped stream with
  // buffers left is only starved.
  return stream_ ? state != AL_INITIAL && queued_.empty() : state == AL_STOPPED;
}

void Voice::Queue(std::shared_ptr<SampleBuffer> buffer) {
  const ALuint buffer_id = buffer->Id();
  alSourceQueueBuffers(id_, 1, &buffer_id);
  queued_.push_back(std::move(buffer));
}

void Voice::DropPlayedBuffers() {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    // OpenAL gives back the oldest buffer first, which is the front of queued_.
    ALuint buffer_id = 0;
    alSourceUnqueueBuffers(id_, 1, &buffer_id);
    queued_.pop_front();
  }
}

void Voice::DecodeAhead() {
  while (queued_.size() < kStreamBuffers) {
    auto buffer = SampleBuffer::Decode(*stream_, kStreamBufferSeconds);
    // At the end of a looping file, reads on from its start. The last piece may be short: 1.1
    // seconds make five buffers of 0.2 and one of 0.1.
    if (!buffer && settings_.loop) {
      stream_->Rewind();
      buffer = SampleBuffer::Decode(*stream_, kStreamBufferSeconds);
    }
    if (!buffer) return;
    Queue(std::move(buffer));
  }
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(id_, property, &value);
  return value;
}

}  // namespace korvel
