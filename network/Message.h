#pragma once
// One received message of the session's receive queue: the player it came
// from, its type and an owned copy of its payload.
#include <cstdint>

#include "scene/kelObject.h"

class Message : public kelObject {
public:
    // Copies length bytes of payload; a message whose copy can't be made has
    // no payload (Valid() is false).
    Message(int sender, int type, const uint8_t* payload, int length);
    ~Message() override;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    bool Valid() const { return length_ == 0 || payload_ != nullptr; }
    int Sender() const { return sender_; }
    int Type() const { return type_; }
    const uint8_t* Payload() const { return payload_; }
    int Length() const { return payload_ ? length_ : 0; }

private:
    int32_t sender_;
    int32_t type_;
    uint8_t* payload_ = nullptr;
    int32_t length_ = 0;
};
