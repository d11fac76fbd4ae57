#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <httplib.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "engine/bundles/bundle.h"
#include "modes/crossword/plus_character.h"
#include "standin/crossy/season_bundles.h"
#include "standin/standin.h"

namespace korvel {
namespace {

// The body leaves out z, scale, rotation and opacity while the emblem sets them all, so one parse
// covers both the defaults and the given values. The refusal cases address members here by name
// and index, so renaming or reordering anything means changing their paths too.
constexpr char kGood[] = R"({
  "background": "background.svg",
  "parts": [
    {"name": "body", "picture": "body.svg", "x": 0, "y": 0, "width": 400, "height": 520},
    {"name": "emblem", "picture": "emblem.svg", "x": 160, "y": -220, "width": 110, "height": 110,
     "z": 1, "scale": 0.5, "rotation": 10, "opacity": 0.5}
  ],
  "clips": {
    "Intro_Anim": {"length": 1, "tracks": [
      {"part": "body", "property": "scale", "ease": "out", "keys": [[0, 0.2], [1, 1]]}]},
    "OpenChest_Anim": {"length": 1, "tracks": [
      {"part": "emblem", "property": "y", "keys": [[0, -220], [0.5, -300], [1, -220]]}]},
    "Idle_Anim": {"length": 2, "loop": true, "tracks": [
      {"part": "emblem", "property": "rotation", "ease": "inout", "keys": [[0, -8], [2, 8]]}]}
  },
  "sounds": {"IntroMusic": "intro.ogg", "ChestOpen": "chest.ogg", "IntroMusicStar": "star.ogg"}
})";

// Stands in for a bundle's file list. The text file is listed on purpose: a background naming it
// must be refused for its kind, not because the file is absent.
bool InTheBundle(const QString& file) {
  return QStringList{"background.svg", "body.svg", "emblem.svg", "intro.ogg",
                     "chest.ogg",      "star.ogg", "notes.txt"}
      .contains(file);
}

// The good description with one member of it, found by a path of names, set to `value`
// (removed when undefined).
QByteArray Changed(const QStringList& path, const QJsonValue& value) {
  QJsonObject root = QJsonDocument::fromJson(kGood).object();
  // Walks down one step of the path per call and rebuilds the tree on the way back up. For
  // {"parts", "0", "width"} it goes through the root object, the array, then the first part, and
  // at depth 3 returns the new value. It is a std::function because a lambda held in auto could
  // not name itself.
  std::function<QJsonValue(QJsonValue, int)> change = [&](QJsonValue at, int depth) -> QJsonValue {
    if (depth == path.size()) return value;
    const QString& step = path[depth];
    if (at.isArray()) {
      // Qt's JSON containers are values, so this is a copy. The edit reaches the root because each
      // level returns its changed copy to the level above.
      QJsonArray array = at.toArray();
      const int index = step.toInt();
      // The index must already exist: this replaces an element and does not append one.
      array[index] = change(array[index], depth + 1);
      return array;
    }
    QJsonObject object = at.toObject();
    const QJsonValue changed = change(object[step], depth + 1);
    // An undefined result drops the member, which is how the cases with something missing are
    // made. Any other result is stored, and a name not there before is added, which is how the
    // unknown members get in.
    if (changed.isUndefined()) {
      object.remove(step);
    } else {
      object[step] = changed;
    }
    return object;
  };
  return QJsonDocument(change(root, 0).toObject()).toJson();
}

TEST(CharacterDescriptionTest, ReadsEveryField) {
  QString why;
  const auto description = CharacterDescription::Parse(kGood, InTheBundle, &why);
  ASSERT_TRUE(description) << why.toStdString();
  EXPECT_EQ(description->background, "background.svg");
  ASSERT_EQ(description->parts.size(), 2U);
  const CharacterDescription::Part& emblem = description->parts[1];
  EXPECT_EQ(emblem.name, "emblem");
  EXPECT_EQ(emblem.picture, "emblem.svg");
  EXPECT_EQ(emblem.x, 160);
  EXPECT_EQ(emblem.y, -220);
  EXPECT_EQ(emblem.z, 1);
  EXPECT_EQ(emblem.scale, 0.5);
  EXPECT_EQ(emblem.rotation, 10);
  EXPECT_EQ(emblem.opacity, 0.5);
  EXPECT_EQ(description->parts[0].scale, 1);  // At rest unless given.
  EXPECT_FALSE(description->intro.loop);
  EXPECT_TRUE(description->idle.loop);
  ASSERT_EQ(description->open_chest.tracks.size(), 1U);
  // The file names the part as "emblem"; the parsed track holds its index in the parts list, here
  // 1.
  EXPECT_EQ(description->open_chest.tracks[0].part, 1);
  EXPECT_EQ(description->open_chest.tracks[0].property, CharacterDescription::Property::kY);
  EXPECT_EQ(description->intro_music, "intro.ogg");
  EXPECT_EQ(description->chest_open, "chest.ogg");
  EXPECT_EQ(description->intro_music_star, "star.ogg");
}

