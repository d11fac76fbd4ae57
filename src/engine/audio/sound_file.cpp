/*
 * Decodes sounds with libsndfile, which reads through a QIODevice: a file, or a buffer in memory
 * for a mounted path. Open() checks the sound and notes its format, after which each Read() goes
 * on from where the last one ended, until Rewind().
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <QBuffer>
#include <QFile>

#include <cmath>

#include "engine/bundles/mounted_files.h"

namespace korvel {
namespace {

QIODevice& AsFile(void* file) { return *static_cast<QIODevice*>(file); }

// Turns any of the three kinds of offset into one from the start: -4 from the end of 100 bytes is
// 96. A failure is -1.
sf_count_t Seek(sf_count_t offset, int whence, void* file) {
  if (whence == SEEK_CUR) offset += AsFile(file).pos();
  if (whence == SEEK_END) offset += AsFile(file).size();
  return offset >= 0 && AsFile(file).seek(offset) ? offset : -1;
}

// Reading through a device is what lets a clip be a resource, or held in memory.
constexpr SF_VIRTUAL_IO kThroughQFile = {
    .get_filelen = [](void* file) -> sf_count_t { return AsFile(file).size(); },
    .seek = Seek,
    .read = [](void* into, sf_count_t size, void* file) -> sf_count_t {
      return AsFile(file).read(static_cast<char*>(into), size);
    },
    .write = nullptr,
    .tell = [](void* file) -> sf_count_t { return AsFile(file).pos(); },
};

}  // namespace

std::unique_ptr<SoundFile> SoundFile::Open(const QString& path) {
  std::unique_ptr<QIODevice> file;
  if (mounted::IsMountedPath(path)) {
    const std::optional<QByteArray> bytes = mounted::Read(path);
    if (!bytes) return nullptr;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(*bytes);
    file = std::move(buffer);
  } else {
    file = std::make_unique<QFile>(path);
  }
  // Made before the checks, so that each early return also releases the device and any decoder.
  std::unique_ptr<SoundFile> sound(new SoundFile(std::move(file)));
  if (!sound->file_->open(QIODevice::ReadOnly)) return nullptr;

  SF_VIRTUAL_IO io = kThroughQFile;
  SF_INFO info{};
  sound->decoder_ = sf_open_virtual(&io, SFM_READ, &info, sound->file_.get());
  if (!sound->decoder_ || info.frames <= 0 || info.channels > 2) return nullptr;

  sound->channels_ = info.channels;
  sound->sample_rate_ = info.samplerate;
  sound->frames_ = info.frames;
  return sound;
}

SoundFile::~SoundFile() {
  // Runs before file_ is destroyed, as the decoder reads through it.
  if (decoder_) sf_close(decoder_);
}

std::vector<float> SoundFile::Read(double seconds) {
  // Counted in frames, each with one sample per channel: 0.2 seconds of stereo at 44100 Hz is 8820
  // frames and 17640 floats.
  const sf_count_t wanted = std::llround(seconds * sample_rate_);
  std::vector<float> samples(static_cast<size_t>(wanted * channels_));
  const sf_count_t got = sf_readf_float(decoder_, samples.data(), wanted);
  // At the end of the file nothing is left here, and SampleBuffer::Decode() takes that as the end.
  samples.resize(static_cast<size_t>(got * channels_));
  return samples;
}

void SoundFile::Rewind() { sf_seek(decoder_, 0, SEEK_SET); }

}  // namespace korvel
