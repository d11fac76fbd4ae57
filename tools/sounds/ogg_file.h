#pragma once

#include <filesystem>

#include "track.h"

namespace korvel {

// The same track always gives the same bytes. Throws when the file cannot be written.
void WriteOggFile(const std::filesystem::path& path, const Track& track);

}  // namespace korvel
