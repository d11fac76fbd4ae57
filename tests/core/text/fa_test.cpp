/*
 * Checks the conversion of Persian text into presentation forms laid out in visual order. Most
 * tests are tables of logical input and expected output that run through one helper, while single
 * letters are tried directly against Qt's Unicode data. The expected strings are escaped because
 * they hold the exact forms, last letter first.
 */
#include "core/text/fa.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct Case {
  const char* what;
  QString input;
  QString shaped;
};

void ExpectShapes(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // Comparing as UTF-16 keeps each code unit distinct, and the case's description names the row
    // that failed.
    EXPECT_EQ(Fa::faConvert(c.input).toStdU16String(), c.shaped.toStdU16String()) << c.what;
  }
}

TEST(FaTest, JoinsLettersAndPutsThemInVisualOrder) {
  // In the first row seen, noon and gaf come out as final gaf, medial noon, initial seen: shaped
  // by their neighbours, then reversed.
  ExpectShapes({
      {"initial, medial, final", "سنگ", "\uFB93\uFEE8\uFEB3"},
      {"alef does not join forward", "باب", "\u0628\uFE8E\uFE91"},
      {"a lone Persian letter stays", " ب ", " \u0628 "},
      {"a lone Arabic kaf takes its form", "\u0643", "\uFED9"},
      {"no lam-alef ligature", "لا", "\uFE8E\uFEDF"},
      {"the non-joiner parts letters", "ب\u200Cب", "\u0628\u200C\u0628"},
      {"hamza parts letters", "بءب", "\u0628\u0621\u0628"},
      {"alef maksura has no medial form", "ب\u0649ب", "\u0628\uFEF0\uFE91"},
      {"an isolated form joins again", "\uFE8F\uFE8D", "\uFE8E\uFE91"},
      {"a form outside the Persian ranges joins but stays", "ب\uFB56", "\uFB56\uFE91"},
  });
}

TEST(FaTest, EveryLetterTakesTheFormsThatUnicodeGivesIt) {
  constexpr int kBeh = 0x0628;
  for (const QChar letter : QString("آأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهويپچژکگی")) {
    SCOPED_TRACE(QString(letter).toStdString());
    const bool dual = letter.joiningType() == QChar::Joining_Dual;
    const auto expect_form = [&](int prev, int next, QChar::Decomposition tag) {
      const QChar form = Fa::convertChar(prev, letter.unicode(), next);
      // A presentation form decomposes to its base letter, which proves that the right letter was
      // chosen; the tag below proves the position.
      EXPECT_TRUE(form.decomposition() == letter);
      EXPECT_EQ(form.decompositionTag(), tag);
    };
    expect_form(kBeh, 0, QChar::Final);
    // Zero means no neighbour. A letter that joins only backwards cannot reach the beh after it,
    // so it stays isolated.
    expect_form(0, kBeh, dual ? QChar::Initial : QChar::Isolated);
    expect_form(kBeh, kBeh, dual ? QChar::Medial : QChar::Final);
    // Now the letter stands before beh: a dual-joining one gives beh its final form, another
    // leaves it as the plain letter.
    EXPECT_EQ(Fa::convertChar(letter.unicode(), kBeh, 0).unicode(), dual ? 0xFE90 : kBeh);
  }
}

TEST(FaTest, NumbersAndForeignRunsKeepTheirOwnOrder) {
  // Runs change places but keep their inside order: two Persian numbers 12 34 become 34 12, never
  // 43 21.
  ExpectShapes({
      {"no Persian at all", "Level 12, go!", "Level 12, go!"},
      {"a Latin word and a final mark", "ب abc و!", "!\u0648 abc \u0628"},
      {"placeholders", "{0} ب {1}", "{1} \u0628 {0}"},
      {"a name with a Latin part", "ب ab12", "ab12 \u0628"},
      {"spaces at both ends", " ab ", " ab "},
      {"a line without letters keeps its spaces where they are", " 12:05", " 12:05"},
      {"a quoted word", "ب \"ت\" پ", "\u067E \"\u062A\" \u0628"},
      {"a surrogate pair", "ب\U0001F600", "\U0001F600\u0628"},
      {"Persian digits", "\u06F1\u06F2", "\u06F1\u06F2"},
      {"Arabic digits after a letter", "ب\u0661\u0662\u0663", "\u0661\u0662\u0663\u0628"},
      {"two numbers read from the right", "\u06F1\u06F2 \u06F3\u06F4", "\u06F3\u06F4 \u06F1\u06F2"},
      {"a price with its thousands", "ب \u06F2\u06F4\u066C\u06F9\u06F0\u06F0",
       "\u06F2\u06F4\u066C\u06F9\u06F0\u06F0 \u0628"},
  });
}

TEST(FaTest, ShapesEachLineByItself) {
  ExpectShapes({
      {"nothing", "", ""},
      {"no joining across lines", "ب\nت", "\u0628\n\u062A"},
      {"every kind of line break", "a\r\nb\rc\nd", "a\nb\nc\nd"},
      {"only the last break is dropped", "a\n\nb\n\n", "a\n\nb\n"},
  });
  // Here the > mark becomes a line break, and the letters on its two sides do not join.
  EXPECT_EQ(Fa::FaConvertWithLine("با>ت").toStdU16String(), u"\uFE8E\uFE91\n\u062A");
}

}  // namespace
}  // namespace korvel
