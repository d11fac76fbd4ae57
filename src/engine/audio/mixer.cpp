/*
 * Owns an OpenAL device with its context, and the voices that sound on it: at most one clip for
 * each source, and one-shots up to a common limit. Requests make, change or drop voices, and
 * Advance() then starts the new ones, feeds the streams and removes the finished. Short sounds are
 * decoded once and shared between voices, while a long one is streamed by a voice of its own.
 * Methods that touch voices select the context first.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <QLibrary>
#include <QtDebug>
#include <algorithm>
#include <utility>

#include "engine/audio/sound_file.h"
#include "engine/audio/voice.h"

namespace korvel {
namespace {

constexpr double kLongestUnstreamedSeconds = 5;
// Counted over all sources together. One more is dropped, not put off.
constexpr size_t kMostOneShots = 32;
// Streams are fed between slices of this size, about 23 ms at 44100 Hz.
constexpr size_t kFramesPerRender = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screenful about a missing sound card unless it is given somewhere else to report.
void QuietenAlsa() {
  // Looked up at run time, so that the program need not link to ALSA. Where the library or the
  // function is absent this is null, and nothing is done.
  const auto set_handler = reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(
      QLibrary::resolve(QStringLiteral("asound"), 2, "snd_lib_error_set_handler"));
  if (set_handler) set_handler(IgnoreAlsaError);
}

}  // namespace

// Owns the device and its context. A device that did not open leaves the context null too, so
// IsOpen() needs to look only at the context.
class Mixer::Context {
 public:
  Context(ALCdevice* device, const ALCint* attributes, bool loopback)
      : device_(device),
        context_(device ? alcCreateContext(device, attributes) : nullptr),
        loopback_(loopback) {}
  Q_DISABLE_COPY_MOVE(Context)

  ~Context() {
    // The thread lets go of the context before it is destroyed, and the device goes last, because
    // OpenAL does not close one that still has contexts.
    alcSetThreadContext(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  bool IsOpen() const { return context_ != nullptr; }

  // OpenAL's calls go to the thread's current context, and a thread may have several mixers.
  void Select() const { alcSetThreadContext(context_); }

  void SetPaused(bool paused) const {
    // A loopback device plays nothing by itself, so there is nothing to pause: Mixer::Render()
    // returns silence instead.
    if (!loopback_) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_);
  }

  void Render(float* into, size_t frames) const {
    alcRenderSamplesSOFT(device_, into, static_cast<ALCsizei>(frames));
  }

 private:
  ALCdevice* const device_;
  ALCcontext* const context_;
  const bool loopback_;
};

void Mixer::QuietenLibrary() {
  if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL")) qputenv("ALSOFT_LOGLEVEL", "0");
}

std::unique_ptr<Mixer> Mixer::OpenSpeakers() {
  QuietenAlsa();
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};  // Nothing has a place in space.
  return On(std::make_unique<Context>(alcOpenDevice(nullptr), attributes, /*loopback=*/false));
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sample_rate) {
  // Pairs of a key and a value, ended by 0. Mono floats are what let Render() count one float to a
  // frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sample_rate,
                               0};
  return On(
      std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), attributes, /*loopback=*/true));
}

std::unique_ptr<Mixer> Mixer::On(std::unique_ptr<Context> context) {
  // If the context did not open, it is destroyed on return, which closes a device that opened
  // without one.
  return std::unique_ptr<Mixer>(context->IsOpen() ? new Mixer(std::move(context)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Context> context) : context_(std::move(context)) {}

// Members are destroyed in reverse order of declaration, so context_, being the first, outlives
// them.
Mixer::~Mixer() { context_->Select(); }  // For the voices and buffers, which go next.

void Mixer::Play(int source, const QString& file, const SourceSettings& settings) {
  context_->Select();
  // Erased first, so that the old clip ends even when the new file is unreadable. Besides,
  // emplace() would leave an existing entry as it was.
  clips_.erase(source);
  if (auto voice = NewVoice(file, settings)) clips_.emplace(source, std::move(voice));
}

void Mixer::PlayOneShot(int source, const QString& file, const SourceSettings& settings) {
  context_->Select();
  if (one_shots_.size() >= kMostOneShots) return;
  if (auto voice = NewVoice(file, settings)) one_shots_.emplace(source, std::move(voice));
}

void Mixer::Apply(int source, const SourceSettings& settings) {
  context_->Select();
  if (const auto clip = clips_.find(source); clip != clips_.end()) clip->second->Apply(settings);
  for (const auto& [owner, voice] : one_shots_) {
    if (owner != source) continue;
    // A one-shot keeps its own volume, and loop, left out here, is false. If the source goes to
    // volume 0.2 and pitch 2, a one-shot begun at 0.8 stays at 0.8 but takes the pitch.
    voice->Apply(
        {.volume = voice->Settings().volume, .pitch = settings.pitch, .mute = settings.mute});
  }
}

void Mixer::Stop(int source) {
  context_->Select();
  clips_.erase(source);
  one_shots_.erase(source);
}

void Mixer::SetPaused(bool paused) {
  paused_ = paused;
  context_->SetPaused(paused);
}

void Mixer::Advance() {
  context_->Select();
  const auto advance = [](auto& voices) {
    for (const auto& [source, voice] : voices) voice->Advance();
    std::erase_if(voices, [](const auto& entry) { return entry.second->Finished(); });
  };
  advance(clips_);
  advance(one_shots_);
}

std::vector<float> Mixer::Render(size_t frames) {
  std::vector<float> samples(frames);
  // Zeros, without advancing, so that each voice holds its place.
  if (paused_) return samples;
  // For 2500 frames the slices are 1024, 1024 and 452.
  for (size_t done = 0; done < frames; done += kFramesPerRender) {
    Advance();
    context_->Render(&samples[done], std::min(kFramesPerRender, frames - done));
  }
  return samples;
}

std::unique_ptr<Voice> Mixer::NewVoice(const QString& file, const SourceSettings& settings) {
  if (file.isEmpty()) return nullptr;
  if (!decoded_.contains(file)) {
    auto sound = SoundFile::Open(file);
    // Not put in decoded_: a stream has a single reading position, so each playing opens the file
    // for itself.
    if (sound && sound->Seconds() > kLongestUnstreamedSeconds) {
      return std::make_unique<Voice>(std::move(sound), settings);
    }
    if (!sound) qWarning() << "Cannot read the sound" << file;
    // A null is remembered too, so an unreadable file is warned of once and not opened again by
    // this mixer.
    decoded_[file] = sound ? SampleBuffer::Decode(*sound, sound->Seconds()) : nullptr;
  }
  const auto& buffer = decoded_[file];
  return buffer ? std::make_unique<Voice>(buffer, settings) : nullptr;
}

}  // namespace korvel
