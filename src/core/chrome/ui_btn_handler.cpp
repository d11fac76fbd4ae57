/*
 * Answers taps on the shared buttons. Shops are opened through the hub, sound switches go to
 * SoundManager, and the settings tray is kept here as one flag with a clip for each direction.
 */
#include "core/chrome/ui_btn_handler.h"

#include "core/game/hub_services.h"
#include "core/menus/menu_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"

namespace korvel {

void UiBtnHandler::ClickSound() { PlayEffect(SoundEnum::Click); }

QString UiBtnHandler::GetGiftTxt(int value) {
  return LanguageManager::GetText(Texts::UiBtn_CoinAdded) + ' ' + QString::number(value);
}

void UiBtnHandler::ShopBtn() {
  // Once the hub reports the level finished, the tap does nothing, not even a click sound.
  if (AskHub(Hub().level_finished)) return;
  AskHub(Hub().show_shop, /*gems=*/false);
  ClickSound();
}

void UiBtnHandler::OnlineShopBtn() {
  AskHub(Hub().show_shop, /*gems=*/true);
  ClickSound();
}

void UiBtnHandler::SettingBtn() {
  if (AskHub(Hub().level_finished)) return;
  SettingOn ? OffSetting() : OnSetting();
  ClickSound();
}

void UiBtnHandler::BackSettingBtn() {
  OffSetting();
  MenuManager::Instance->BackPress();
}

void UiBtnHandler::MusicSettingBtn() {
  SoundManager& sound = *SoundManager::Instance;
  sound.SetMute(PrefsEnum::Music, !sound.MusicCurrentMuteState());
}

void UiBtnHandler::SoundSettingBtn() {
  SoundManager& sound = *SoundManager::Instance;
  sound.SetMute(PrefsEnum::Sound, !sound.SoundCurrentMuteState());
}

void UiBtnHandler::OnSetting() {
  SettingOn = true;
  Setting->Play("SettingOn");
}

void UiBtnHandler::OffSetting() {
  // Plays the closing clip only if the tray was on, so TopBarHandler can call this at each page
  // change without replaying it.
  if (std::exchange(SettingOn, false)) Setting->Play("SettingOff");
}

}  // namespace korvel

#include "moc_ui_btn_handler.cpp"
