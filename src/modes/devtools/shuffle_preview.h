#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include <QVariantList>

#include "core/menus/menu.h"

namespace korvel {

// Where the wheel puts each of `count` letters, from the centre of the plate, with y up: the k-th
// (from 1) at k times 360 / count whole degrees, clockwise from the top.
std::vector<QPointF> ShufflePreviewPlaces(int count);

// The letters of a design's first order, laid out as the wheel lays them, for checking that the
// order gives nothing away.
class ShuffleSceneManager : public SimpleMenu<ShuffleSceneManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString firstShuffle READ FirstShuffleText NOTIFY lettersChanged)
  // Each letter: {"letter", "x", "y"}, in canvas units from the centre of the plate, y down.
  Q_PROPERTY(QVariantList letters MEMBER AllMainCharsObj NOTIFY lettersChanged)

 public:
  // Lays out `first_shuffle`; nothing for an empty one.
  void CreateMainChars(const QString& first_shuffle);
  const QString& FirstShuffleText() const { return FirstShuffle; }

  QString FirstShuffle;
  QVariantList AllMainCharsObj;

 signals:
  void lettersChanged();
};

}  // namespace korvel
