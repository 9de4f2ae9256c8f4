#pragma once
// One entry per reader of outside bytes: each takes the bytes as they came
// and uses every part of the result, so a damaged input that slips through
// the checks shows up under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace crazy {
class CrazyRules;
}

void ReadPackDirectory(const uint8_t* data, size_t size);
void ReadSprite(const uint8_t* data, size_t size);
void ReadWave(const uint8_t* data, size_t size);
void ReadCompressedSound(const uint8_t* data, size_t size);

// The settings file: every key read back, then the sign-in key written and
// read again; the other keys keep their values and the key reads back
// exactly what was written.
void ReadIniFile(const uint8_t* data, size_t size);
// A player record: checked, every checked field then lies in its range, and
// checking again changes nothing.
void ReadPlayerRecord(const uint8_t* data, size_t size);
// A lip-sync track: counted, every entry found and queued.
void ReadSyncTrack(const uint8_t* data, size_t size);
// A bitmap font: laid out and drawn with a glyph sheet.
void ReadFont(const uint8_t* data, size_t size);
// A character record and an accessory record: parsed, and the speech groups
// and the mouth place made from them.
void ReadCharacterRecord(const uint8_t* data, size_t size);
// The Hearts and Spades state records (the first 208 or 196 bytes): read
// with and without a network game; an accepted record describes the same
// game as its re-encoding (the hands compared as the game keeps them), and
// whoever is to play holds a card it may play.
void ReadHeartsRecord(const uint8_t* data, size_t size);
void ReadSpadesRecord(const uint8_t* data, size_t size);
// The Euchre state record (164 bytes) read as a network record and as a
// saved game's block: an accepted snapshot describes the same table as its
// re-encoding, and whoever is to play holds a card it may play.
void ReadEuchreRecord(const uint8_t* data, size_t size);
// Records of a Euchre hand from the bidding to the middle of the play, and
// saved blocks of it.
std::vector<std::vector<uint8_t>> EuchreRecords();
// The Gin Rummy record (its first 244 bytes): checked; an accepted record is
// the same table written again, and the table plays on from it. Good records
// (a deal, the offer, a take, a discard) as seeds; a saved game's data.
void ReadGinRecord(const uint8_t* data, size_t size);
std::vector<std::vector<uint8_t>> GinRecords();
bool GinSavedAccepted(const uint8_t* part);
// The Pinochle state record (884 bytes): read with and without a network
// game; an accepted record is the same game written again and reads back to
// itself, the move it carries applied leads to a record that is read, the
// seat to play holds a card it may play, and every hand's melds are found.
void ReadPinochleRecord(const uint8_t* data, size_t size);
// Good Pinochle records of the five game types (a deal, a bid, a trump, a
// meld and plays of the first, second and last tricks), each carrying the
// move the seat to act makes.
std::vector<std::vector<uint8_t>> GoodPinochleRecords();
// A saved game's Pinochle data, as the room checks it before opening it.
bool PinochleSavedAccepted(const uint8_t* part);
// The Cribbage block (its first 144 bytes), as a saved game's and as a
// network snapshot: the check and the reader agree, an accepted block reads
// back to itself, and the hand plays on to its show by two computer seats
// whose every move the move check takes. The network record (its first 212
// bytes) with the move it carries: the snapshot read, the move checked and
// applied, and the hand played on. Good records of a hand from its seeding
// to the next (each with its move), and their blocks.
void ReadCribbageBlock(const uint8_t* data, size_t size);
void ReadCribbageRecord(const uint8_t* data, size_t size);
std::vector<std::vector<uint8_t>> CribbageBlocks();
std::vector<std::vector<uint8_t>> CribbageRecords();
// Whether the record's snapshot is read and its move taken.
bool CribbageRecordTaken(const uint8_t* record);
// A saved-game file read as a Hearts, a Spades, a Bridge, a Poker, a
// Cribbage and a Pinochle game,
// and as a solitaire game of the kind its header names: the header's checks,
// its seats and name, and the game part through the game's reader.
void ReadSavedGameFile(const uint8_t* data, size_t size);
// Whether one of the games' readers takes the file.
bool SavedGameAccepted(const uint8_t* data, size_t size);
// Good saved-game files of the games (a Hearts hand in play, Spades while
// bidding), the seeds of the damaged inputs.
std::vector<uint8_t> GoodSavedHearts();
std::vector<uint8_t> GoodSavedSpades();
// A Gin Rummy hand at its up-card offer.
std::vector<uint8_t> GoodSavedGin();
// A Pinochle game in its first trick: its 884-byte record without a move.
std::vector<uint8_t> GoodSavedPinochle();
// A bridge rubber in progress: its 76-byte summary.
std::vector<uint8_t> GoodSavedBridge();
// A poker table of four at its ante: its 44-byte record.
std::vector<uint8_t> GoodSavedPoker();
// A cribbage hand three cards into the pegging: its 144-byte block.
std::vector<uint8_t> GoodSavedCribbage();
// A solitaire game's save buffer (its common record last, which names the
// kind) through the check the table makes before it opens one; an accepted
// buffer holds what opening it relies on.
void ReadSolitaireGame(const uint8_t* data, size_t size);
// A good save buffer of the solitaire kind: a deal spread over its piles,
// the rest in the stock.
std::vector<uint8_t> GoodSolitaireGame(int kind);
// The same as a saved-game file.
std::vector<uint8_t> GoodSavedSolitaire(int kind);
// A Crazy Eights saved block (the first 396 bytes): an accepted block opens
// into a game that writes the same block again, with every card in one
// place, and the seat to play holds its hand.
void ReadCrazyBlock(const uint8_t* data, size_t size);
// A Crazy Eights game of three seats waiting for the person, as a saved file.
std::vector<uint8_t> GoodSavedCrazy();
std::vector<uint8_t> GoodCrazyBlock();
// A Memory Match saved record (the first 352 bytes): an accepted record
// opens into a game that writes it again, each card on the board with its
// twin and in its place.
void ReadMemoryRecord(const uint8_t* data, size_t size);
std::vector<uint8_t> GoodMemoryRecord();
std::vector<uint8_t> GoodSavedMemory();
// A War saved record (640 bytes): an accepted record opens into a game that
// writes it again and plays on with all 52 cards.
void ReadWarRecord(const uint8_t* data, size_t size);
std::vector<uint8_t> GoodWarRecord();
std::vector<uint8_t> GoodSavedWar();
// A face file's record, and the face maker's parts file "facemaker.ini".
void ReadFaceRecord(const uint8_t* data, size_t size);
void ReadFaceParts(const uint8_t* data, size_t size);
// A network message as the client library hands it over: the frame, its
// named parameters and its text.
void ReadNetworkFrame(const uint8_t* data, size_t size);