TEST(CharacterDescriptionTest, RefusesAnyFieldItDoesNotKnowOrTrust) {
  // The loop runs to kMostParts inclusive, giving one part more than allowed. Each has its own
  // name and otherwise valid fields, so the count is what gets it refused and not a duplicate.
  QJsonArray many_parts;
  for (int i = 0; i <= CharacterDescription::kMostParts; ++i) {
    many_parts.append(QJsonObject{{"name", QString("p%1").arg(i)},
                                  {"picture", "body.svg"},
                                  {"x", 0},
                                  {"y", 0},
                                  {"width", 1},
                                  {"height", 1}});
  }
  // One key past the limit again, with times climbing by 0.01 so that the rule on rising times is
  // kept.
  QJsonArray many_keys;
  for (int i = 0; i <= CharacterDescription::kMostKeys; ++i)
    many_keys.append(QJsonArray{i * 0.01, 1});
  const QJsonValue gone = QJsonValue::Undefined;
  // Most rows break one rule of the good description. Idle_Anim has length 2, so a lone key at 3
  // lies past its end, and two keys both at 1 show that times must strictly rise, not merely avoid
  // going back.
  const struct {
    const char* what;
    QByteArray json;
  } cases[] = {
      {"not JSON", "{"},
      {"not an object", "[]"},
      {"too large", QByteArray(CharacterDescription::kMostBytes + 1, ' ')},
      {"an unknown member", Changed({"script"}, "run()")},
      {"an unknown member of a part", Changed({"parts", "0", "onClick"}, "x")},
      {"an unknown member of a clip", Changed({"clips", "Idle_Anim", "speed"}, 2)},
      {"an unknown clip",
       Changed({"clips", "Dance_Anim"},
               QJsonDocument::fromJson(kGood).object()["clips"].toObject()["Idle_Anim"])},
      {"a clip missing", Changed({"clips", "OpenChest_Anim"}, gone)},
      {"an unknown sound", Changed({"sounds", "Laugh"}, "intro.ogg")},
      {"a sound missing", Changed({"sounds", "IntroMusicStar"}, gone)},
      {"no background", Changed({"background"}, gone)},
      {"a background of no picture", Changed({"background"}, "notes.txt")},
      {"a background that climbs", Changed({"background"}, "../background.svg")},
      {"a picture in a folder", Changed({"parts", "0", "picture"}, "a/body.svg")},
      {"a picture the bundle lacks", Changed({"parts", "0", "picture"}, "other.svg")},
      {"a sound the bundle lacks", Changed({"sounds", "ChestOpen"}, "other.ogg")},
      {"a sound of another kind", Changed({"sounds", "ChestOpen"}, "body.svg")},
      {"no parts", Changed({"parts"}, QJsonArray())},
      {"too many parts", Changed({"parts"}, many_parts)},
      {"a part twice", Changed({"parts", "1", "name"}, "body")},
      {"a part of no name", Changed({"parts", "1", "name"}, "")},
      {"a part's name that is not plain", Changed({"parts", "1", "name"}, "a b")},
      {"a size of text", Changed({"parts", "0", "width"}, "400")},
      {"no size", Changed({"parts", "0", "height"}, gone)},
      {"a size of nothing", Changed({"parts", "0", "width"}, 0)},
      {"a part far away", Changed({"parts", "0", "x"}, 5000)},
      {"an opacity above one", Changed({"parts", "1", "opacity"}, 1.5)},
      {"a clip of no length", Changed({"clips", "Intro_Anim", "length"}, 0)},
      {"a clip too long", Changed({"clips", "Intro_Anim", "length"}, 1000)},
      {"a loop that is no flag", Changed({"clips", "Idle_Anim", "loop"}, 1)},
      {"a clip without tracks", Changed({"clips", "Idle_Anim", "tracks"}, QJsonArray())},
      {"a track of no part", Changed({"clips", "Idle_Anim", "tracks", "0", "part"}, "hat")},
      {"an unknown property", Changed({"clips", "Idle_Anim", "tracks", "0", "property"}, "color")},
      {"an unknown ease", Changed({"clips", "Idle_Anim", "tracks", "0", "ease"}, "bounce")},
      {"keys that go back", Changed({"clips", "Idle_Anim", "tracks", "0", "keys"},
                                    QJsonArray{QJsonArray{1, 0}, QJsonArray{0.5, 1}})},
      {"keys at one time", Changed({"clips", "Idle_Anim", "tracks", "0", "keys"},
                                   QJsonArray{QJsonArray{1, 0}, QJsonArray{1, 1}})},
      {"a key past the clip",
       Changed({"clips", "Idle_Anim", "tracks", "0", "keys"}, QJsonArray{QJsonArray{3, 0}})},
      {"a key that is no pair",
       Changed({"clips", "Idle_Anim", "tracks", "0", "keys"}, QJsonArray{QJsonArray{0, 1, 2}})},
      {"a turn out of range",
       Changed({"clips", "Idle_Anim", "tracks", "0", "keys"}, QJsonArray{QJsonArray{0, 9000}})},
      {"too many keys", Changed({"clips", "Idle_Anim", "tracks", "0", "keys"}, many_keys)},
  };
  for (const auto& [what, json] : cases) {
    QString why;
    EXPECT_FALSE(CharacterDescription::Parse(json, InTheBundle, &why)) << what;
    // A refusal must also say why, so a new check in the parser that returns without filling in
    // the reason fails here.
    EXPECT_FALSE(why.isEmpty()) << what;
  }
}

