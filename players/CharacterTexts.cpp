#include "players/CharacterTexts.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kBios[10] = {
    // Bart
    "Bart keeps a pecan farm down the river and a gentleman's manners at the table. He picked up his "
    "games on the paddle steamers of his youth, where a smile cost nothing and a slow player lost his "
    "shirt. He will pour you lemonade, then take every trick you leave him.",
    // Elayne
    "Elayne runs the accounts of an advertising agency on Madison Avenue, where every day is a pitch and "
    "every pitch is a fight. At night she kicks off her heels and plays the old card games her father "
    "taught her, with the same cool nerve she brings to the boardroom.",
    // Gax
    "Gax can look like anybody, and usually does. His starship broke down in a swamp some years ago and "
    "the parts cost more than he ever expected. Every pot he wins goes into a jar marked HOME, and he "
    "plays like a creature who misses his two suns very much.",
    // Diruri
    "Name: Diruri. Born: the first snowy morning of a leap year. Likes: kittens, bright socks, winning, "
    "pancakes with far too much syrup. Dislikes: bedtime, broccoli, people who peek at her cards. "
    "Ambition: to beat everybody at everything, twice.",
    // Jasper
    "Jasper grew up in Kingston with a bass guitar taller than he was. Years of touring with jazz bands "
    "meant long nights in vans and hotel lobbies, and a deck of cards was always in his pocket. By the "
    "time the band split up he was the best player on three continents.",
    // Maurice
    "Maurice trapped beaver in the northern woods in 1837, until a bright light lifted him out of his "
    "canoe. Whatever happened up there, he came back with a beaver puppet named Pierre who whispers "
    "advice in his ear. Pierre is right more often than you would like.",
    // Ethel
    "Ethel has raised five children, eleven grandchildren and a prize-winning hog on her farm in "
    "Nebraska. On Sunday afternoons the family gathers for cards, and on Sunday evenings they go home "
    "poorer. She knits while she plays and never drops a stitch or a trick.",
    // Marvin
    "Marvin is a tyrannosaur with a big heart, a bigger appetite and the smallest arms in the valley. "
    "Holding a hand of cards is hard work for him, and he is a little touchy about it, so please don't "
    "stare. He is friendly, eager and surprisingly good at counting.",
    // Robin
    "Robin spent fifteen years shouting on a trading floor before trading it all for a ranger's hat and "
    "a fire tower in the pines. The quiet suits her, but her head for odds never left. Deal her in and "
    "you will find she still remembers every card that has been played.",
    // Roswell
    "Roswell came down hard in the New Mexico desert in 1947 and walked away from the wreck. He spent "
    "the next decades mopping floors at a certain air base nobody talks about. Now retired, he fills "
    "his days with card games and the occasional blinking light in the sky.",
};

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
    out[0] = 0;
    if (!name)
        return;
    const char* cut = std::strstr(name, kFavoriteSuffix);
    size_t n = cut ? static_cast<size_t>(cut - name) : std::strlen(name);
    if (n > static_cast<size_t>(size - 1))
        n = static_cast<size_t>(size - 1);
    std::memcpy(out, name, n);
    out[n] = 0;
}