// A saved-game file of the kind (room number) around a game's block.
std::vector<uint8_t> SavedFileOf(int kind, const uint8_t* game, int size);
// Go Fish's and Old Maid's saved blocks: checked, restored, packed again
// and played to the end of their hand; the good block of a game in play of
// each, and the same as a saved-game file; whether a saved-game file holds
// a family game's block its check takes.
void ReadGoFishBlock(const uint8_t* data, size_t size);
std::vector<uint8_t> GoodGoFishBlock();
std::vector<uint8_t> GoodSavedGoFish();
void ReadOldMaidBlock(const uint8_t* data, size_t size);
std::vector<uint8_t> GoodOldMaidBlock();
std::vector<uint8_t> GoodSavedOldMaid();
bool FamilySavedGameAccepted(const uint8_t* data, size_t size);

// A player's game block (its first 256 bytes) through every game's option
// reader: each field read lies in its game's range, and Crazy Eights and
// Memory Match games set up from the options save games their checks take.
// A new player's block of each game as seeds.
void ReadGameOptions(const uint8_t* data, size_t size);
std::vector<std::vector<uint8_t>> GoodGameBlocks();

// A broken promise of a reader: reported and ended like a sanitizer finding.
void Expect(bool holds, const char* what);

// Draws that do not depend on the application's generator: the middle of
// 0 .. n - 1.
int SteadyDraw(int n);
// A Crazy Eights table made ready (NewGame, PrepareTable) with the person at
// south: its hand dealt round from the dealer's left, to its first turn.
void DealCrazyEights(crazy::CrazyRules& rules);

// A saved bridge deal's record ("bhand%s.sav"): unpacked, its name printable
// and ended, packing it gives the record back, and its seed's four hands
// hold the 52 cards once each.
void ReadSavedBridgeHand(const uint8_t* data, size_t size);
// A launch file's text, and the same bytes as an invitation: an accepted
// one has its fields in range and reads back the same from its own line.
void ReadLaunchText(const uint8_t* data, size_t size);
// Bridge moves from another machine (24 bytes each, after one byte that
// picks the set-up and the computer seats) against a deal history that
// takes each accepted move; and the first 160 bytes as a state record
// compared with itself and with this history's.
void ReadBridgeMoves(const uint8_t* data, size_t size);
// Messages to the network session from the players of a game (three bytes
// sender, type and length, then the payload, again and again) handled as
// they come and while the session's clock runs on.
void ReadSessionMessages(const uint8_t* data, size_t size);
// The statistics tab of every game (and of every solitaire kind) from the
// game blocks of a player record.
void ReadPlayerStatistics(const uint8_t* data, size_t size);
// A message of the broker (a byte with the topic's length, the topic, then
// the payload) read as the client library reads topics, the game's info and
// a seat's presence.
void ReadServiceMessage(const uint8_t* data, size_t size);
// Good inputs of the readers above: a bridge deal set up, dealt, bid and
// played into its first tricks, then a state record; and the messages of a
// session (states, a reminder and its answer, player info, a remark, the
// log, version and ping requests, an ejection).
std::vector<uint8_t> GoodBridgeMoves();
std::vector<uint8_t> GoodSessionMessages();
