import QtQuick
import Korvel.Crossword as Game

// A season character: its parts come from its description.
Game.PlusCharacter {}
