/*
 * Writes two partners' names on two lines for each side, with one font for both sides. A first
 * pass measures the lines in the normal font, and a single line as wide as its box switches both
 * sides to the narrow one; the second pass then sets the text. Null names count as empty.
 */
#include "table/PartnerNames.h"

#include <string>

#include "scene/kelText.h"

void ShowPartnerNames(kelText* const texts[2], const char* const names[2][2], int font, int narrowFont) {
    auto name = [&](int side, int k) { return names[side][k] ? names[side][k] : ""; };
    int chosen = font;
    for (int side = 0; side < 2; ++side)
        if (kelText* t = texts[side]) {
            t->SetFont(font);
            for (const std::string& line : {std::string(name(side, 0)) + " &", std::string(name(side, 1))}) {
                t->SetText(line.c_str());
                if (t->GetLineWidth() >= t->GetBoxWidth())
                    chosen = narrowFont;
            }
        }
    for (int side = 0; side < 2; ++side)
        if (kelText* t = texts[side]) {
            t->SetNameToFit("", name(side, 0), " &", chosen, chosen);
            // Copied because fitting the second name overwrites the same text object.
            std::string first = t->GetText();
            t->SetNameToFit(name(side, 1), chosen, chosen);
            t->SetText((first + "\n" + t->GetText()).c_str());
        }
}
