#pragma once

namespace korvel {

// Early versions of the game kept the whole profile in one place: first in a binary file, later as
// JSON under one key of the store. Both are left as they are.
class OldProfileHelper {
 public:
  // Makes the first one that can be read the current profile, and saves it in today's form. One
  // that cannot be read still marks an existing player, who gets a new profile of an old version.
  // False, with nothing changed, when there is none.
  static bool LoadProfile();
};

}  // namespace korvel
