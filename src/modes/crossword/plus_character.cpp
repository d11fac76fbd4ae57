/*
 * Turns a JSON description into a character and animates it. Parse checks the text through small
 * helpers that throw at the first thing wrong, and yields either a whole description or nothing;
 * the drawing code then relies on those checks for keys that exist, rise in time and belong to
 * real parts. Setup copies the description and builds one picture for each part, in the same
 * order. From then on clip_ points into that copy, OnFrame advances clip_time_, and Pose writes
 * the resulting values to the pictures. Disabling clears the clip and enabling starts the idle
 * one.
 */
#include "modes/crossword/plus_character.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/bundles/bundle.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/widgets/picture.h"

namespace korvel {
namespace {

using Description = CharacterDescription;

constexpr double kFarthest = 1000;  // Canvas units from the spot.
constexpr double kLargest = 1600;   // Of a part's side.
constexpr double kMostScale = 10;
constexpr double kMostTurn = 720;  // Degrees either way.
constexpr int kLongestPartName = 32;

// What the helpers below throw; Parse catches it and hands `why` to its caller, so a refusal never
// leaves Parse as an exception.
struct Invalid {
  QString why;
};

[[noreturn]] void Refuse(const QString& why) { throw Invalid{why}; }

// Refuses members other than `known`.
void OnlyKnown(const QJsonObject& object, const QSet<QString>& known, const QString& where) {
  // A misspelt optional member such as "opacty" would otherwise leave its default in force without
  // a word; here it refuses the description.
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (!known.contains(it.key())) Refuse(where + ": unknown member " + it.key());
  }
}

QJsonObject ObjectOf(const QJsonValue& value, const QString& where) {
  if (!value.isObject()) Refuse(where + " is not an object");
  return value.toObject();
}

QJsonArray ArrayOf(const QJsonValue& value, const QString& where, int most) {
  if (!value.isArray()) Refuse(where + " is not a list");
  const QJsonArray array = value.toArray();
  // Empty lists are refused too, which lets ValueAt read the first and last key of a track without
  // asking.
  if (array.isEmpty() || array.size() > most) Refuse(where + " holds too few or too many");
  return array;
}

double NumberOf(const QJsonValue& value, const QString& where, double low, double high) {
  if (!value.isDouble()) Refuse(where + " is not a number");
  const double number = value.toDouble();
  // NaN is neither below low nor above high, so the comparisons alone would let it through. Both
  // ends are allowed.
  if (!std::isfinite(number) || number < low || number > high) Refuse(where + " is out of range");
  return number;
}

double NumberOr(const QJsonObject& object, const QString& name, double otherwise, double low,
                double high) {
  // Only an absent member takes the default: one that is present but null or a text is still
  // refused by NumberOf.
  return object.contains(name) ? NumberOf(object[name], name, low, high) : otherwise;
}

QString TextOf(const QJsonValue& value, const QString& where) {
  // A missing member reads as undefined, which is no string, so required texts need no separate
  // check for presence.
  if (!value.isString()) Refuse(where + " is not a text");
  return value.toString();
}

// A file of the bundle with the ending that its kind must have.
QString FileOf(const QJsonValue& value, const QString& where, const QString& ending,
               const std::function<bool(const QString&)>& has_file) {
  const QString name = TextOf(value, where);
  // The name is checked before has_file sees it. A bare ".svg" has the right ending but no name
  // before it, hence the last test.
  if (!IsPlainFileName(name) || !name.endsWith(ending) || name == ending) {
    Refuse(where + " is not a plain " + ending + " file name");
  }
  if (!has_file(name)) Refuse(where + " names a file that is missing: " + name);
  return name;
}

// The bounds for key values, the same as PartOf sets for a part at rest, so a track can't take a
// property further than a resting part may go.
std::pair<double, double> RangeOf(Description::Property property) {
  switch (property) {
    case Description::Property::kX:
    case Description::Property::kY:
      return {-kFarthest, kFarthest};
    case Description::Property::kScale:
      return {0, kMostScale};
    case Description::Property::kRotation:
      return {-kMostTurn, kMostTurn};
    case Description::Property::kOpacity:
      return {0, 1};
  }
  return {0, 0};
}

Description::Property PropertyOf(const QString& name) {
  static const QHash<QString, Description::Property> properties = {
      {"x", Description::Property::kX},
      {"y", Description::Property::kY},
      {"scale", Description::Property::kScale},
      {"rotation", Description::Property::kRotation},
      {"opacity", Description::Property::kOpacity}};
  const auto found = properties.find(name);
  if (found == properties.end()) Refuse("no such property: " + name);
  return *found;
}

Description::Ease EaseOf(const QString& name) {
  static const QHash<QString, Description::Ease> eases = {{"linear", Description::Ease::kLinear},
                                                          {"in", Description::Ease::kIn},
                                                          {"out", Description::Ease::kOut},
                                                          {"inout", Description::Ease::kInOut}};
  const auto found = eases.find(name);
  if (found == eases.end()) Refuse("no such ease: " + name);
  return *found;
}

Description::Part PartOf(const QJsonValue& value,
                         const std::function<bool(const QString&)>& has_file) {
  const QJsonObject object = ObjectOf(value, "a part");
  OnlyKnown(object,
            {"name", "picture", "x", "y", "width", "height", "z", "scale", "rotation", "opacity"},
            "a part");
  Description::Part part;
  part.name = TextOf(object["name"], "a part's name");
  if (part.name.isEmpty() || part.name.size() > kLongestPartName || !IsPlainFileName(part.name)) {
    Refuse("a part's name is not plain: " + part.name);
  }
  part.picture = FileOf(object["picture"], "a part's picture", ".svg", has_file);
  part.x = NumberOf(object["x"], "a part's x", -kFarthest, kFarthest);
  part.y = NumberOf(object["y"], "a part's y", -kFarthest, kFarthest);
  part.width = NumberOf(object["width"], "a part's width", 1, kLargest);
  part.height = NumberOf(object["height"], "a part's height", 1, kLargest);
  part.z = NumberOr(object, "z", 0, -100, 100);
  part.scale = NumberOr(object, "scale", 1, 0, kMostScale);
  part.rotation = NumberOr(object, "rotation", 0, -kMostTurn, kMostTurn);
  part.opacity = NumberOr(object, "opacity", 1, 0, 1);
  return part;
}

Description::Clip ClipOf(const QJsonValue& value, const QString& name,
                         const std::vector<Description::Part>& parts) {
  const QJsonObject object = ObjectOf(value, name);
  OnlyKnown(object, {"length", "loop", "tracks"}, name);
  Description::Clip clip;
  // The lower bound also keeps the fmod in OnFrame from dividing by zero.
  clip.length = NumberOf(object["length"], name + "'s length", 0.05, Description::kLongestClip);
  if (object.contains("loop") && !object["loop"].isBool()) Refuse(name + "'s loop is not a flag");
  clip.loop = object["loop"].toBool();
  for (const QJsonValue& track_value : ArrayOf(object["tracks"], name, Description::kMostTracks)) {
    const QJsonObject track_object = ObjectOf(track_value, "a track");
    OnlyKnown(track_object, {"part", "property", "ease", "keys"}, "a track");
    Description::Track track;
    const QString part = TextOf(track_object["part"], "a track's part");
    const auto found = std::ranges::find(parts, part, &Description::Part::name);
    if (found == parts.end()) Refuse("a track of " + name + " names no part: " + part);
    // Pose uses this index for both description_.parts and parts_, so the two must keep one order.
    track.part = int(found - parts.begin());
    track.property = PropertyOf(TextOf(track_object["property"], "a track's property"));
    if (track_object.contains("ease")) {
      track.ease = EaseOf(TextOf(track_object["ease"], "a track's ease"));
    }
    const auto [low, high] = RangeOf(track.property);
    // Below the earliest time allowed, so that a first key at 0 passes the test for rising times.
    double last = -1;
    for (const QJsonValue& key_value :
         ArrayOf(track_object["keys"], "a track's keys", Description::kMostKeys)) {
      const QJsonArray pair = key_value.toArray();
      if (!key_value.isArray() || pair.size() != 2) Refuse("a key is not a time and a value");
      const Description::Key key{NumberOf(pair[0], "a key's time", 0, clip.length),
                                 NumberOf(pair[1], "a key's value", low, high)};
      // Equal times are refused as well, because ValueAt divides by the gap between two
      // neighbouring keys.
      if (key.at <= last) Refuse("the keys of a track of " + name + " do not rise in time");
      last = key.at;
      track.keys.push_back(key);
    }
    clip.tracks.push_back(std::move(track));
  }
  return clip;
}

double Eased(Description::Ease ease, double t) {
  switch (ease) {
    case Description::Ease::kLinear:
      return t;
    case Description::Ease::kIn:
      return t * t;
    case Description::Ease::kOut:
      return 1 - (1 - t) * (1 - t);
    case Description::Ease::kInOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

// x and y are a centre, while the item is placed by its top left corner: a part 100 wide with x 0
// gets setX(-50).
void SetProperty(QQuickItem& item, const Description::Part& part, Description::Property property,
                 double value) {
  switch (property) {
    case Description::Property::kX:
      item.setX(value - part.width / 2);
      break;
    case Description::Property::kY:
      item.setY(value - part.height / 2);
      break;
    case Description::Property::kScale:
      item.setScale(value);
      break;
    case Description::Property::kRotation:
      item.setRotation(value);
      break;
    case Description::Property::kOpacity:
      item.setOpacity(value);
      break;
  }
}

}  // namespace

std::optional<CharacterDescription> CharacterDescription::Parse(
    const QByteArray& json, const std::function<bool(const QString&)>& has_file, QString* why) {
  try {
    // Checked before parsing, so that an oversized text costs no more work; exactly 65536 bytes
    // still pass.
    if (json.size() > kMostBytes) Refuse("too large");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) Refuse("not JSON: " + error.errorString());
    if (!document.isObject()) Refuse("the description is not an object");
    const QJsonObject root = document.object();
    OnlyKnown(root, {"background", "parts", "clips", "sounds"}, "the description");

    CharacterDescription description;
    description.background = FileOf(root["background"], "the background", ".svg", has_file);
    QSet<QString> names;
    for (const QJsonValue& value : ArrayOf(root["parts"], "the parts", kMostParts)) {
      Part part = PartOf(value, has_file);
      // Tracks find a part by its name and take the first match, so a second part of that name
      // could never be animated.
      if (names.contains(part.name)) Refuse("a part twice: " + part.name);
      names.insert(part.name);
      description.parts.push_back(std::move(part));
    }

    const QJsonObject clips = ObjectOf(root["clips"], "the clips");
    OnlyKnown(clips, {"Intro_Anim", "OpenChest_Anim", "Idle_Anim"}, "the clips");
    // Each clip is required: a missing one is undefined and fails as not an object. The parts are
    // read first because the tracks are resolved against them.
    description.intro = ClipOf(clips["Intro_Anim"], "Intro_Anim", description.parts);
    description.open_chest = ClipOf(clips["OpenChest_Anim"], "OpenChest_Anim", description.parts);
    description.idle = ClipOf(clips["Idle_Anim"], "Idle_Anim", description.parts);

    const QJsonObject sounds = ObjectOf(root["sounds"], "the sounds");
    OnlyKnown(sounds, {"IntroMusic", "ChestOpen", "IntroMusicStar"}, "the sounds");
    description.intro_music = FileOf(sounds["IntroMusic"], "IntroMusic", ".ogg", has_file);
    description.chest_open = FileOf(sounds["ChestOpen"], "ChestOpen", ".ogg", has_file);
    description.intro_music_star =
        FileOf(sounds["IntroMusicStar"], "IntroMusicStar", ".ogg", has_file);
    return description;
  } catch (const Invalid& invalid) {
    // The first fault ends the parse, so `why` holds one reason; on success it is left untouched.
    if (why) *why = invalid.why;
    return std::nullopt;
  }
}

// Needs at least one key and rising times, as Parse ensures. Before the first key and after the
// last the value holds still. With keys 0 at 0 s and 10 at 2 s, the time 0.5 gives t = 0.25, hence
// 2.5 when linear and 0.625 with kIn.
double ValueAt(const CharacterDescription::Track& track, double seconds) {
  const auto& keys = track.keys;
  if (seconds <= keys.front().at) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (seconds < keys[i].at) {
      const double t = (seconds - keys[i - 1].at) / (keys[i].at - keys[i - 1].at);
      return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * Eased(track.ease, t);
    }
  }
  return keys.back().value;
}

