/*
 * Carries out the presses of buttons that several screens share, mostly by passing them to the
 * objects that Linker holds or to a menu's static show method. The one state kept here is whether
 * the settings are open, and OnSetting and OffSetting change it together with the clip they play.
 */
#include "shell/chrome/ui_btn_handler.h"

#include "board/curtain/cloud_handler.h"
#include "board/level/level_manager.h"
#include "engine/core/runtime.h"
#include "rewards/shop/shop_menu.h"
#include "shell/account/profile_menu.h"
#include "shell/backup/backup_handler.h"
#include "shell/dialog/exit_menu.h"
#include "shell/dialog/message_menu.h"
#include "shell/menus/menu_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/linker.h"
#include "shell/text/fa.h"

namespace korvel {
namespace {

constexpr int kIdentityPromptFontSize = 35;

}  // namespace

void UiBtnHandler::ClickSound() { PlayEffect(SoundEnum::Click); }

QString UiBtnHandler::GetGiftTxt(int value) {
  return LanguageManager::GetText(Texts::UiBtn_CoinAdded) + QString::number(value);
}

void UiBtnHandler::Play() {
  // Set before the curtain starts to close, so that whatever CloseCloud sets off can already tell
  // which mode to enter. PlayKorvelPlus does the same with PlusEnter.
  Linker::Link->CloudHandel->MapEnter = true;
  Linker::Link->CloudHandel->CloseCloud();
}

void UiBtnHandler::PlayKorvelPlus() {
  Linker::Link->CloudHandel->PlusEnter = true;
  Linker::Link->CloudHandel->CloseCloud();
}

void UiBtnHandler::QuiteGame() {
  const auto quit_on_ok = [](bool ok) {
    if (ok) Runtime::Get().Quit();
  };
  ExitMenu::InitAndShowMenu(quit_on_ok, {}, /*close_on_ok=*/true);
  // Sent as soon as the exit menu is asked for, without waiting for the answer, so a player who
  // cancels has sent a backup too.
  BackupHandler::SendBackup();
}

void UiBtnHandler::ShowSubmitIdentityPromt() {
  const auto ask_for_email_on_ok = [](bool ok) {
    if (!ok) return;
    // The prompt is itself the dialog box, so it is forced shut before the profile menu opens.
    // ShowOnlyEmail comes last because it changes the menu that has just been set up.
    Linker::Link->DialogBox->CloseMenu({}, /*force_close=*/true);
    ProfileMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
    ProfileMenu::Instance->ShowOnlyEmail();
  };
  ShowDialog({
      .message = Fa::FaConvertWithLine(
          "جهت حفظ و بازیابی اطلاعات خود در>بازی لطفا ایمیل خود را ثبت نمایید."),
      .type = DialogBoxTypeEnum::Confirm,
      .callback = ask_for_email_on_ok,
      .confirm_btn_label = "ثبت ایمیل-بعدا",
      .font_size = kIdentityPromptFontSize,
  });
}

void UiBtnHandler::ShopBtn() {
  // After a finished level the press does nothing, not even a click. SettingBtn keeps the same
  // rule, OnlineShopBtn does not.
  if (Board().LevelFinished) return;
  ShopMenu::ShowShopMenu(/*is_gem_shop=*/false);
  ClickSound();
}

void UiBtnHandler::OnlineShopBtn() {
  ShopMenu::ShowShopMenu(/*is_gem_shop=*/true);
  ClickSound();
}

void UiBtnHandler::SettingBtn() {
  if (Board().LevelFinished) return;
  SettingOn ? OffSetting() : OnSetting();
  ClickSound();
}

void UiBtnHandler::BackSettingBtn() {
  // Closes the settings first, without a clip if they are closed already; the back press follows
  // in either case.
  OffSetting();
  MenuManager::Instance->BackPress();
}

void UiBtnHandler::MusicSettingBtn() {
  SoundManager& sound = *Linker::Link->Sound;
  sound.SetMute(PrefsEnum::Music, !sound.MusicCurrentMuteState());
}

void UiBtnHandler::SoundSettingBtn() {
  SoundManager& sound = *Linker::Link->Sound;
  sound.SetMute(PrefsEnum::Sound, !sound.SoundCurrentMuteState());
}

void UiBtnHandler::MakeSureExitDuringGame() { Linker::Link->InGameAnimCtrl->abandon->popUp(); }

void UiBtnHandler::OnSetting() {
  SettingOn = true;
  Setting->Play("SettingOn");
}

void UiBtnHandler::OffSetting() {
  // The exchange clears the flag and tells whether it was set, so a second call in a row plays
  // nothing.
  if (std::exchange(SettingOn, false)) Setting->Play("SettingOff");
}

}  // namespace korvel

#include "moc_ui_btn_handler.cpp"
