#include "app/session.h"

#include <QQuickWindow>
#include <filesystem>

#include "app/settings_file.h"
#include "core/content/content.h"
#include "engine/scene/stage.h"
#include "platform/desktop/desktop_ad_network.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_apps.h"
#include "platform/desktop/desktop_billing.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_room_client.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/platform.h"
#include "standin/standin.h"

namespace korvel {
namespace {

constexpr QColor kMarginColor(0x0C, 0x1B, 0x40);
constexpr const char* kUnreachableOrigin = "http://127.0.0.1:1";

void UseDesktopServices(Platform& platform, const SessionOptions& options) {
  const Settings& settings = Settings::Get();
  platform.device = std::make_unique<DesktopDevice>(Runtime::Get().DataDir());
  platform.analytics = std::make_unique<DesktopAnalytics>();
  platform.apps = std::make_unique<DesktopApps>(options.open_link);
  platform.share_sheet = std::make_unique<DesktopShareSheet>("ShareSheet");
  platform.notifications = std::make_unique<DesktopNotifications>();
  platform.push = std::make_unique<DesktopPush>();
  platform.rooms = std::make_unique<DesktopRoomClient>();
  // An answer name that AnswerOf() does not know counts as kFilled here instead of stopping the
  // start.
  platform.ads = std::make_unique<DesktopAdNetwork>(
      DesktopAdNetwork::Options{.origin = settings.AdNetworkOrigin,
                                .key = settings.AdNetworkKey,
                                .answer = DesktopAdNetwork::AnswerOf(settings.AdNetworkAnswer)
                                              .value_or(DesktopAdNetwork::Answer::kFilled),
                                .sheet_template = "AdSheet"});
  const QString& data_dir = Runtime::Get().DataDir();
  // Billing gets an empty path in place of billing.db when there is no data folder or this process
  // does not hold it.
  const bool has_folder = !data_dir.isEmpty() && Runtime::Get().HoldsDataDir();
  platform.billing = std::make_unique<DesktopBilling>(
      "PaymentSheet", has_folder ? data_dir + "/billing.db" : QString(), settings.StoreSigningKey);
}

}  // namespace

QString InstallRoot() {
  // The link leads to the running executable whatever the working directory is:
  // /opt/game/bin/korvel gives /opt/game after two steps up. A failure to read it throws.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  return QString::fromStdString(program.parent_path().parent_path().string());
}

SessionOptions DefaultSessionOptions() {
  const QString root = InstallRoot();
  SessionOptions options{.runtime = {.app_version = KORVEL_VERSION,
                                     .content_dir = root + "/content",
                                     .ask_about_unusable_store = true}};
  // Settings that the file does not name keep their defaults. The file has to exist, since one
  // that cannot be read is a FatalError.
  OverlaySettingsFile(root + "/config/local.json", options.settings);
  return options;
}

// Several pairs differ in name, such as .camp_salt from MenuName and .crossy_password from
// MusicalName, so check both sides before renaming or moving a line.
standin::Options StandInOptionsFor(const Settings& settings, const QString& data_dir) {
  return {
      .data_dir = data_dir.toStdString(),
      .application_id = settings.ApplicationId.toStdString(),
      .hash_placeholder = settings.HashPlaceholder.toStdString(),
      .proof_salt = settings.LocalMessage.toStdString(),
      .backup_salt = settings.ShowLoading.toStdString(),
      .dc_label = settings.DcLabel.toStdString(),
      .crossy_name = settings.CrossyName.toStdString(),
      .camp_salt = settings.MenuName.toStdString(),
      .camp_label = settings.CampLabel.toStdString(),
      .crossy_password = settings.MusicalName.toStdString(),
      .cipher_salt = settings.SaltK.toStdString(),
      .cipher_iv = settings.VIK.toStdString(),
      .ad_network_key = settings.AdNetworkKey.toStdString(),
      .store_signing_key = settings.StoreSigningKey.toStdString(),
      .house_player_delay = std::chrono::seconds(settings.HousePlayerDelay),
      .match_deadline = std::chrono::seconds(settings.MatchDeadline),
  };
}

Session::Session(const SessionOptions& options) : runtime_(options.runtime) {
  CheckContent();
  // The assignment yields the runtime's own copy, so the origins are filled there and the caller's
  // options stay as they were.
  FillEmptyOrigins(Runtime::State<Settings>() = options.settings);
  UseDesktopServices(Platform::Get(), options);
  if (options.before_scene) options.before_scene(Platform::Get(), stand_in_.get());

  Stage& stage = Stage::Get();
  stage.Window().setTitle("Korvel");
  stage.Window().setColor(kMarginColor);
  for (const QString& uri : QString(KORVEL_UI_MODULES).split(',')) stage.AddTemplateModule(uri);
  stage.SetBackdrop("Backdrop");
  const std::optional<QString>& problem = runtime_.StoreProblem();
  if (problem && runtime_.StoreTroubleKind() == StoreTrouble::kInUse) {
    qWarning().noquote() << "Leaving, since" << *problem;
  } else if (problem) {
    qWarning().noquote() << "Asking what to do, since the game" << *problem;
  }
  // Either kind of trouble leads to DamagedSaveScene; the kind only changes the warning above.
  stage.LoadScene(problem ? "DamagedSaveScene" : "Scene");
}

Session::~Session() { Stage::Get().UnloadScene(); }

void Session::FillEmptyOrigins(Settings& settings) {
  // Started at the first empty origin and reused for the rest: with three empty origins,
  // StartStandIn() runs once and all three get the same address. With none empty it never runs.
  std::optional<QString> local;
  for (QString* origin : settings.Origins()) {
    if (!origin->isEmpty()) continue;
    if (!local) local = StartStandIn(settings);
    *origin = *local;
  }
}

QString Session::StartStandIn(const Settings& settings) {
  // Its file is in the folder, which another game may be using.
  if (!runtime_.HoldsDataDir()) return kUnreachableOrigin;
  try {
    stand_in_ = std::make_unique<standin::StandIn>(StandInOptionsFor(settings, runtime_.DataDir()));
    return QString::fromStdString(stand_in_->Origin());
  } catch (const std::runtime_error& error) {
    qWarning() << "Playing without servers:" << error.what();
    return kUnreachableOrigin;
  }
}

}  // namespace korvel
