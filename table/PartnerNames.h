#pragma once
// The partnerships' names on a score panel: each side's text holds two
// lines, "FIRST &" over "SECOND".
class kelText;

// Both sides in font when every line fits its text's box in it, else both
// in narrowFont; a name too wide for that as well ends in "..." (the "&"
// stays). names[side] are the side's first and second names.
void ShowPartnerNames(kelText* const texts[2], const char* const names[2][2], int font, int narrowFont);
