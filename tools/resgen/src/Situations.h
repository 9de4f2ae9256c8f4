#pragma once
// The situations the computer characters have lines for: the number a game
// names, the key a line file uses for it, and where its group lies.
#include <string>
#include <vector>

namespace resgen {

struct Situation {
    int number;
    const char* key;   // the line files' name for it
    const char* when;  // what happened, for the people who write the lines
    bool homeOnly;     // said only by characters at home in space or the cabin
};

// Every situation that gets lines, generic ones first.
const std::vector<Situation>& SpokenSituations();
const Situation* FindSituation(const std::string& key);

// The offset of a situation's group from the sync base (-1: none) and the
// number of line slots it has before the next group begins.
int SituationOffset(int situation);
int SituationRoom(int situation);

// Whether character k has a home (space or the cabin), so says homeOnly lines.
bool CharacterHasHome(int k);

// Whether character k says the situation at all.
bool CharacterSays(int k, const Situation& s);

}  // namespace resgen
