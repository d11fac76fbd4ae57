/*
 * Tests the mixer by ear: sine tones are written to files, played through AudioSource on a
 * loopback device, and measured by how much of each frequency comes back. SetUp records the level
 * of one tone at full volume, and Loudness gives later levels as a share of it. Listening moves
 * the playing clips on, so the order and length of the Listen calls decide where in a clip each
 * check falls.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace korvel {
namespace {

constexpr int kRate = AudioDevice::kSampleRate;
constexpr double kEffectSeconds = 1;
constexpr double kMusicSeconds = 6.1;  // Long enough to be streamed.
constexpr double kSilent = 1e-3;

double Phase(double hertz, size_t frame) {
  return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / kRate;
}

// The amplitude of one frequency. A gap or a jump in the tone lowers it.
double Level(const std::vector<float>& heard, double hertz) {
  double sine = 0, cosine = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    sine += heard[i] * std::sin(Phase(hertz, i));
    cosine += heard[i] * std::cos(Phase(hertz, i));
  }
  // A tone of amplitude A over N samples sums to A * N / 2, hence the factor 2 and the division.
  // Taking sine and cosine together makes the result independent of where in its cycle the tone
  // starts.
  return 2 * std::hypot(sine, cosine) / static_cast<double>(heard.size());
}

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    source_.SetClip(Tone(400));
    source_.Play();
    full_ = Level(Hear(), 400);
    // Loudness divides by this level, so near silence here would make the later checks
    // meaningless.
    ASSERT_GT(full_, 0.1);
    source_.Stop();
  }

  QString Tone(int hertz, double seconds = kEffectSeconds) {
    const auto frames = static_cast<quint32>(std::lround(seconds * kRate));
    // The length is part of the name, so a short and a long tone of one pitch do not overwrite
    // each other.
    QFile file(folder_.filePath(QStringLiteral("%1-%2.au").arg(hertz).arg(frames)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.writeRawData(".snd", 4);
    // The header of an .au file is big-endian, which is also the default order of QDataStream.
    const quint32 header_size = 24, pcm16 = 3, channels = 1;
    out << header_size << frames * 2 << pcm16 << quint32{kRate} << channels;
    for (size_t i = 0; i < frames; ++i)
      out << static_cast<qint16>(8000 * std::sin(Phase(hertz, i)));
    return file.fileName();
  }

  // A tenth of a second, once the mixer has eased into the latest change.
  std::vector<float> Hear() {
    device_.Listen(0.05);
    // In a tenth of a second the tones used here make whole cycles, such as 40 at 400 Hz and 70 at
    // 700 Hz, so one does not leak into the level of another.
    return device_.Listen(0.1);
  }

  double Loudness(double hertz) { return Level(Hear(), hertz) / full_; }

  QTemporaryDir folder_;
  AudioDevice device_{AudioDevice::Output::kLoopback};
  AudioSource source_{device_};
  double full_ = 0;
};

TEST_F(AudioTest, PitchChangesTheClipThatIsPlaying) {
  source_.Play();
  // 400 Hz becomes 480 at this pitch and 960 at the next. The three measurements use 0.18 + 0.36 +
  // 0.36 = 0.9 seconds of the clip, just within its one second.
  source_.SetPitch(1.2f);
  EXPECT_NEAR(Loudness(480), 1, 0.02);
  source_.SetPitch(2.4f);
  EXPECT_NEAR(Loudness(960), 1, 0.02);
  EXPECT_LT(Loudness(400), 0.01);
}

TEST_F(AudioTest, VolumeStaysBetweenSilentAndFull) {
  source_.Play();
  for (const auto& [asked, heard] : {std::pair{0.5f, 0.5f}, {-0.1f, 0.0f}, {1.1f, 1.0f}}) {
    source_.SetVolume(asked);
    EXPECT_EQ(source_.Volume(), heard);
    EXPECT_NEAR(Loudness(400), heard, 0.01);
  }
}

TEST_F(AudioTest, MutedSoundsRunOnButPausedOnesWait) {
  source_.Play();
  source_.PlayOneShot(Tone(700));
  device_.SetPaused(true);
  // Longer than both clips, so had they run on while paused, nothing would be left to hear
  // afterwards.
  EXPECT_LT(Level(device_.Listen(2 * kEffectSeconds), 400), kSilent);
  device_.SetPaused(false);
  EXPECT_NEAR(Loudness(400), 1, 0.01);

  source_.SetMute(true);
  EXPECT_LT(Loudness(400) + Loudness(700), kSilent);
  source_.SetMute(false);
  EXPECT_NEAR(Loudness(700), 1, 0.01);

  source_.SetMute(true);
  // By now 0.6 seconds of the clip have passed, and half a second more while muted takes it beyond
  // its end.
  device_.Listen(kEffectSeconds / 2);
  source_.SetMute(false);
  EXPECT_LT(Loudness(400), kSilent);
}

TEST_F(AudioTest, PlayCutsOffTheClipButNotAOneShot) {
  source_.Play();
  source_.PlayOneShot(Tone(700), 0.5f);
  Hear();
  source_.SetClip(Tone(1000));
  source_.Play();
  EXPECT_LT(Loudness(400), kSilent);
  EXPECT_NEAR(Loudness(1000), 1, 0.01);
  EXPECT_NEAR(Loudness(700), 0.5, 0.01);

  // Unlike Play, Stop ends the one-shot too.
  source_.Stop();
  EXPECT_LT(Loudness(700) + Loudness(1000), kSilent);
}

TEST_F(AudioTest, EffectsAndMusicPlayToTheirEndOrLoopWithoutAGap) {
  for (const double seconds : {kEffectSeconds, kMusicSeconds}) {
    SCOPED_TRACE(seconds);
    source_.SetClip(Tone(400, seconds));
    source_.SetLoop(false);
    source_.Play();
    EXPECT_NEAR(Level(device_.Listen(seconds), 400) / full_, 1, 0.01);
    EXPECT_LT(Loudness(400), kSilent);

    source_.SetLoop(true);
    source_.Play();
    // Both lengths hold whole cycles, 400 and 2440, so the tone itself joins smoothly, and a lower
    // level means a gap made by the loop.
    EXPECT_NEAR(Level(device_.Listen(3 * seconds), 400) / full_, 1, 0.01);
  }
}

TEST_F(AudioTest, SourcesMixAndFallSilentWhenDestroyed) {
  std::optional<AudioSource> other(std::in_place, device_);
  other->SetClip(Tone(700));
  other->Play();
  source_.Play();
  EXPECT_NEAR(Loudness(700), 1, 0.01);
  other.reset();
  EXPECT_LT(Loudness(700), kSilent);
  EXPECT_NEAR(Loudness(400), 1, 0.01);
}

TEST_F(AudioTest, UnreadableClipsAreSilent) {
  const QString cut = Tone(700);
  // Ten bytes end inside the header of 24.
  QFile::resize(cut, 10);
  for (const QString& clip : {cut, folder_.filePath("missing.ogg"), QString()}) {
    source_.SetClip(clip);
    source_.Play();
    source_.PlayOneShot(clip);
    EXPECT_LT(std::ranges::max(Hear()), kSilent);
  }
}

TEST_F(AudioTest, SpeakersPrintNothingWithOrWithoutASoundCard) {
  testing::internal::CaptureStdout();
  {
    AudioDevice speakers(AudioDevice::Output::kSpeakers);
    AudioSource music(speakers);
    music.SetMute(true);
    music.SetClip(Tone(400, kMusicSeconds));
    music.Play();
    speakers.SetPaused(true);
    // Only the loopback device hands back what it plays.
    EXPECT_TRUE(speakers.Listen(1).empty());
  }
  // The device is destroyed before this, so that anything printed while closing is caught too.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
}  // namespace korvel
