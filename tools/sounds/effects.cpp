#include "effects.h"

#include "notation.h"
#include "reverb.h"

namespace korvel {
namespace {

constexpr double kBeatSeconds = 0.065;
constexpr Room kAlcove = {.seconds = 1.1, .wetness = 0.6};

// The more often a sound is heard, the quieter it is.
constexpr double kFaint = -27;
constexpr double kQuiet = -21;
constexpr double kClear = -17;
constexpr double kFestive = -15;

struct Line {
  Player player;
  std::string notes;
};

struct Effect {
  std::string name;
  double seconds;
  double decibels;
  std::vector<Line> lines;
};

std::vector<Effect> Effects() {
  const Player santur = {Santur, 1}, setar = {Setar, 0.55}, muted = {MutedSetar, 1};
  const Player bell = {Bell, 0.5}, coin = {Coin, 0.5}, wood = {WoodBlock, 1};
  const Player drum = {FrameDrum, 0.9}, rim = {DrumRim, 0.6};
  return {
      {"Click", 0.14, kQuiet - 2, {{wood, "d5"}, {{MutedSetar, 0.3}, "a5"}}},
      {"Score", 0.06, kFaint, {{wood, "a6"}}},
      // Played at 1.2, 1.4, 1.6 ... times its pitch, which from F sharp climbs the overtones of D.
      {"DragMainChar", 0.5, kQuiet + 2, {{muted, "f4"}}},
      {"RelaseMainChar", 0.45, kQuiet, {{muted, "a3:1.5 f3"}, {{FrameDrum, 0.4}, "d3"}}},
      {"DuplicatedWord", 0.5, kQuiet, {{muted, "a4:2 a4"}, {{WoodBlock, 0.4}, "a4:2 a4"}}},
      {"CorrectWord", 1.3, kClear, {{santur, "d5 e5 a5 d6"}, {bell, "-:3 d6"}}},
      {"ExtraWord", 1.1, kClear - 1, {{bell, "a5 e6 d6 a6"}, {setar, "a4"}}},
      {"HintSelect", 1.2, kClear - 2, {{bell, "a6:0.7 e6:0.7 a6:0.7 d7"}, {{Santur, 0.4}, "d5"}}},
      {"Shuffle",
       0.8,
       kQuiet + 1,
       {{muted, "a5:0.7 e5:0.7 d5:0.7 a4:0.7 d5:0.7 e5:0.7 a5"}, {rim, "a4 a4 a4 a4"}}},
      {"ExtraPopUp", 0.7, kQuiet + 2, {{setar, "a4 d5"}, {wood, "a4"}}},
      {"CoinGet", 0.55, kQuiet, {{coin, "a6:1.2 d7"}}},
      {"ExtraClaim",
       1.4,
       kClear,
       {{santur, "d5 f5 a5 d6"}, {coin, "-:3 a6 d7:0.7 b6:1.2 e7:0.8 a6 d7:1.3 f7"}}},
      {"Chest",
       1.8,
       kFestive - 1,
       {{wood, "d4:1.5 a3"},
        {drum, "-:1.5 d2"},
        {santur, "-:3 d4:0.6 a4:0.6 d5:0.6 e5:0.6 f5:0.6 a5:0.6 d6"},
        {coin, "-:7 d7 a6:0.6 e7:1.2 b6:0.8 f7 d7:1.4 a6"}}},
      {"Hat", 1.0, kClear - 1, {{setar, "d4 a4 d5:2 e5 f5"}, {rim, "a4:4 a4 a4"}}},
      {"HatChange",
       2.1,
       kFestive,
       {{santur, "a4 b4 c5 d5 e5 f5 g5 a5:3 d6:9~"},
        {setar, "a3:10 d4"},
        {rim, "a4 a4 a4 a4 a4 a4 a4 a4"},
        {drum, "-:10 d2"},
        {bell, "-:10 d6:2 f6:2 a6"}}},
      // The calendar of the daily challenge opens: a run up to the octave, the lute beneath.
      {"DailyPopup",
       1.2,
       kClear,
       {{santur, "d5 f5 a5 d6:3"}, {setar, "d4:3 a4"}, {bell, "-:4 a6 d7"}, {rim, "a4 a4"}}},
      // One of the day's stars lights: a rising sparkle crowned by bells.
      {"DailyStarGet",
       1.4,
       kClear,
       {{santur, "a5:0.7 d6:0.7 f6:0.7 a6:2"}, {bell, "-:2 d7:2 a6 d7"}, {coin, "-:3 a6:0.8 e7"}}},
      // A medal of the month: a fanfare on the santur over the drum, and a peal of bells.
      {"DailyGetAchivment",
       2.8,
       kFestive,
       {{santur, "a4:2 d5:2 f5:2 a5:4 c6 a5 c6:2 d6:12~"},
        {setar, "d4:4 a3:4 d4:4 a4:2 d4"},
        {drum, "d2:4 d2:4 d2:6 d2"},
        {rim, "-:8 a4 a4 a4:2 a4 a4"},
        {bell, "-:14 d6:2 f6:2 a6:2 d7"},
        {coin, "-:16 a6:0.7 d7:0.7 f7"}}},
      // A gem catches the light: a glint high on the bells, answered by a coin.
      {"GemShine", 0.9, kQuiet - 1, {{bell, "a6:0.6 e7:0.6 a7:3"}, {coin, "-:1.2 d7:0.8 a7"}}},
      // One turn of the search for an opponent, played again at each turn: a heartbeat on the drum
      // under a question that the setar asks and leaves open. It ends within its turn.
      {"SearchLoop",
       2.08,
       kFaint + 3,
       {{drum, "d2:2 d2:14 d2:2 d2:14"},
        {muted, "-:4 a4:2 d5:2 e5:8 -:4 a4:2 e5:2 d5:8"},
        {{Bell, 0.25}, "-:24 a6"}}},
      // An opponent is found: the drum rolls in and the santur climbs to the octave under the
      // bells.
      {"MatchFound",
       1.7,
       kFestive - 1,
       {{drum, "d2:2 d2 d2 d2:4"},
        {rim, "a4 a4 a4 a4"},
        {santur, "-:4 a4 d5 e5 a5:2 d6:10~"},
        {setar, "-:4 d4:4 a4:2 d5"},
        {bell, "-:10 d6:2 a6:2 d7"}}},
      // A peg of the wheel of fortune passes the pointer: a dry knock on wood, played once for each
      // sector, so it keeps to the back.
      {"Wheel", 0.08, kFaint + 2, {{wood, "d6"}, {{DrumRim, 0.3}, "a5"}}},
      // The wheel has stopped on a prize: the santur leaps to the octave while coins spill and a
      // bell rings above them.
      {"CoinReward",
       1.6,
       kFestive - 1,
       {{santur, "d5 f5 a5 d6:2 a5 d6:6~"},
        {coin, "-:2 a6 d7:0.7 f7:0.7 a7:1.2 d7 a7"},
        {bell, "-:5 d7:2 a6 d7"},
        {rim, "a4 a4"}}},
      // The crossword's home opens: a run climbing out of the low setar to a ring of bells.
      {"KorvelPlusIntro",
       2.2,
       kFestive - 1,
       {{setar, "d4:2 a4:2 d5:2"},
        {santur, "-:4 d5 e5 f5 a5 d6:2 a5 d6:8~"},
        {drum, "d2:4 d2:2 d2"},
        {bell, "-:10 a6:2 d7"}}},
      // A word found beside the crossword, and each word that lands in the word chest: one light
      // chime, heard many times in a row, so it keeps small.
      {"KorvelPlusExtra", 0.5, kQuiet, {{bell, "d7:0.7 a7"}, {{Coin, 0.3}, "-:0.5 e7"}}},
      // A crossword level is solved: the santur's fanfare over the drum, the bells at its top.
      {"KorvelPlusFinishLevel",
       2.6,
       kFestive,
       {{santur, "d5:2 f5:2 a5:2 d6:4 c6 a5 c6:2 d6:10~"},
        {setar, "d4:6 a3:4 d4:4 a4"},
        {drum, "d2:6 d2:4 d2:4 d2"},
        {rim, "-:6 a4 a4 a4:2 a4 a4"},
        {bell, "-:14 a6:2 d7:2 f7"}}},
      // A chest of the crossword's home springs open: the lid knocks, the drum booms and coins
      // spill out under the santur.
      {"KorvelPlusGetChest",
       2.2,
       kFestive - 1,
       {{wood, "a3:1.5 d4 -:1 d4"},
        {drum, "-:3 d2:3 d2"},
        {santur, "-:4 a4:0.6 d5:0.6 e5:0.6 f5:0.6 a5:0.6 d6:6~"},
        {coin, "-:5 a6 d7:0.6 f7:1.2 a6:0.8 e7 d7:1.3 a7:0.7 f7"}}},
      // The play button turns to the next level: a quick rise to the octave.
      {"KorvelPlusPlayBtnChange",
       0.9,
       kClear - 1,
       {{santur, "a4:0.6 d5:0.6 e5:0.6 a5:2"}, {{Bell, 0.35}, "-:2 a6"}}},
      // A new season's master steps out of the cloud: a sweep of the santur up and down, a bell.
      {"KorvelPlusChangeCharacter",
       1.6,
       kClear,
       {{{Santur, 0.7}, "d5:0.5 e5:0.5 f5:0.5 a5:0.5 b5:0.5 d6:0.5 a5:0.5 f5:0.5 d5:3~"},
        {muted, "d4:4 a4"},
        {bell, "-:5 d7:2 a6"}}},
      {"FinishLevel",
       2.8,
       kFestive,
       {{santur, "a4:2 d5:2 f5:2 a5:4 g5 f5 g5:2 a5:2 d6:12~"},
        {setar, "d4:6 f4:4 g4:4 a4:2 d4"},
        {drum, "d2:6 d2:10 d2"},
        {rim, "-:10 a4:2 a4:2 a4 a4"},
        {bell, "-:16 d6:2 f6:2 a6:2 d7"}}},
  };
}

// A run on the santur, crowned by a bell on its last note.
std::vector<Effect> Praises() {
  const std::vector<std::string> runs = {
      "d5 e5 f5 g5 a5:2 d6",     "a4 d5 f5 a5 f5 a5 d6",    "d5:2 a5:2 g5 f5 g5 a5",
      "f5 e5 d5 f5 a5:2 b5 a5",  "a5 a5 a5:2 b5 c6 d6",     "d5 f5 e5 g5 f5 a5 d6",
      "d6 a5 f5 d5 f5 a5 d6 f6", "a4 b4 d5 e5 f5 a5 b5 d6",
  };
  std::vector<Effect> praises;
  for (const std::string& run : runs) {
    const std::string last_note = run.substr(run.rfind(' '));
    praises.push_back(
        {"Praise_" + std::to_string(praises.size()),
         1.4,
         kFestive - 1,
         {{{Santur, 1}, run}, {{Setar, 0.35}, "d4:7 a4"}, {{Bell, 0.5}, "-:7" + last_note}}});
  }
  return praises;
}

NamedTrack Record(const Effect& effect) {
  Track track = Track::Mono();
  Performance band(track, kMahurOnD, kBeatSeconds);
  for (const Line& line : effect.lines) band.Play(line.player, line.notes);
  AddReverb(track, kAlcove);
  track.CutLows();
  track.EndAt(effect.seconds);
  track.SetLoudness(effect.decibels);
  return {effect.name, track};
}

}  // namespace

std::vector<NamedTrack> MakeEffects() {
  std::vector<NamedTrack> tracks;
  for (const Effect& effect : Effects()) tracks.push_back(Record(effect));
  for (const Effect& praise : Praises()) tracks.push_back(Record(praise));
  return tracks;
}

}  // namespace korvel
