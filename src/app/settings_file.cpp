/*
 * Reads a JSON settings file and writes its members over the matching fields of a Settings object,
 * checking each one as it goes. The field's type picks the Complaint() overload: texts are held
 * against a table of patterns or the origin rule, numbers must not be negative, and maps must pair
 * origins. A complaint is a phrase that completes "must be", and null means that the value passes.
 * The first fault ends the reading with a FatalError.
 */
#include "app/settings_file.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>
#include <vector>

#include "engine/core/fatal_error.h"
#include "platform/desktop/desktop_ad_network.h"

namespace korvel {
namespace {

constexpr const char* kOriginRule = "an https origin, or an http one on loopback, without a path";

struct TextRule {
  const char* name_pattern;
  const char* value_pattern;
  const char* wanted;
};

// Both patterns must match the whole text. A name that fits no row is accepted with any value, so
// a new text setting needs a row here to be checked. In the value patterns, [ -~] is printable
// ASCII with the space and [!-~] is the same without it.
constexpr TextRule kTextRules[] = {
    {"ApplicationId", "[0-9a-f]{24}", "24 lower-case hexadecimal characters"},
    {"SaltK", "[ -~]{20}", "20 ASCII characters"},
    {"VIK", "[ -~]{16}", "16 ASCII characters"},
    {"HashPlaceholder|Music(al)?Name|ShowLoading|LocalMessage|DcLabel|CrossyName|MenuName", ".+",
     "a text that is not empty"},
    {"CampLabel", "[0-9A-Za-z]{10}", "10 letters and digits"},
    {"AdNetworkKey|StoreSigningKey", "[!-~]{16,}", "16 or more ASCII characters without spaces"},
    {".*VideoZone", "[0-9a-f]{24}", "24 lower-case hexadecimal characters"},
    {".*Url", "https?://\\S+", "a web address"},
    {"DeveloperScene", "(CrossyTester)?", "empty, or CrossyTester"},
};

// Compiled once: compiling a pattern costs far more than matching it, and every setting of the file
// is held against every rule.
struct CompiledRule {
  QRegularExpression name;
  QRegularExpression value;
  const char* wanted;
};

// Anchoring also groups the alternatives, so "AdNetworkKey|StoreSigningKey" matches either whole
// name and not a longer one that contains it.
QRegularExpression Anchored(const char* pattern) {
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const std::vector<CompiledRule>& CompiledRules() {
  static const std::vector<CompiledRule> rules = [] {
    std::vector<CompiledRule> compiled;
    for (const TextRule& rule : kTextRules) {
      compiled.push_back({Anchored(rule.name_pattern), Anchored(rule.value_pattern), rule.wanted});
    }
    return compiled;
  }();
  return rules;
}

bool IsOrigin(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // QHostAddress does not resolve names, so "localhost" needs its own comparison.
  const bool on_loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  // Even a lone slash at the end is a path and fails. A port is allowed.
  const bool is_bare =
      url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
  return url.isValid() && !url.host().isEmpty() && is_bare &&
         (url.scheme() == "https" || (url.scheme() == "http" && on_loopback));
}

// What the setting should have been, or null when it is fine.
const char* Complaint(const QString& name, const QString& value) {
  // An empty origin passes, because the session later fills it in.
  if (name.endsWith("Origin")) return value.isEmpty() || IsOrigin(value) ? nullptr : kOriginRule;
  if (name == "AdNetworkAnswer") {
    // Static, because the returned pointer must stay valid after this function ends.
    static const QByteArray answers =
        "one of " + DesktopAdNetwork::AnswerNames().join(", ").toUtf8();
    return DesktopAdNetwork::AnswerOf(value) ? nullptr : answers.constData();
  }
  for (const CompiledRule& rule : CompiledRules()) {
    // A name may fit several rows; the first row whose value pattern fails gives the complaint.
    if (rule.name.match(name).hasMatch() && !rule.value.match(value).hasMatch()) return rule.wanted;
  }
  return nullptr;
}

const char* Complaint(const QString&, int value) {
  return value >= 0 ? nullptr : "a whole number that is not negative";
}

// An empty map passes, but an empty key or value does not, as IsOrigin() requires a host.
const char* Complaint(const QString&, const std::map<QString, QString>& origins) {
  const auto is_pair = [](const auto& pair) {
    return IsOrigin(pair.first) && IsOrigin(pair.second);
  };
  return std::ranges::all_of(origins, is_pair) ? nullptr : "an object from origin to origin";
}

}  // namespace

// Changes `settings` in place. After a throw, the members read before the fault remain applied, so
// the object should not be used further.
void OverlaySettingsFile(const QString& path, Settings& settings) {
  QFile file(path);
  if (!file.open(QFile::ReadOnly)) throw FatalError("cannot read the settings file " + path);
  const std::optional<Value> json = ParseJson(file.readAll());
  const auto* members = json ? json->As<Value::Object>() : nullptr;
  // Covers both text that does not parse and valid JSON of another kind, such as an array.
  if (!members) throw FatalError("the settings file " + path + " is not a JSON object");

  for (const auto& member : *members) {
    const auto fail = [&](const QString& fault) {
      throw FatalError(QString("%1: the setting %2 %3").arg(path, member.first, fault));
    };
    bool is_known = false;
    ForEachField(settings, [&](const QString& name, auto& field) {
      // Leaves only the lambda; the walk goes on to the next field.
      if (name != member.first) return;
      is_known = true;
      // The value is stored before it is checked, since Complaint() needs it in the field's own
      // type.
      if (!FromValue(member.second, field)) fail("has the wrong type");
      if (const char* wanted = Complaint(name, field)) fail(QString("must be ") + wanted);
    });
    // A misspelt name thus stops the start instead of being silently ignored.
    if (!is_known) fail("is unknown");
  }
}

}  // namespace korvel
