#pragma once

#include <deque>
#include <memory>

#include "engine/audio/source_settings.h"

namespace korvel {

class SoundFile;

// Decoded samples in the keeping of OpenAL.
class SampleBuffer {
 public:
  // Takes the next `seconds` of the file. Null at its end.
  static std::shared_ptr<SampleBuffer> Decode(SoundFile& file, double seconds);
  SampleBuffer(const SampleBuffer&) = delete;
  ~SampleBuffer();

  unsigned Id() const { return id_; }

 private:
  SampleBuffer();

  unsigned id_ = 0;
};

// One playing of one clip; destroying it cuts the sound off.
class Voice {
 public:
  Voice(std::shared_ptr<SampleBuffer> whole_clip, const SourceSettings& settings);
  Voice(std::unique_ptr<SoundFile> stream, const SourceSettings& settings);
  Voice(const Voice&) = delete;
  ~Voice();

  const SourceSettings& Settings() const { return settings_; }
  void Apply(const SourceSettings& settings);

  // Starts a new voice, and keeps a stream decoded ahead of what is heard.
  void Advance();
  bool Finished() const;

 private:
  void Queue(std::shared_ptr<SampleBuffer> buffer);
  void DropPlayedBuffers();
  void DecodeAhead();
  int Query(int property) const;

  unsigned id_ = 0;
  SourceSettings settings_;
  std::unique_ptr<SoundFile> stream_;
  std::deque<std::shared_ptr<SampleBuffer>> queued_;
};

}  // namespace korvel
