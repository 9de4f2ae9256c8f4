#pragma once
// The message frame of network play and the named parameters most messages
// carry. A frame is a 32-bit little-endian payload length n, a type byte and
// n payload bytes; a frame is at most 1,024 bytes long. A payload of named
// parameters is NAME 0x01 VALUE, then 0x01 NAME 0x01 VALUE for each further
// one, and a final zero byte; values are text, integers in decimal.
//
// Every reader here is bounded by the bytes it is given: a payload that
// lacks its final zero ends where its bytes end.
#include <cstdint>

namespace net {

constexpr int kFrameHeader = 5;
constexpr int kMaxFrame = 1024;
constexpr int kMaxPayload = kMaxFrame - kFrameHeader;
// A field read into a buffer keeps at most this many characters.
constexpr int kFieldChars = 127;
constexpr uint8_t kFieldSeparator = 0x01;

enum MessageType : int {
    SM_NEWSTATE = 16,
    SM_PREVSTATE = 17,
    SM_WAITINGFORYOURMOVE = 18,
    SM_PLAYAGAIN = 19,
    SM_READGAMESTATE = 20,
    SM_ACTIVATEPLAYER = 21,
    SM_REMOVEMENOW = 22,
    SM_SHAREDDATA = 23,
    MSG_CHAT = 128,
    MSG_PLAYER_INFO = 129,
    MSG_VERSION_REQUEST = 130,
    MSG_VERSION = 131,
    MSG_LOG_REQUEST = 132,
    MSG_LOG_LINE = 133,
    MSG_SOUND = 134,
    MSG_EJECT = 135,
    MSG_PING = 136,
    MSG_PING_ANSWER = 137,
    // Parameter PLAYERNUM: the player whose seat the sender has given up.
    MSG_SEAT_GIVEN_UP = 138,
};

// The messages a flood loses first: chat lines, remarks, versions, log lines
// and pings; never moves.
bool IsExpendable(int type);
// The order in which a full queue loses a sender's messages: 0 the
// expendable ones, 1 answers to reminders (states sent again), -1 never.
int LossOrder(int type);

// Writes the frame of a message into out; returns its length (n + 5), or -1
// when the payload is longer than kMaxPayload or out is too small.
int BuildFrame(int type, const void* payload, int length, uint8_t* out, int capacity);

// The payload length a frame header announces; -1 when fewer than four bytes
// are given or the length lies outside 0..kMaxPayload.
int FramePayloadLength(const uint8_t* bytes, int available);

// The outgoing parameter text of the session: grows in steps of 1,000 bytes;
// Length() counts the terminating zero (0 while empty).
class ParameterBuffer {
public:
    ParameterBuffer() = default;
    ~ParameterBuffer();
    ParameterBuffer(const ParameterBuffer&) = delete;
    ParameterBuffer& operator=(const ParameterBuffer&) = delete;

    // False (the parameter dropped) when memory runs out.
    bool Add(const char* name, const char* value);
    bool AddInt(const char* name, int value);
    void Clear();
    const uint8_t* Data() const { return data_; }
    int Length() const { return used_; }
    int Capacity() const { return capacity_; }

private:
    uint8_t* data_ = nullptr;
    int used_ = 0;
    int capacity_ = 0;
};

// Copies the field that starts at pos (up to the next 0x01 or zero byte, or
// the end of the payload) into out, at most kFieldChars characters and a
// terminating zero, and returns the position after the field and its 0x01
// separator; after a zero byte or the end no step is made, and a copy that
// stops at kFieldChars characters returns the position of the next one.
// Without out the field is skipped whole.
int ScanParameterField(const uint8_t* payload, int length, int pos, char* out);

// Finds the parameter whose name is exactly name, stepping name and value
// pairs from the start. With out (kFieldChars + 1 bytes) the value is copied
// and true returned; a missing parameter leaves out empty and returns false.
bool FindParameter(const uint8_t* payload, int length, const char* name, char* out);

// The value of a parameter read as a decimal integer; 0 when it is missing
// or holds no number.
int ParameterInt(const uint8_t* payload, int length, const char* name, bool* found = nullptr);

// A state record's number: its first four bytes, least significant first.
inline int32_t StateRecordNumber(const uint8_t* record) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(record[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

}  // namespace net
