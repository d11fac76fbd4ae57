/*
 * Shows one share at a time as an item built from a template and put into the scene. The item
 * calls back into this object to copy the text or to close. Closing removes it and has round_trip_
 * report a pause and a resume, while a real pause just removes it, as the clock reports that one
 * itself.
 */
#include "platform/desktop/desktop_share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"
#include "platform/platform.h"

namespace korvel {

DesktopShareSheet::DesktopShareSheet(QString template_name)
    : template_name_(std::move(template_name)) {
  Runtime::Get().Clock().OnPause.Add(this, [this](bool paused) {
    if (paused) RemoveView();
  });
}

void DesktopShareSheet::ShareText(const QString& text, const QString& package) {
  Open({text, {}, package});
}

bool DesktopShareSheet::CanReceive(const QString& package) const {
  return Platform::Get().apps->InstalledPackages().contains(package);
}

void DesktopShareSheet::SharePicture(const QString& file, const QString& text,
                                     const QString& package) {
  Open({text, file, package});
}

void DesktopShareSheet::Open(const Share& share) {
  // A second share replaces the sheet of the first, but both stay in shares.
  RemoveView();
  shares.push_back(share);
  Stage& stage = Stage::Get();
  view_ = Instantiate(stage.Template(template_name_), stage.Scene(),
                      {{"sheet", QVariant::fromValue<QObject*>(this)},
                       {"text", share.text},
                       {"picture", QUrl::fromLocalFile(share.picture_file)}});
  // Qt keeps one entry per filter object, so installing it again for each share does not double
  // the key handling.
  stage.Window().installEventFilter(this);
}

void DesktopShareSheet::CopyShareText() {
  // The newest share is the one on show. back() needs an entry, which Open adds before it builds
  // the sheet.
  QGuiApplication::clipboard()->setText(shares.back().text);
  emit copied();
}

void DesktopShareSheet::CloseShareSheet() {
  RemoveView();
  round_trip_.Report();
}

void DesktopShareSheet::RemoveView() {
  if (view_) Destroy(std::exchange(view_, nullptr));
}

// No key reaches the game under the sheet.
bool DesktopShareSheet::eventFilter(QObject*, QEvent* event) {
  // The filter stays installed after the sheet closes, so without a view it must let everything
  // through.
  if (!view_ || event->type() != QEvent::KeyPress) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  if (press->key() == Qt::Key_Escape) CloseShareSheet();
  return true;
}

}  // namespace korvel
