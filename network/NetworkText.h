#pragma once
// Reading the named parameters of a received message, and making text that
// came from another machine safe to keep and show.
class Message;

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
// inLength bytes) into out (maxChars + 1 bytes), leaving out the control
// characters; a C1 control byte, malformed UTF-8 or a character the fonts
// don't draw becomes "?", the UTF-8 of a Latin-1 letter its one byte
// (network/Frame.cpp).
void CleanRemoteText(const char* in, int inLength, char* out, int maxChars);
