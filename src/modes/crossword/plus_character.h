#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace korvel {

class Picture;

// What a season character is made of, as its description file tells it (character_form.md). Only
// data: pictures, their places, the keyframes of their plain properties, and sounds.
struct CharacterDescription {
  static constexpr char kFileName[] = "character.json";
  static constexpr qsizetype kMostBytes = 64 << 10;
  static constexpr int kMostParts = 24;
  static constexpr int kMostTracks = 64;
  static constexpr int kMostKeys = 32;
  static constexpr double kLongestClip = 20;

  enum class Property { kX, kY, kScale, kRotation, kOpacity };
  enum class Ease { kLinear, kIn, kOut, kInOut };

  struct Part {
    QString name;
    QString picture;  // A file of the bundle.
    double x = 0;     // Of its centre, from the character's spot, y down.
    double y = 0;
    double width = 0;
    double height = 0;
    double z = 0;
    double scale = 1;
    double rotation = 0;
    double opacity = 1;
  };
  struct Key {
    double at = 0;  // Seconds from the clip's start.
    double value = 0;
  };
  struct Track {
    int part = 0;  // Index into parts.
    Property property = Property::kX;
    Ease ease = Ease::kLinear;
    std::vector<Key> keys;  // At rising times.
  };
  struct Clip {
    double length = 0;
    bool loop = false;
    std::vector<Track> tracks;
  };

  // Nothing, and why, unless every field is known, in range, and each file it names is among
  // those that `has_file` knows.
  static std::optional<CharacterDescription> Parse(
      const QByteArray& json, const std::function<bool(const QString&)>& has_file,
      QString* why = nullptr);

  QString background;  // A file of the bundle.
  std::vector<Part> parts;
  Clip intro;                // "Intro_Anim"
  Clip open_chest;           // "OpenChest_Anim"
  Clip idle;                 // "Idle_Anim"
  QString intro_music;       // "IntroMusic"
  QString chest_open;        // "ChestOpen"
  QString intro_music_star;  // "IntroMusicStar"
};

// The value of a track at a time of its clip.
double ValueAt(const CharacterDescription::Track& track, double seconds);

// A character on the crossword home: its parts drawn from its description, and its clips played on
// the game's clock. A clip that does not loop gives way to the idle one when it ends.
class PlusCharacter : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // `picture_of` gives a picture's source for a file of the description, `sound_of` a sound's.
  void Setup(const CharacterDescription& description,
             const std::function<QString(const QString&)>& picture_of,
             const std::function<QString(const QString&)>& sound_of);

  // "intro", "chestopen" or "idle"; any other name does nothing.
  Q_INVOKABLE void AnimationCall(const QString& name);

  // The clip playing, by its name in the description; empty when none is.
  QString PlayingClip() const;
  const std::vector<QPointer<Picture>>& Parts() const { return parts_; }

  QString BackGround;  // The source of the menu background that goes with it.
  QString IntroMusic;
  QString ChestOpen;
  QString IntroMusicStar;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Play(const CharacterDescription::Clip* clip);
  void Pose(double seconds);

  CharacterDescription description_;
  std::vector<QPointer<Picture>> parts_;
  const CharacterDescription::Clip* clip_ = nullptr;
  double clip_time_ = 0;
};

}  // namespace korvel
