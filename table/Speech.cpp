/*
 * Answers questions about speech from constant tables and keeps no state between calls. A
 * situation becomes an offset, and with a character's sync base a group number; group and line
 * index then lead to a used-line flag or a gesture letter, and the letter with a face view to the
 * pictures. Input outside the tables gets a "none" answer (-1, 0, false or kNobody), so callers
 * must test for it before using a result.
 */
#include "table/Speech.h"

#include <cstring>

namespace speech {

namespace {

// Offsets of the situations' groups from the sync base: generic situations
// 0..99, then game-specific situations 100..265 (-1: no lines).
const int32_t kGroupOffsets[266] = {
    0, 20, 40, 50, 60, 65, 80, 95, 105, 115,   // 0
    120, 135, 150, 165, 175, 180, 185, 200, 210, 215,   // 10
    220, 230, 240, 245, 250, 260, 270, 275, 280, 290,   // 20
    300, 305, 310, 315, 320, 325, 330, 340, 350, 353,   // 30
    355, 357, 359, 361, 363, 365, 367, 369, 372, 0,   // 40
    400, 405, 410, 420, 430, 435, 440, 445, 450, 452,   // 50
    454, 456, 458, 463, 468, 473, 478, 480, 485, 490,   // 60
    495, 497, 499, 501, 504, 507, 510, 513, 518, 523,   // 70
    526, 528, 530, 532, 534, 536, 539, 542, 544, 546,   // 80
    549, 552, 556, 560, 564, 568, 572, 576, 581, 586,   // 90
    400, 401, 402, 403, 404, 405, 406, 407, 408, 409,   // 100
    410, 411, 412, 413, 414, 415, 416, 417, 418, 423,   // 110
    428, 430, 432, 433, 435, 437, 439, 441, 443, 445,   // 120
    448, 451, 452, 453, 458, 463, 464, 465, 466, 467,   // 130
    468, 469, 470, 471, 472, 473, 474, 476, 479, 482,   // 140
    487, 492, 496, 497, 499, 501, 505, 509, 513, 517,   // 150
    519, 521, 522, 523, 524, 528, 532, 534, 536, 537,   // 160
    539, 543, 547, 549, 551, 553, 555, 556, 557, 562,   // 170
    564, 568, 572, 576, 580, 581, 582, 583, -1, 584,   // 180
    585, 586, 587, 588, 589, 590, 591, 592, 593, 594,   // 190
    595, 596, 597, 598, 599, 600, 601, 602, 607, 612,   // 200
    615, 618, 620, 622, 627, 632, 636, 640, 642, 644,   // 210
    647, 650, 653, 656, 661, 666, 671, 676, 678, 680,   // 220
    682, 687, 692, 694, 699, 704, 706, 708, 710, 711,   // 230
    712, 715, 718, 721, 724, 726, 728, 730, 732, 733,   // 240
    100734, 100747, 100756, 100758, 100762, 100766, 100768, 100769, 100771, 100773,   // 250
    100777, 100781, 100783, 100785, 100787, 100789,   // 260
};
// The rows join into one string indexed by line number minus 10000; the number beside a row is the
// line of its first letter.
const char kGesturesFirst[529] =
    "aeegmeeaeggmgaeeagaeamgemmaaeeegmegaeagggmaegmeaeggemaegamge"   // 10000
    "aemggmeeeaggggeaamgggemmmaaeeggeeaggaemagemaggamegaemaegaeme"   // 10060
    "agmameeeegegggagemgagegemaggaggaeaeemmeegaegggmmeeaeamagameg"   // 10120
    "magemgeeemeeeaaggegaagmmeemgamgemaegaemgggmmaeaemeggmeeegaag"   // 10180
    "ggmeeeggeggmmemeeaggaemmeeageg..........aammeeamemgmmeeeagma"   // 10240
    "..........gaeeggmegagmemagmeaggegmeeagmmgmeegeagaggmeemgggge"   // 10300
    "gggmggggmgggggg...........eeeameaemmeaegmmaeee..........eega"   // 10360
    "mmmgaeemgeemeg....................mgemagemmegagmeeaeemegeeeg"   // 10420
    "gmeegmegmeggmaeeagmegmemeegm....egmemgmegegememg"   // 10480
    ;
const char kGesturesSecond[896] =
    "ammegeaegemagaemameeggmaggmeegmmeegmgegeameaggmeeggeaeaeeeeg"   // 10400
    "emegmaegeggeemaeameaaemmggeme..............gaemageeeg......."   // 10460
    "........geamegeemg........gemg................megmegm...eg.."   // 10520
    ".gg...agemageemggeemmggeemgeamggemmgggemegemmggemggeem......"   // 10580
    "............gaemagggemggemaggemgggemaggeagggemagmegmgmmeggme"   // 10640
    "..gmg............ggemmagemeagemmggmgemggammggemggemgemggmgem"   // 10700
    "ggmgemgemgmmgemggeamggemaageamggemeggemmggemgggemgggemegmega"   // 10760
    "egame.....................gmeaaemgamegemageamggemagmegamegam"   // 10820
    "gmaemggaemgeemga................gagemgagggmemgmegmeemgaeeeam"   // 10880
    "ememe....................eeaegemeam..........gmemememe......"   // 10940
    "....emeammeememgameaeamgeeaegmeeegggemegaemgmememme........."   // 11000
    ".........emaegem................ggggggggggggggggggggggemeage"   // 11060
    "emagmemeemememeemageeamgaemgemgaeeeeegmeemmememeemaegegmgaee"   // 11120
    "eameegaaemememeemmgeemagem..............g.ggegmegm.........."   // 11180
    "......mggaegeameaemggggggggggggemaeamgmaeagemgmaeagmega"   // 11240
    ;

constexpr int kFirstTableLine = 10000;
constexpr int kSecondTableLine = 10400;

// The row is the character, the entries its friends. The relation is one-way: 0 lists 6, but 6
// lists 4.
const int kFriends[10][2] = {{6, kNobody}, {9, 2}, {kNobody, kNobody}, {0, 7}, {kNobody, kNobody},
                             {8, kNobody}, {4, kNobody}, {1, kNobody}, {5, kNobody}, {3, kNobody}};
const int kRivals[10][2] = {{1, kNobody}, {kNobody, kNobody}, {4, 7}, {5, 8}, {2, kNobody},
                            {9, kNobody}, {0, kNobody}, {3, kNobody}, {kNobody, kNobody}, {6, kNobody}};
const uint8_t kHomes[10] = {2, 1, 1, 2, 2, 2, 0, 0, 2, 1};

bool IsCharacter(int c) { return c >= 0 && c < 10; }

}  // namespace

int GroupOffset(int situation) {
    if (situation < 0 || situation > 265)
        return -1;
    // Zero is a real offset (situation 0), so callers must test for a negative value; situation
    // 188 is an entry of -1 inside the range.
    return kGroupOffsets[situation];
}

int GroupOf(int syncBase, int situation) {
    int offset = GroupOffset(situation);
    // A base so large (or negative) that the group is no resource number has no lines.
    int64_t group = static_cast<int64_t>(syncBase) + offset;
    // The offset is tested by itself because adding -1 to a base would look like a valid group:
    // 10000 would give 9999. With base 10000, situation 250 gives 110734.
    return offset < 0 || group < 0 || group > INT32_MAX ? -1 : static_cast<int>(group);
}

// The chance p runs in two straight pieces: 0 at importance 0, the talk level's share t at 0.5,
// and 1 at importance 1. At level 8, t is 0.5, so importance 0.25 gives 0.25 and 0.75 gives 0.75.
bool MaySpeak(int talkLevel, double importance, int r) {
    double t = talkLevel / 16.0;
    double p;
    if (importance > 0.5)
        p = t + (1.0 - t) * (importance - 0.5) / 0.5;
    else
        p = t - t * (0.5 - importance) / 0.5;
    // Equality counts: p = 0.5 lets draws 0 to 128 speak, and a draw of 0 passes even when p is 0.
    return p * 256.0 >= r;
}

int SpeakLimit(int talkLevel, double importance) {
    int limit = -1;
    // Tries every draw through MaySpeak itself, so the limit can't drift from the rule. Passing
    // depends on r being small enough, so all draws up to the last one that passes do too; level 8
    // with importance 0.5 gives 128.
    for (int r = 0; r < 256; ++r)
        if (MaySpeak(talkLevel, importance, r))
            limit = r;
    return limit;
}

int UsedLineOffset(int group, int index, int syncBase) {
    int64_t offset = static_cast<int64_t>(group) + index - syncBase;
    // Brings the groups with offsets from 100734 up back beside the others: base 10000, group
    // 110734 and index 3 give 100737, then flag 737. An offset of exactly 2000 isn't reduced and
    // ends as -1.
    if (offset > kUsedLineFlags)
        offset -= 100000;
    return offset >= 0 && offset < kUsedLineFlags ? static_cast<int>(offset) : -1;
}

// The second range starts at kGestureSyncBase plus 100734, the offset of situation 250. The test
// looks at the group, not at the single line.
bool HasGestures(int group) { return (group >= 10000 && group <= 10999) || (group >= 110734 && group <= 111046); }

char GestureLetter(int group, int index) {
    if (!HasGestures(group) || index < 0)
        return 0;
    char c = 0;
    // The group picks the table, not the line, so a line of group 10399 with index 5 is still read
    // from the first table, at 404.
    if (group < kSecondTableLine) {
        int at = group + index - kFirstTableLine;
        if (at >= 0 && at < static_cast<int>(sizeof kGesturesFirst) - 1)
            c = kGesturesFirst[at];
    } else {
        if (group > 100000)
            group -= 100000;
        int at = group + index - kSecondTableLine;
        // The size less one leaves out the string's terminating zero.
        if (at >= 0 && at < static_cast<int>(sizeof kGesturesSecond) - 1)
            c = kGesturesSecond[at];
    }
    // The tables also hold 'g' and '.', which both come out as no gesture.
    return c == 'a' || c == 'e' || c == 'm' ? c : 0;
}

bool FindGesture(int faceView, char letter, Gesture* out) {
    // The three entries of each row stand in the order of letters, "aem", since the letter's
    // position there is the index into the row.
    static const Gesture k1047[3] = {{1478, 63, 1586, 0}, {1068, 21, 1043, 0}, {1067, 42, 1059, 0}};
    static const Gesture k1048[3] = {{1477, 63, 1474, 15}, {1426, 21, 1044, 0}, {1427, 42, 1062, 0}};
    const Gesture* row = faceView == 1047 ? k1047 : faceView == 1048 ? k1048 : nullptr;
    const char* letters = "aem";
    // strchr finds the terminating zero when asked for 0, which would give index 3, past the row;
    // so a zero letter is ruled out first.
    const char* at = letter ? std::strchr(letters, letter) : nullptr;
    if (!row || !at)
        return false;
    // A null out just asks whether the gesture exists.
    if (out)
        *out = row[at - letters];
    return true;
}

void Friends(int character, int out[2]) {
    // Both slots are written in every case, so the caller needn't preset them.
    out[0] = IsCharacter(character) ? kFriends[character][0] : kNobody;
    out[1] = IsCharacter(character) ? kFriends[character][1] : kNobody;
}

void Rivals(int character, int out[2]) {
    out[0] = IsCharacter(character) ? kRivals[character][0] : kNobody;
    out[1] = IsCharacter(character) ? kRivals[character][1] : kNobody;
}

int Home(int character) { return IsCharacter(character) ? kHomes[character] : 0; }

}  // namespace speech
