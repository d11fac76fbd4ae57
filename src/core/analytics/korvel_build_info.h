#pragma once

#include <QString>

namespace korvel {

class KorvelBuildInfo {
 public:
  // The app store that this build is made for.
  static constexpr char kStoreId[] = "7";

  // The tag that ends many event ids: store and version, as in "7_6.0".
  static QString GetBuildInfo();
};

}  // namespace korvel
