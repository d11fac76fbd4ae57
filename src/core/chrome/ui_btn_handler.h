/*
 * Declares the shared tap handlers, which the scene's buttons invoke by name, and the settings
 * tray that they toggle.
 */
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/unique.h"

namespace korvel {

// The handlers of the buttons that several screens share.
class UiBtnHandler : public Unique<UiBtnHandler> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ClipPlayer* setting MEMBER Setting REQUIRED)

 public:
  static void ClickSound();
  static QString GetGiftTxt(int value);

  Q_INVOKABLE void ShopBtn();
  Q_INVOKABLE void OnlineShopBtn();
  Q_INVOKABLE void SettingBtn();
  Q_INVOKABLE void BackSettingBtn();
  Q_INVOKABLE void MusicSettingBtn();
  Q_INVOKABLE void SoundSettingBtn();

  void OnSetting();
  void OffSetting();

  ClipPlayer* Setting = nullptr;
  // Changes before the clip plays, so it tells where the tray is heading, not what is already on
  // screen.
  bool SettingOn = false;
};

}  // namespace korvel
