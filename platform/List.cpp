/*
 * Keeps object pointers in one counted block that grows by ten slots, with a single cursor for
 * First and Next. Remove and RemoveAt take an item out without deleting it, unlike DeleteAll.
 * Slots from count_ up stay null.
 */
#include "platform/List.h"

#include <cstring>

namespace {
constexpr int kStep = 10;
}

List::List() {
    // If this fails the capacity stays 0, and the first Add or InsertAt tries again through Grow.
    items_ = static_cast<Object**>(CountedAlloc(kStep * sizeof(Object*), true));
    if (items_)
        capacity_ = kStep;
}

List::~List() {
    DeleteAll();
    CountedFree(items_);
}

bool List::Grow() {
    int capacity = capacity_ + kStep;
    auto* items = static_cast<Object**>(CountedAlloc(capacity * sizeof(Object*), true));
    if (!items)
        return false;
    if (count_)
        std::memcpy(items, items_, count_ * sizeof(Object*));
    CountedFree(items_);
    items_ = items;
    capacity_ = capacity;
    return true;
}

bool List::Add(Object* item) {
    if (count_ == capacity_ && !Grow())
        return false;
    items_[count_++] = item;
    return true;
}

int List::InsertAt(Object* item, int index) {
    if (index < 0)
        index = 0;
    if (index > count_)
        index = count_;
    if (count_ == capacity_ && !Grow())
        return -1;
    std::memmove(items_ + index + 1, items_ + index, (count_ - index) * sizeof(Object*));
    items_[index] = item;
    ++count_;
    return index;
}

Object* List::First() {
    iter_ = 1;
    backIter_ = 0;
    if (count_ == 0) {
        iterSlot_ = nullptr;
        return nullptr;
    }
    iterSlot_ = items_;
    return items_[0];
}

Object* List::Next() {
    // iter_ is the one-based place of the item last returned: with three items it goes 1, 2, 3,
    // then null follows.
    if (iter_ >= count_)
        return nullptr;
    ++iter_;
    iterSlot_ = items_ + iter_ - 1;
    return *iterSlot_;
}

// Moves the list's one cursor, so a First/Next loop around this call loses its place. Only the
// first match goes.
void List::Remove(Object* item) {
    for (Object* o = First(); o; o = Next()) {
        if (o == item) {
            RemoveAt(iter_ - 1);
            return;
        }
    }
}

void List::RemoveAt(int index) {
    if (count_ == 0 || index < 0 || index >= count_)
        return;
    --count_;
    std::memmove(items_ + index, items_ + index + 1, (count_ - index) * sizeof(Object*));
    items_[count_] = nullptr;
}

void List::DeleteAll() {
    while (count_ != 0) {
        // The item leaves the list before its destructor runs.
        --count_;
        Object* item = items_[count_];
        items_[count_] = nullptr;
        delete item;
    }
}
