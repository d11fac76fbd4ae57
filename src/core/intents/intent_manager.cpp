/*
 * Turns the game's requests to other apps into package names, escaped links and share-sheet calls.
 * GetSocialComName() maps a network to a package from Settings, and GetAppExist() looks for it
 * among the installed ones; that answer decides whether ShareText() and the Telegram and Instagram
 * calls aim at one app. Links go out through OpenIn(), where an empty package names no app.
 * SharePicture() falls back to ShareText() when a step fails.
 */
#include "core/intents/intent_manager.h"

#include <QFile>

#include "core/analytics/analytics_manager.h"
#include "core/settings/settings.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "platform/platform_error.h"

namespace korvel {
namespace {

constexpr const char* kSharedPictureFile = "/MyImage.png";
constexpr QSize kLargestSharedDrawing(1024, 1024);

void ReportFailure(AnalyticsErrorSeverity severity, const QString& step, const QString& why) {
  AnalyticsManager::ErrorEvent(severity, Runtime::Get().AppVersion() + " | " + step + ':' + why);
}

// Escapes & and ? as well: the message a&b becomes a%26b and cannot start a new field of the link.
QString Escaped(const QString& text) { return QUrl::toPercentEncoding(text); }
// Leaves @, + and the comma alone, so that a@b,c@d stays a list of addresses; Escaped() would make
// it a%40b%2Cc%40d.
QString EscapedRecipient(const QString& to) { return QUrl::toPercentEncoding(to, "@+,"); }

bool OpenIn(const QString& package, const QString& url) {
  return Platform::Get().apps->OpenLink(QUrl(url), package);
}

bool WritePng(const Sprite& pic, QFile& file) {
  // A sprite without a name brings its own pixels; a named one is rendered with the size limit
  // above. The steps below stop at the first failure, and flush() is needed because SharePicture()
  // still holds the file open while it shares.
  const QImage image = pic.name.isEmpty() ? pic.image : pic.Render(kLargestSharedDrawing);
  return file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) &&
         image.save(&file, "PNG") && file.flush();
}

}  // namespace

QString IntentManager::GetSocialComName(SocialNetworkType social_network) {
  const Settings& settings = Settings::Get();
  switch (social_network) {
    case SocialNetworkType::Telegram:
      return settings.TelegramPackage;
    case SocialNetworkType::Instagram:
      return settings.InstagramPackage;
    case SocialNetworkType::Bazaar:
      return settings.BazaarPackage;
    case SocialNetworkType::GooglePlay:
      return settings.GooglePlayPackage;
    case SocialNetworkType::Myket:
      return settings.MyketPackage;
    // Line has no package here and ends up like None.
    default:
      return {};
  }
}

bool IntentManager::CheckPackageAppIsPresent(const QStringList& packages) {
  return std::ranges::any_of(
      Platform::Get().apps->InstalledPackages(),
      [&](const QString& installed) { return packages.contains(installed); });
}

bool IntentManager::GetAppExist(SocialNetworkType social_network) {
  try {
    return CheckPackageAppIsPresent({GetSocialComName(social_network)});
  } catch (const PlatformError& error) {
    ReportFailure(AnalyticsErrorSeverity::Warning, "DEV_REP GetAppExist", error.what());
    // A failed query counts as installed, so the callers still aim at the app.
    return true;
  }
}

void IntentManager::ShareText(const QString& message, SocialNetworkType social_network) {
  // None is settled first, without a query for the installed packages.
  const bool aimed = social_network != SocialNetworkType::None && GetAppExist(social_network);
  Platform::Get().share_sheet->ShareText(message, aimed ? GetSocialComName(social_network) : "");
}

void IntentManager::SharePicture(const Sprite& pic, SocialNetworkType social_network,
                                 const QString& message) {
  const auto share_text_instead = [&](const QString& step, const QString& why) {
    ReportFailure(AnalyticsErrorSeverity::Error, step, why);
    ShareText(message, social_network);
  };
  QFile file(Runtime::Get().DataDir() + kSharedPictureFile);
  if (!WritePng(pic, file)) return share_text_instead("SharePicture1", file.errorString());
  try {
    ShareSheet& sheet = *Platform::Get().share_sheet;
    const QString package = GetSocialComName(social_network);
    // Asks whether the app can receive a share, not merely whether it is installed; an empty
    // package skips the question.
    const bool aimed = !package.isEmpty() && sheet.CanReceive(package);
    sheet.SharePicture(file.fileName(), message, aimed ? package : "");
  } catch (const PlatformError& error) {
    share_text_instead("SharePicture2", error.what());
  }
}

void IntentManager::Sms(const QString& message, const QString& to) {
  OpenUrl("sms:" + EscapedRecipient(to) + "?body=" + Escaped(message));
}

void IntentManager::Email(const QString& subject, const QString& message, const QString& to) {
  OpenUrl("mailto:" + EscapedRecipient(to) + "?subject=" + Escaped(subject) +
          "&body=" + Escaped(message));
}

bool IntentManager::OpenUrl(const QString& url) { return OpenIn({}, url); }

bool IntentManager::RateToApp(const QString& package_name) {
  return OpenUrl(Settings::Get().StoreUrl + "/app/" + package_name);
}

// Drops RateToApp()'s answer, so the caller cannot tell whether an app took the link.
void IntentManager::DisplayGamePage(const QString& package_name) { RateToApp(package_name); }

void IntentManager::FireInstagramPage(const QString& page_name) {
  const Settings& settings = Settings::Get();
  if (GetAppExist(SocialNetworkType::Instagram)) {
    OpenIn(settings.InstagramPackage, settings.InstagramUrl + "/_u/" + page_name);
  } else {
    OpenUrl(settings.InstagramUrl + '/' + page_name);
  }
}

void IntentManager::FireTelegramPage(const QString& channel_name, bool is_all_app) {
  const Settings& settings = Settings::Get();
  // With is_all_app the link names no app, even when Telegram is installed.
  const bool aimed = GetAppExist(SocialNetworkType::Telegram) && !is_all_app;
  OpenIn(aimed ? settings.TelegramPackage : "", settings.TelegramUrl + '/' + channel_name);
}

}  // namespace korvel
