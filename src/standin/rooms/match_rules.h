#pragma once

#include <array>
#include <chrono>

// The rules of an online match as its server side plays them, and the numbers of the online mode.
// A designer tunes the game here; the room service and the game server only apply them.
namespace korvel::standin::match_rules {

// The one online event that is open.
inline constexpr char kEventTitle[] = "نبرد کلمات";
inline constexpr char kEventDescription[] = "سه دست، یک برنده";
inline constexpr std::chrono::days kEventRuns{7};  // Its end is always this far ahead.
// How long a room that nobody holds a place in lives on, in milliseconds.
inline constexpr int kRoomTtlMs = 60'000;

// A match is three rounds of the same letters for both players.
struct RoundRule {
  int round_time;    // Seconds on the round's clock.
  int hint_limit;    // Hints the player may take in the round.
  int fewest_words;  // The answers of the letters dealt.
  int most_words;
};
inline constexpr std::array<RoundRule, 3> kRounds = {{
    {90, 2, 4, 8},
    {90, 2, 4, 8},
    {120, 3, 7, 14},  // The last round is the longest, with more to find.
}};

// The board takes words of these lengths, in letters; the others of a design are left out.
inline constexpr int kShortestWord = 3;
inline constexpr int kLongestWord = 7;

// Points for one found word, by its letters: those of the step board.
constexpr int WordPoints(int letters) {
  constexpr int kPoints[] = {0, 0, 15, 20, 25, 35, 55, 75};
  return letters >= kShortestWord && letters <= kLongestWord ? kPoints[letters] : 0;
}

// What a match brings each player. The higher total of round scores wins; equal totals draw.
struct Prize {
  int xp;
  int gems;
};
inline constexpr Prize kWinPrize{40, 10};
inline constexpr Prize kDrawPrize{25, 5};
inline constexpr Prize kLossPrize{15, 2};
inline constexpr Prize kForfeitPrize{0, 0};  // For giving up, or leaving a match to its deadline.
inline constexpr Prize kNoPrize{0, 0};       // For a match that never found an opponent.

// Levels start at 1. Experience fills one level at a time; the rest carries into the next.
inline constexpr int kFirstLevel = 1;
constexpr int LevelMaxXp(int level) { return 50 * (level + 1); }  // 100, 150, 200 …
constexpr int LevelPrize(int level) { return 5 * level; }         // Gems on reaching the level.

struct Standing {
  int level = kFirstLevel;
  int xp = 0;  // Within the level.
  int gems = 0;
};

struct Award {
  Standing after;
  int gem_prize = 0;  // The match's gems and those of every level reached.
};

constexpr Award Apply(Standing before, Prize prize) {
  Award award{before, prize.gems};
  award.after.xp += prize.xp;
  while (award.after.xp >= LevelMaxXp(award.after.level)) {
    award.after.xp -= LevelMaxXp(award.after.level);
    ++award.after.level;
    award.gem_prize += LevelPrize(award.after.level);
  }
  award.after.gems += award.gem_prize;
  return award;
}

// A new online player.
inline constexpr int kStartGems = 50;
inline constexpr int kNicknameChanges = 3;

// Prices and limits of the online home.
inline constexpr int kHintPrice = 5;  // Gems for one letter in a round.
inline constexpr int kMaxGames = 3;   // Matches at once without an extra slot.
inline constexpr int kMaxRooms = 5;   // Matches at once with every slot.
inline constexpr int kSlotPrice = 20;

// The chat of a match.
inline constexpr int kLongestChatLine = 300;   // Letters; a longer line is cut.
inline constexpr int kChatLinesKept = 100;     // The oldest go first.
inline constexpr int kChatLinesInUpdate = 10;  // Of those, what every match update carries.
// A player's lines beyond these are dropped: a burst, then one a second.
inline constexpr int kChatBurst = 5;
inline constexpr double kChatLinesPerSecond = 1;

// A house player joins a room that has waited that long for its opponent (a setting; 0 is never),
// and plays like a modest player: it starts its round a quarter of that time after its turn comes,
// sends its result half of that time later, and finds the shortest few words.
inline constexpr double kHouseThinkShare = 0.25;
inline constexpr double kHousePlayShare = 0.5;
inline constexpr int kHouseWords = 2;
inline constexpr const char* kHouseNames[] = {"مهتاب",  "کوروش", "پرستو", "آرش",
                                              "نیلوفر", "بهرام", "ترانه", "سیاوش"};

}  // namespace korvel::standin::match_rules
