#pragma once

#include <QIODevice>
#include <cstdint>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace korvel {

// Decodes a mono or stereo sound file, piece by piece.
class SoundFile {
 public:
  // Null when the file is missing, empty or no such sound. A mounted path is read from memory.
  static std::unique_ptr<SoundFile> Open(const QString& path);
  ~SoundFile();

  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  double Seconds() const { return static_cast<double>(frames_) / sample_rate_; }

  // Interleaved samples; fewer at the end of the file, and none after it.
  std::vector<float> Read(double seconds);
  void Rewind();

 private:
  explicit SoundFile(std::unique_ptr<QIODevice> file) : file_(std::move(file)) {}

  std::unique_ptr<QIODevice> file_;
  sf_private_tag* decoder_ = nullptr;
  int channels_ = 0;
  int sample_rate_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace korvel
