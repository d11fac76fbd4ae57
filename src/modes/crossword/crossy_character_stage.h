#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "modes/crossword/crossy_records.h"

namespace korvel {

// Where the crossword home's season character stands, with the background that goes with it: the
// packaged default character, or a season's own, downloaded as a data bundle and kept between
// runs. The home menu holds one and tells it when it shows, hides and plays.
class CrossyCharacterStage : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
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
};

}  // namespace korvel
