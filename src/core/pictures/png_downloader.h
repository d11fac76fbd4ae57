#pragma once

#include <QString>
#include <functional>

#include "engine/scene/routine.h"
#include "engine/widgets/sprite.h"

namespace korvel {

// Fetches the pictures that servers name, and keeps them: the latest ones in memory for the whole
// run, and all of them as files, in a folder of the data folder for each caller.
class PNGDownloader {
 public:
  static constexpr int MaxMemoryCache = 100;

  // For the caller to start on its own object, whose hiding abandons the download. The sprite is
  // null when there is no picture to be had.
  static Routine DownloadPNG(QString url, QString folder_name, int timeout_seconds,
                             std::function<void(const Sprite&)> on_complete);

  static void ClearOldDiskCache(const QString& folder_name, int older_than_days);

  // The same in every run.
  static QString GetFileName(const QString& url);
};

}  // namespace korvel
