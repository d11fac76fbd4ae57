#pragma once

#include <QVariantList>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "modes/steps/step_rules.h"

namespace korvel {

// The scoring legend at a step's start: which word lengths score how much.
class StepLegend : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* description MEMBER Description REQUIRED)
  // Each row: {"letters": tiles to draw, "points": its label, shaped}.
  Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

 public:
  void Show(int max_length, int base_length, const PointsTable& points);
  void Hide() { SetActive(false); }
  const QVariantList& Rows() const { return rows_; }

  Label* Description = nullptr;

 signals:
  void rowsChanged();

 private:
  QVariantList rows_;
};

// What the step board shows on the word board: the points bar of the daily challenge and the
// legend.
class StepBoardView : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::ProgressBar* pointBar MEMBER PointBar REQUIRED)
  Q_PROPERTY(korvel::Label* pointBarLabel MEMBER PointBarLabel REQUIRED)
  Q_PROPERTY(QQuickItem* dcSection MEMBER DCsection REQUIRED)
  Q_PROPERTY(korvel::StepLegend* startingHelp MEMBER StartingHelp REQUIRED)

 public:
  // "points/needed", never beyond what is needed.
  void ShowPoints(int points, int needed);

  ProgressBar* PointBar = nullptr;
  Label* PointBarLabel = nullptr;
  QQuickItem* DCsection = nullptr;
  StepLegend* StartingHelp = nullptr;
};

}  // namespace korvel
