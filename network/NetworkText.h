#pragma once
// Reading the named parameters of a received message, and making text that
// came from another machine safe to keep and show; text this program sends
// goes in UTF-8.
class Message;

// A network name keeps as many characters as a player's name holds.
constexpr int kNetworkNameChars = 15;

// The parameter as an integer; a missing one counts as 0; a value outside
// lowest..highest is logged and replaced by lowest.
int GetMessageIntParameter(const Message* message, const char* name, int lowest, int highest);
// False (nothing stored) when the parameter is missing or outside
// lowest..highest: the message is then to be dropped.
bool ReadIntParameter(const Message* message, const char* name, int lowest, int highest, int* out);
// The value text (at most 127 characters) in text, which holds 128 bytes;
// empty when missing. Returns text.
char* GetStringParameter(const Message* message, const char* name, char* text);

// Copies at most maxChars characters of in (ending at its zero byte or after
// inLength bytes) into out (maxChars + 1 bytes) as the program's text, one
// byte a character, leaving out the control characters; a C1 control byte,
// malformed UTF-8 (a lone 0xFE or 0xFF too) or a character the fonts don't
// draw becomes "?", the UTF-8 of a Latin-1 letter its one byte, and a lone
// byte 0xA0 to 0xFD (a Latin-1 letter as this program types it) stays.
void CleanRemoteText(const char* in, int inLength, char* out, int maxChars);
// The program's text (a byte a character, Latin-1) in UTF-8, as many whole
// characters as out (size bytes, the zero byte included) holds; returns the
// bytes written.
int ProgramTextToUtf8(const char* text, char* out, int size);
// A player's name as the network shows it: cleaned as remote text, its first
// kNetworkNameChars characters, in UTF-8 (out of size bytes); false when
// nothing is left of it.
bool NetworkName(const char* in, int inLength, char* out, int size);
// The place at or before byte `at` of text (length bytes) where a cut leaves
// no UTF-8 character in part.
int Utf8Boundary(const char* text, int length, int at);
