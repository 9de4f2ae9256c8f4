/*
 * Keeps the texts of the ten computer characters in two parallel tables and hands them out by
 * character number, and also cuts the favourite suffix off a list name. Numbers outside 0 to 9
 * give an empty string, so a failed character lookup can be passed straight in. The returned
 * pointers lead to string constants: they stay valid for the whole run and must not be freed.
 */
#include "players/CharacterTexts.h"

#include <cstdio>
#include <cstring>

namespace {

// The position in the table is the character number, so the order must match kFavoriteGames.
// Adjacent literals join into one text up to the comma; dropping the comma between two characters
// would merge them, shift the later ones down and leave the last entry null.
const char* const kBios[10] = {
    // Bart
    "Bart keeps a pecan farm down the river and a gentleman's manners at the table. He learned his games "
    "on the paddle steamers of his youth. He will pour you lemonade, then take every trick you leave him.",
    // Elayne
    "Elayne runs the accounts of an advertising agency on Madison Avenue, where every day is a fight. At "
    "night she kicks off her heels and plays the old card games her father taught her.",
    // Gax
    "Gax can look like anybody, and usually does. His starship broke down in a swamp, and the parts cost "
    "a fortune. Every pot he wins goes into a jar marked HOME, under his two suns.",
    // Diruri
    "Name: Diruri. Born: the first snowy morning of a leap year. Likes: kittens, bright socks, pancakes, "
    "winning. Dislikes: bedtime, broccoli, peeking. Ambition: to beat everybody, twice.",
    // Jasper
    "Jasper grew up in Kingston with a bass guitar taller than he was. Years of touring with jazz bands "
    "meant long nights in vans, and a deck of cards was always in his pocket.",
    // Maurice
    "Maurice trapped beaver in the northern woods in 1837, until a bright light lifted him out of his "
    "canoe. He came back with a beaver puppet named Pierre, who whispers advice in his ear.",
    // Ethel
    "Ethel raised five children and a prize hog on her farm in Nebraska. On Sundays the family gathers "
    "for cards, and by evening they all go home poorer. She never drops a stitch or a trick.",
    // Marvin
    "Marvin is a tyrannosaur with a big heart, a bigger appetite and the smallest arms in the valley. "
    "Holding cards is hard work for him, and he is touchy about it, so please don't stare.",
    // Robin
    "Robin spent fifteen years shouting on a trading floor, then swapped it for a ranger's hat and a fire "
    "tower in the pines. The quiet suits her, and she still remembers every card played.",
    // Roswell
    "Roswell came down hard in the New Mexico desert in 1947 and walked away from the wreck. He mopped "
    "floors at an air base nobody talks about, and now spends his retirement playing cards.",
};

// Same order as kBios; moving an entry in one table alone would give a character someone else's
// games.
const char* const kFavoriteGames[10] = {
    "Bart especially likes to play Poker, Cribbage, Euchre, and Pinochle.",
    "Elayne especially likes to play Poker, Spades, and Euchre.",
    "Gax especially likes to play Cribbage, Euchre, Spades, and Go Fish.",
    "Diruri especially likes to play Old Maid, Crazy Eights, War, and Go Fish.",
    "Jasper especially likes to play Bridge, Crazy Eights, Gin, and Pinochle.",
    "Maurice especially likes to play Cribbage, Spades, Old Maid, and Pinochle.",
    "Ethel especially likes to play Bridge, Hearts, and Gin.",
    "Marvin especially likes to play Crazy Eights, Old Maid, War, and Go Fish.",
    "Robin especially likes to play Bridge, Hearts, Cribbage, and Pinochle.",
    "Roswell especially likes to play Hearts, Crazy Eights, Poker, and Gin.",
};

}  // namespace

const char* CharacterBio(int character) { return character >= 0 && character < 10 ? kBios[character] : ""; }

const char* CharacterFavoriteGames(int character) {
    return character >= 0 && character < 10 ? kFavoriteGames[character] : "";
}

void StripFavorite(const char* name, char* out, int size) {
    if (!out || size <= 0)
        return;
    // Ended before name is looked at, so a null name yields an empty string.
    out[0] = 0;
    if (!name)
        return;
    const char* cut = std::strstr(name, kFavoriteSuffix);
    // For "Bart (favorite)" the suffix starts at offset 4, so 4 characters are copied; without a
    // suffix the whole name is.
    size_t n = cut ? static_cast<size_t>(cut - name) : std::strlen(name);
    // Keeps one byte for the terminator: with size 4, "Bart" becomes "Bar".
    if (n > static_cast<size_t>(size - 1))
        n = static_cast<size_t>(size - 1);
    std::memcpy(out, name, n);
    out[n] = 0;
}
