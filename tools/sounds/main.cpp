/*
 * Renders sounds and writes each as an Ogg file below the folder given last on the command line.
 * Wrong arguments end with 2, an exception with 1 and its message on the error stream; files
 * written by then stay.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "effects.h"
#include "music.h"
#include "ogg_file.h"

int main(int argc, char** argv) {
  const bool bundles = argc == 3 && std::string(argv[1]) == "--bundles";
  if (argc != 2 && !bundles) {
    std::cerr << "Usage: korvel-sounds FOLDER\nWrites the game's music and effects into FOLDER.\n"
                 "       korvel-sounds --bundles FOLDER\nWrites the season characters' clips into "
                 "the folders of their bundles below FOLDER.\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[argc - 1];
    if (bundles) {
      for (const auto& [name, track] : korvel::MakeSeasonCharacterSounds()) {
        // The name holds a folder too, as in bundle/clip, and that folder may not exist yet.
        std::filesystem::create_directories((folder / name).parent_path());
        korvel::WriteOggFile(folder / (name + ".ogg"), track);
      }
      return 0;
    }
    std::filesystem::create_directories(folder);
    // One batch is written and freed before the next is made.
    for (const auto make : {korvel::MakeEffects, korvel::MakeMusic}) {
      for (const auto& [name, track] : make())
        korvel::WriteOggFile(folder / (name + ".ogg"), track);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
