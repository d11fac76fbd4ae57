#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "engine/bundles/bundle.h"
#include "engine/scene/component.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/picture.h"
#include "modes/crossword/cloud_character_change.h"
#include "modes/crossword/crossy_records.h"
#include "modes/crossword/plus_character.h"

namespace korvel {

// Where the crossword home's season character stands, with the background that goes with it: the
// packaged default character, or a season's own, downloaded as a data bundle and kept between
// runs. The home menu holds one and tells it when it shows, hides and plays.
class CrossyCharacterStage : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Picture* backGroundMenu MEMBER BackGroundMenu REQUIRED)
  Q_PROPERTY(QQuickItem* posRuvik MEMBER PosRuvik REQUIRED)
  Q_PROPERTY(
      korvel::CloudCharacterChange* cloudChangeCharacter MEMBER CloudChangeCharacter REQUIRED)
  Q_PROPERTY(korvel::Particles* particleChangeCharacter MEMBER ParticleChangeCharacter REQUIRED)

 public:
  static constexpr char DefBundleName[] = "plus_vidazive";
  static constexpr int kBundleTimeOut = 20;  // Seconds.

  // Each time the home shows, with the reply's character, if it names one.
  void LoadBundle(const std::optional<SeasonBundleInfPlatformoModel>& info);
  // When the home hides: a character marked for its swap is taken down.
  void OnHomeHidden();
  // Set when the mode is entered through the cloud: the intro plays at the next chance.
  bool PlayIntro = false;

  void ReturnToIdle();   // The player came back from a level, or a claim was skipped.
  void PlayChestOpen();  // A chest is being opened.
  bool HasCharacter() const;

  // The home's play button takes no press while a new character is introduced under the cloud.
  std::function<void(bool /*accepts*/)> SetPlayButtonAccepts;

  // The bundle name of the character on screen; empty when none stands.
  const QString& CurBundleName() const { return cur_bundle_name_; }
  PlusCharacter* Character() const { return CharacterMeta; }
  // Set when a bundle arrived while a character stood: the swap waits for the home to hide.
  bool DeleteCharacter = false;

  Picture* BackGroundMenu = nullptr;
  QQuickItem* PosRuvik = nullptr;
  CloudCharacterChange* CloudChangeCharacter = nullptr;
  Particles* ParticleChangeCharacter = nullptr;

 private:
  struct LoadedBundle {
    QString name;
    std::shared_ptr<void> mount;  // Its files stay readable while this lives.
  };

  void OnCreate() override;
  void OnDisable() override;

  void OnBundleRecive(std::optional<Bundle> bundle, const QString& bundle_name, const QString& hash,
                      bool cache_exist);
  void PrepareCharacter(const QString& bundle_name, const CharacterDescription& description,
                        const std::function<QString(const QString&)>& picture_of,
                        const std::function<QString(const QString&)>& sound_of);
  void LoadDefCharacter();
  void IntroCharacterPlayAnimation();
  void PlayIntroAnimation();
  void DestroyAndUnloadCharacter();
  void OnDownloadOrLoadBundleFailed(const QString& bundle_name, bool cache_exist);

  QPointer<PlusCharacter> CharacterMeta;
  QString cur_bundle_name_;
  int load_count_ = 0;
  std::optional<LoadedBundle> LastLoadedBundle;
};

}  // namespace korvel
