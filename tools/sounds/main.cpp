#include <exception>
#include <filesystem>
#include <iostream>

#include "effects.h"
#include "music.h"
#include "ogg_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: korvel-sounds FOLDER\nWrites the game's music and effects into FOLDER.\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto make : {korvel::MakeEffects, korvel::MakeMusic}) {
      for (const auto& [name, track] : make())
        korvel::WriteOggFile(folder / (name + ".ogg"), track);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