void PlusCharacter::Setup(const CharacterDescription& description,
                          const std::function<QString(const QString&)>& picture_of,
                          const std::function<QString(const QString&)>& sound_of) {
  description_ = description;
  // A picture already destroyed elsewhere is null here, and deleting null does nothing.
  for (const QPointer<Picture>& part : parts_) delete part.data();
  parts_.clear();
  for (const CharacterDescription::Part& part : description_.parts) {
    auto* picture = new Picture;
    picture->setParent(this);  // Which frees it; the item's parent only shows it.
    picture->setParentItem(this);
    picture->SetSprite(picture_of(part.picture));
    picture->setSize({part.width, part.height});
    picture->setZ(part.z);
    parts_.emplace_back(picture);
  }
  BackGround = picture_of(description_.background);
  IntroMusic = sound_of(description_.intro_music);
  ChestOpen = sound_of(description_.chest_open);
  IntroMusicStar = sound_of(description_.intro_music_star);
  // With no clip, Pose(0) puts each part at rest, even on an inactive item; the idle clip then
  // starts here or later in OnEnable.
  clip_ = nullptr;
  Pose(0);
  if (IsActive()) Play(&description_.idle);
}

void PlusCharacter::AnimationCall(const QString& name) {
  if (name == "intro") {
    Play(&description_.intro);
    PlayEffect(SoundEnum::KorvelPlusIntro);
  } else if (name == "chestopen") {
    Play(&description_.open_chest);
    PlayMusic(SoundEnum::KorvelPlusChestOpen);
  } else if (name == "idle") {
    StopRoutines();
    Play(&description_.idle);
  }
}

