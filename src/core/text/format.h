#pragma once

#include <QString>
#include <QStringList>
#include <concepts>

namespace korvel {
namespace format_detail {

inline QString ToText(const QString& text) { return text; }
inline QString ToText(QStringView text) { return text.toString(); }
QString ToText(std::integral auto number) { return QString::number(number); }

QString Fill(const QString& pattern, const QStringList& values);

}  // namespace format_detail

// Replaces "{0}", "{1}"... with the arguments, numbers in ASCII digits. An argument is never
// searched for placeholders itself, and braces that name no argument stay as written, so both the
// pattern and the arguments may come from a player or a server.
template <typename... Args>
QString Format(const QString& pattern, const Args&... args) {
  return format_detail::Fill(pattern, {format_detail::ToText(args)...});
}

// A price as every screen writes it: Persian digits, grouped by three with the Persian thousands
// separator. Its unit is the caller's.
inline constexpr QChar kPersianThousandsSeparator(0x066C);
QString PriceText(qint64 amount);
// The same for a price that a server sends as text, in either digits and with any separators;
// the text as sent when it is no whole number.
QString PriceText(const QString& sent);

}  // namespace korvel
