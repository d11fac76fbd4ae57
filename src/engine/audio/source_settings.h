/*
 * Plain values that are copied from a source to its voices.
 */
#pragma once

namespace korvel {

struct SourceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
};

}  // namespace korvel