QString PlusCharacter::PlayingClip() const {
  // clip_ points at one of the three clips inside description_, so comparing addresses is enough
  // to name it.
  if (!clip_) return {};
  if (clip_ == &description_.intro) return "Intro_Anim";
  if (clip_ == &description_.open_chest) return "OpenChest_Anim";
  return "Idle_Anim";
}

void PlusCharacter::OnEnable() {
  // Before Setup there is nothing to move; Setup itself starts the idle clip if the item is active
  // by then.
  if (!parts_.empty()) Play(&description_.idle);
}

void PlusCharacter::OnDisable() {
  StopRoutines();
  clip_ = nullptr;
}

void PlusCharacter::Play(const CharacterDescription::Clip* clip) {
  if (parts_.empty()) return;
  clip_ = clip;
  clip_time_ = 0;
  Pose(0);
}

void PlusCharacter::OnFrame() {
  if (!clip_) return;
  clip_time_ += Runtime::Get().Clock().DeltaTime();
  if (clip_time_ >= clip_->length) {
    if (clip_->loop) {
      // Keeps the overshoot so that the loop stays on time: with a length of 2, a time of 2.05
      // goes on at 0.05.
      clip_time_ = std::fmod(clip_time_, clip_->length);
    } else if (clip_ != &description_.idle) {
      Pose(clip_->length);
      Play(&description_.idle);
      return;
    }
  }
  // Only an idle clip that does not loop gets here past its end; the cap makes it hold its last
  // pose.
  Pose(std::min(clip_time_, clip_->length));
}

// Each part at rest, then moved by the tracks of the clip playing.
void PlusCharacter::Pose(double seconds) {
  // The properties are reset first because the clip before may have moved some that the present
  // one has no track for.
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (!parts_[i]) continue;
    const CharacterDescription::Part& part = description_.parts[i];
    using enum CharacterDescription::Property;
    for (const auto& [property, value] :
         {std::pair{kX, part.x}, std::pair{kY, part.y}, std::pair{kScale, part.scale},
          std::pair{kRotation, part.rotation}, std::pair{kOpacity, part.opacity}}) {
      SetProperty(*parts_[i], part, property, value);
    }
  }
  if (!clip_) return;
  // Tracks apply in order, so of two for the same property of a part the later wins.
  for (const CharacterDescription::Track& track : clip_->tracks) {
    if (!parts_[track.part]) continue;
    SetProperty(*parts_[track.part], description_.parts[track.part], track.property,
                ValueAt(track, seconds));
  }
}

}  // namespace korvel

#include "moc_plus_character.cpp"
