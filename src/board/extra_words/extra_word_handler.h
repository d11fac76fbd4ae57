#pragma once

#include "core/content/game_info_database.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// Real words that are no answer of a main level go into the jar, and a full jar pays coins.
class ExtraWordHandler : public Unique<ExtraWordHandler> {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsExtraWordActive() const;
  // The words that the jar takes in the selected level: none before the jar comes.
  std::vector<QString> ExtraWords() const;
  // What the jar needs now and what it then pays. A saved step that the content lacks counts as
  // the nearest one.
  const ExtraWordLevelStruct& CurrentStep() const;
  bool LevelFinished() const;  // The jar is full.
  bool IsDuplicate(const QString& word) const;

  // Raises OnExWordFound when the word just formed on the board is an extra word.
  void CheckExtraWord();
  // Pays a full jar, leaving the counter to the coins' flight. Words beyond it carry over.
  void OnClaim();

  // A new word is already counted when other handlers hear of it.
  Event<bool /*is_duplicate*/> OnExWordFound;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnExWordFoundIns(bool is_duplicate);
  void ExtraWordAdd(const QString& word);
};

}  // namespace korvel
