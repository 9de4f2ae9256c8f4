#pragma once
// Sounds of the characters' habits: props, creatures and small noises,
// synthesised at the voice rate (kRate), as float samples.
#include <vector>

#include "tools/resgen/src/Voice.h"

namespace resgen {

using Samples = std::vector<float>;

Samples Silence(double seconds);
// a, then b after a gap.
Samples Join(Samples a, const Samples& b, double gap = 0);
// b added into a from `at` seconds on, scaled by gain.
Samples MixIn(Samples a, const Samples& b, double at, double gain = 1);

Samples Hmm(const Voice& v, double seconds, double rise);  // a hummed "hm", rising or falling
Samples Riffle(double seconds);                             // cards riffled together
Samples Ring(int rings);                                    // a pocket phone's trill
Samples Slurp(double seconds);
Samples Ticks(int n, double every);                         // a watch
Samples Boing(double pitch, double seconds);                // something rubbery wobbling
Samples Bubbles(int n, double seconds);                     // gloops of jelly
Samples GumPop(double blow);                                // a bubble blown, then popped
Samples Raspberry(double seconds);
Samples Bass(const std::vector<double>& notes, double beat); // plucked bass notes, in Hz
Samples Snaps(int n, double every);                         // finger snaps
Samples Roar(double pitch, double seconds);
Samples Chirps(int n);                                      // a small bird
Samples Swish(int n, double every);                         // a mop on the floor
Samples Theremin(double from, double to, double seconds);
Samples Clicks(int n, double every);                        // knitting needles
Samples Wind(double seconds);

}  // namespace resgen