TEST(CharacterDescriptionTest, TracksMoveBetweenTheirKeys) {
  using enum CharacterDescription::Ease;
  // The first key is at 0.5 rather than 0, leaving a stretch before it to test, and the two
  // segments differ in length and direction.
  const auto track = [](CharacterDescription::Ease ease) {
    return CharacterDescription::Track{.ease = ease, .keys = {{0.5, 10}, {1.5, 20}, {2, 0}}};
  };
  // Outside the keys the nearest value holds: 10 at time 0 and 0 at time 9. Between 0.5 and 1.5
  // the value runs from 10 to 20, so at time 1 the halfway fraction 0.5 gives 15 when linear, 0.25
  // and 12.5 easing in, 0.75 and 17.5 easing out. Easing both ways, a quarter of the way gives
  // 0.125, hence 11.25, and three quarters gives 0.875, hence 18.75.
  const struct {
    CharacterDescription::Ease ease;
    double at;
    double value;
  } cases[] = {
      {kLinear, 0, 10},      {kLinear, 0.5, 10}, {kLinear, 1, 15}, {kLinear, 1.75, 10},
      {kLinear, 9, 0},       {kIn, 1, 12.5},     {kOut, 1, 17.5},  {kInOut, 0.75, 11.25},
      {kInOut, 1.25, 18.75}, {kInOut, 1, 15},
  };
  for (const auto& [ease, at, value] : cases) {
    EXPECT_DOUBLE_EQ(ValueAt(track(ease), at), value) << int(ease) << " at " << at;
  }
}

// What the stand-in serves is what the game takes: each season's bundle is whole, matches the
// version and CRC that its reply names, and holds a character of the game's form.
TEST(CharacterBundleTest, TheStandInServesEachSeasonsCharacter) {
  // Declared before the server so that it is destroyed after it, and the data folder outlives its
  // user.
  QTemporaryDir folder;
  standin::StandIn server(standin::Options{.data_dir = folder.path().toStdString()});
  httplib::Client client(server.Origin());
  const std::string route = "/korvel/game/bundle/android/crossy/";

  EXPECT_FALSE(standin::SeasonBundle(0));
  for (const int season : {1, 2}) {
    const std::optional<standin::BundleInfo> info = standin::SeasonBundle(season);
    ASSERT_TRUE(info) << season;
    EXPECT_TRUE(IsPlainFileName(QString::fromStdString(info->name)));
    const httplib::Result reply = client.Get(route + info->name);
    ASSERT_TRUE(reply) << season;
    ASSERT_EQ(reply->status, 200);
    const QByteArray bytes = QByteArray::fromStdString(reply->body);
    EXPECT_EQ(VersionHashOf(bytes).toStdString(), info->hash);
    EXPECT_EQ(std::to_string(Crc32(bytes)), info->crc);
    const std::optional<Bundle> bundle = Bundle::Parse(bytes);
    ASSERT_TRUE(bundle);
    const QByteArray* description = bundle->File(CharacterDescription::kFileName);
    ASSERT_TRUE(description);
    QString why;
    // The lookup asks the downloaded bundle itself, so a description naming a picture or sound
    // that was not packed fails here.
    EXPECT_TRUE(CharacterDescription::Parse(
        *description, [&](const QString& file) { return bundle->File(file) != nullptr; }, &why))
        << why.toStdString();
  }
  EXPECT_NE(standin::SeasonBundle(1)->hash, standin::SeasonBundle(2)->hash);
  // The last two are percent-encoded climbs, "../standin.db" and "..". They must get the same 404
  // as a name that is simply unknown.
  for (const std::string& name : {"plus_unknown", "..%2Fstandin.db", "%2e%2e"}) {
    const httplib::Result reply = client.Get(route + name);
    ASSERT_TRUE(reply) << name;
    EXPECT_EQ(reply->status, 404) << name;
  }

  // A test may name a broken bundle in a season's place, until it clears its faults.
  const std::optional<standin::BundleInfo> own = standin::SeasonBundle(1);
  server.SetSeasonBundle(1, "plus_broken", own->hash, "1", "not a bundle");
  EXPECT_EQ(standin::SeasonBundle(1)->name, "plus_broken");
  EXPECT_EQ(standin::SeasonBundle(1)->crc, "1");
  httplib::Result reply = client.Get(route + "plus_broken");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, "not a bundle");
  server.ClearFaults();
  EXPECT_EQ(standin::SeasonBundle(1)->name, own->name);
  // Clearing must withdraw the file as well as the announcement, so the broken name is no longer
  // served.
  reply = client.Get(route + "plus_broken");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 404);
}

}  // namespace
}  // namespace korvel
