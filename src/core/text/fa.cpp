#include "core/text/fa.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>

namespace korvel {
namespace {

enum class Joins { kPreceding, kBoth };

// What a letter with no joined neighbour becomes: itself, or its isolated presentation form.
enum class Alone { kBase, kForm };

struct Letter {
  char16_t base;
  char16_t isolated;  // Unicode puts the final, initial and medial forms right after this one.
  Joins joins;
  Alone alone;
};

constexpr Letter kLetters[] = {
    {0x0622, 0xFE81, Joins::kPreceding, Alone::kBase},  // alef with madda above
    {0x0623, 0xFE83, Joins::kPreceding, Alone::kForm},  // alef with hamza above
    {0x0624, 0xFE85, Joins::kPreceding, Alone::kForm},  // waw with hamza above
    {0x0625, 0xFE87, Joins::kPreceding, Alone::kForm},  // alef with hamza below
    {0x0626, 0xFE89, Joins::kBoth, Alone::kForm},       // yeh with hamza above
    {0x0627, 0xFE8D, Joins::kPreceding, Alone::kBase},  // alef
    {0x0628, 0xFE8F, Joins::kBoth, Alone::kBase},       // beh
    {0x0629, 0xFE93, Joins::kPreceding, Alone::kForm},  // teh marbuta
    {0x062A, 0xFE95, Joins::kBoth, Alone::kBase},       // teh
    {0x062B, 0xFE99, Joins::kBoth, Alone::kBase},       // theh
    {0x062C, 0xFE9D, Joins::kBoth, Alone::kBase},       // jeem
    {0x062D, 0xFEA1, Joins::kBoth, Alone::kBase},       // hah
    {0x062E, 0xFEA5, Joins::kBoth, Alone::kBase},       // khah
    {0x062F, 0xFEA9, Joins::kPreceding, Alone::kBase},  // dal
    {0x0630, 0xFEAB, Joins::kPreceding, Alone::kBase},  // thal
    {0x0631, 0xFEAD, Joins::kPreceding, Alone::kBase},  // reh
    {0x0632, 0xFEAF, Joins::kPreceding, Alone::kBase},  // zain
    {0x0633, 0xFEB1, Joins::kBoth, Alone::kBase},       // seen
    {0x0634, 0xFEB5, Joins::kBoth, Alone::kBase},       // sheen
    {0x0635, 0xFEB9, Joins::kBoth, Alone::kBase},       // sad
    {0x0636, 0xFEBD, Joins::kBoth, Alone::kBase},       // dad
    {0x0637, 0xFEC1, Joins::kBoth, Alone::kBase},       // tah
    {0x0638, 0xFEC5, Joins::kBoth, Alone::kBase},       // zah
    {0x0639, 0xFEC9, Joins::kBoth, Alone::kBase},       // ain
    {0x063A, 0xFECD, Joins::kBoth, Alone::kBase},       // ghain
    {0x0641, 0xFED1, Joins::kBoth, Alone::kBase},       // feh
    {0x0642, 0xFED5, Joins::kBoth, Alone::kBase},       // qaf
    {0x0643, 0xFED9, Joins::kBoth, Alone::kForm},       // kaf
    {0x0644, 0xFEDD, Joins::kBoth, Alone::kBase},       // lam
    {0x0645, 0xFEE1, Joins::kBoth, Alone::kBase},       // meem
    {0x0646, 0xFEE5, Joins::kBoth, Alone::kBase},       // noon
    {0x0647, 0xFEE9, Joins::kBoth, Alone::kBase},       // heh
    {0x0648, 0xFEED, Joins::kPreceding, Alone::kBase},  // waw
    {0x0649, 0xFEEF, Joins::kPreceding, Alone::kForm},  // alef maksura
    {0x064A, 0xFEF1, Joins::kBoth, Alone::kForm},       // yeh
    {0x067E, 0xFB56, Joins::kBoth, Alone::kBase},       // peh
    {0x0686, 0xFB7A, Joins::kBoth, Alone::kBase},       // tcheh
    {0x0698, 0xFB8A, Joins::kPreceding, Alone::kBase},  // jeh
    {0x06A9, 0xFB8E, Joins::kBoth, Alone::kBase},       // keheh
    {0x06AF, 0xFB92, Joins::kBoth, Alone::kBase},       // gaf
    {0x06CC, 0xFBFC, Joins::kBoth, Alone::kBase},       // farsi yeh
};

struct Shape {
  std::array<int, 4> forms;  // Isolated, final, initial, medial.
  bool joins_following;      // Every letter joins the preceding one.
};

// Each letter is known by its base code point and by its isolated presentation form.
QHash<int, Shape> BuildShapes() {
  QHash<int, Shape> shapes;
  for (const Letter& letter : kLetters) {
    const int isolated = letter.isolated;
    const int final = isolated + 1;
    Shape shape = letter.joins == Joins::kBoth
                      ? Shape{{isolated, final, isolated + 2, isolated + 3}, true}
                      : Shape{{isolated, final, isolated, final}, false};
    shapes.insert(isolated, shape);
    if (letter.alone == Alone::kBase) shape.forms[0] = letter.base;
    shapes.insert(letter.base, shape);
  }
  return shapes;
}

const Shape* FindShape(int code_point) {
  static const QHash<int, Shape> kShapes = BuildShapes();
  const auto found = kShapes.constFind(code_point);
  return found == kShapes.cend() ? nullptr : &*found;
}

// Characters of the last two kinds read left to right, each run of them by itself.
enum class Kind { kRightToLeft, kPersianDigit, kForeign };

Kind KindOf(QChar ch) {
  if (!Fa::isFarsi(ch)) return Kind::kForeign;
  // The thousands separator stays inside its number.
  const bool in_number = ch.isDigit() || ch == QChar(0x066C) || ch == QChar(0x066B);
  return in_number ? Kind::kPersianDigit : Kind::kRightToLeft;
}

int CodeAt(QStringView text, qsizetype index) {
  return index >= 0 && index < text.size() ? text[index].unicode() : 0;
}

}  // namespace

QString Fa::faConvert(const QString& input) {
  QStringList lines = QString(input).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
  if (lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines) line = faConvertLine(line);
  return lines.join(u'\n');
}

QString Fa::FaConvertWithLine(const QString& input) { return faConvert(PrepareLine(input)); }

QString Fa::PrepareLine(QString input) { return input.replace(u'>', u'\n'); }

QString Fa::faConvertLine(QStringView input) {
  QString shaped;
  shaped.reserve(input.size());
  // A line without a Persian letter, such as a clock, reads left to right, spaces and all.
  const bool has_letters =
      std::ranges::any_of(input, [](QChar ch) { return KindOf(ch) == Kind::kRightToLeft; });
  for (qsizetype end = input.size(); end > 0;) {
    qsizetype start = end - 1;
    const Kind kind = KindOf(input[start]);
    if (kind == Kind::kRightToLeft) {
      shaped += convertChar(CodeAt(input, start - 1), CodeAt(input, start), CodeAt(input, end));
    } else {
      while (start > 0 && KindOf(input[start - 1]) == kind) --start;
      // Spaces at its ends lie between the run and the right-to-left text around it, and keep
      // their places in that text: the run's own order holds only inside it.
      qsizetype first = start, last = end;
      while (has_letters && first < last && input[first].isSpace()) ++first;
      while (has_letters && last > first && input[last - 1].isSpace()) --last;
      shaped += input.sliced(last, end - last);
      shaped += input.sliced(first, last - first);
      shaped += input.sliced(start, first - start);
    }
    end = start;
  }
  return shaped;
}

bool Fa::isFarsi(QChar ch) {
  const char16_t code = ch.unicode();
  return (code >= 0x0600 && code <= 0x06FF) || (code >= 0xFE70 && code <= 0xFEFF);
}

QChar Fa::convertChar(int prev, int curr, int next) {
  const Shape* shape = FindShape(curr);
  if (!shape) return QChar(curr);
  const Shape* preceding = FindShape(prev);
  const bool joined_before = preceding && preceding->joins_following;
  const bool joined_after = FindShape(next) != nullptr;
  return QChar(shape->forms[(joined_before ? 1 : 0) + (joined_after ? 2 : 0)]);
}

}  // namespace korvel
