/*
 * Declares a component that QML buttons and C++ callers share, with the settings panel's clip
 * player and open flag as its only data.
 */
#pragma once

#include "engine/animation/clip_player.h"

namespace korvel {

// The handlers of the buttons that several screens share.
class UiBtnHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* setting MEMBER Setting REQUIRED)

 public:
  static void ClickSound();
  static QString GetGiftTxt(int value);

  void Play();
  void PlayKorvelPlus();
  void QuiteGame();
  void ShowSubmitIdentityPromt();

  Q_INVOKABLE void ShopBtn();
  Q_INVOKABLE void OnlineShopBtn();
  Q_INVOKABLE void SettingBtn();
  Q_INVOKABLE void BackSettingBtn();
  Q_INVOKABLE void MusicSettingBtn();
  Q_INVOKABLE void SoundSettingBtn();
  Q_INVOKABLE void MakeSureExitDuringGame();

  void OnSetting();
  void OffSetting();

  // QML must supply it when it creates the component; OnSetting and OffSetting play their clips on
  // it.
  ClipPlayer* Setting = nullptr;
  bool SettingOn = false;
};

}  // namespace korvel
