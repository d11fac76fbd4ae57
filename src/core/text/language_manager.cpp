/*
 * Serves the game's texts from a table that the first GetText builds and later calls share.
 * BuildTable keeps the order of kRows, so one index fits the enumeration, the rows and the table.
 * Find goes the other way, from a member's name to its row's position.
 */
#include "core/text/language_manager.h"

#include <QStringList>
#include <algorithm>

#include "core/text/fa.h"

namespace korvel {
namespace {

enum class Kind { kShaped, kLines, kRaw };

struct Row {
  QStringView member_name;
  Kind kind;
  QStringView text;
};

// In the order of the enumeration, so a member's value is the index of its row.
constexpr Row kRows[] = {
#define KORVEL_TEXT(member, kind, text) {u"" #member, Kind::k##kind, text},
#include "core/text/texts.inc"
#undef KORVEL_TEXT
};

QString StoredText(const Row& row) {
  const QString text = row.text.toString();
  // Raw text stays in typing order, so it still needs shaping before a left-to-right label can
  // show it.
  if (row.kind == Kind::kRaw) return text;
  return row.kind == Kind::kLines ? Fa::FaConvertWithLine(text) : Fa::faConvert(text);
}

QStringList BuildTable() {
  QStringList table;
  for (const Row& row : kRows) table += StoredText(row);
  return table;
}

}  // namespace

QString LanguageManager::GetText(Texts text) {
  static const QStringList Farsi = BuildTable();
  return Farsi.value(static_cast<qsizetype>(text));
}

std::optional<Texts> LanguageManager::Find(QStringView member_name) {
  const Row* row = std::ranges::find(kRows, member_name, &Row::member_name);
  if (row == std::end(kRows)) return std::nullopt;
  return static_cast<Texts>(row - kRows);
}

}  // namespace korvel
