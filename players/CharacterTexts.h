#pragma once
// The computer characters as the computer page presents them: a short
// biography and the games each one likes best.

// The biography of character 0..9; "" for any other number.
const char* CharacterBio(int character);
// "<name> especially likes to play ..."; "" for any other number.
const char* CharacterFavoriteGames(int character);

// The suffix a favourite's name carries in the character list.
constexpr const char* kFavoriteSuffix = " (favorite)";
// Copies name into out (size bytes) cut at " (favorite)" when present.
void StripFavorite(const char* name, char* out, int size);
