/*
 * Fills the inverse colour table by trying the palette entries for each of its 32768 cells.
 */
#include "platform/Blend.h"

uint8_t InverseColourTable[kInverseTableSize];

void BuildInverseColourTable(const uint8_t palette[256][3]) {
    for (int r = 0; r < 32; ++r) {
        for (int g = 0; g < 32; ++g) {
            for (int b = 0; b < 32; ++b) {
                // A cell stands for the lowest colour it covers, so index 31 means 248, not 255.
                const int cr = r * 8, cg = g * 8, cb = b * 8;
                int best = 0;
                // -1 means no entry has qualified yet, which lets the first one in range win
                // whatever its distance.
                int bestDistance = -1;
                for (int i = 0; i < 256; ++i) {
                    const int dr = palette[i][0] - cr;
                    const int dg = palette[i][1] - cg;
                    const int db = palette[i][2] - cb;
                    if (dr > 100 || dr < -100 || dg > 100 || dg < -100 || db > 100 || db < -100)
                        continue;
                    const int distance = dr * dr + dg * dg + db * db;
                    if (bestDistance < 0 || distance < bestDistance) {
                        best = i;
                        bestDistance = distance;
                        // Nothing can beat an exact match, so stopping here still keeps the first
                        // of equals.
                        if (distance == 0)
                            break;
                    }
                }
                InverseColourTable[r * 1024 + g * 32 + b] = static_cast<uint8_t>(best);
            }
        }
    }
}
