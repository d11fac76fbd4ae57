#pragma once

#include <QStringList>

#include "engine/widgets/sprite.h"

namespace korvel {

enum class SocialNetworkType { Telegram, Line, Instagram, None, Bazaar, GooglePlay, Myket };

// The game's one door to other apps. Each call returns at once; the player's return shows as a
// pause and a resume. Texts are passed unshaped.
class IntentManager {
 public:
  // The app's package id; empty where no particular app is meant.
  static QString GetSocialComName(SocialNetworkType social_network);
  // Whether any of them is installed. Throws PlatformError.
  static bool CheckPackageAppIsPresent(const QStringList& packages);
  // True also when the phone cannot tell.
  static bool GetAppExist(SocialNetworkType social_network);

  // To that network's app if it is there, otherwise to one that the player chooses.
  static void ShareText(const QString& message, SocialNetworkType social_network);
  // Shares the text alone when the picture cannot be shared.
  static void SharePicture(const Sprite& pic, SocialNetworkType social_network,
                           const QString& message);

  // An empty `to` leaves the recipient to the player.
  static void Sms(const QString& message, const QString& to);
  static void Email(const QString& subject, const QString& message, const QString& to);

  // Each of these answers whether an app took the link; only then does the player leave.
  static bool OpenUrl(const QString& url);
  // Both open the app's page in the store.
  static bool RateToApp(const QString& package_name);
  static void DisplayGamePage(const QString& package_name);
  static void FireInstagramPage(const QString& page_name);
  static void FireTelegramPage(const QString& channel_name, bool is_all_app);
};

}  // namespace korvel
