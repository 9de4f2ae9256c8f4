#include "scene/kelList.h"

#include <cstring>

namespace {
constexpr int32_t kGrowStep = 10;

kelObject** AllocSlots(int32_t n) {
    auto* slots = static_cast<kelObject**>(CountedAlloc(sizeof(kelObject*) * static_cast<size_t>(n)));
    if (slots)
        std::memset(slots, 0, sizeof(kelObject*) * static_cast<size_t>(n));
    return slots;
}
}  // namespace

kelList::kelList() {
    items_ = AllocSlots(kGrowStep);
    if (items_)
        capacity_ = kGrowStep;
}

kelList::~kelList() {
    RemoveAll();
    CountedFree(items_);
}

bool kelList::Grow() {
    kelObject** slots = AllocSlots(capacity_ + kGrowStep);
    if (!slots)
        return false;
    if (count_ > 0)
        std::memcpy(slots, items_, sizeof(kelObject*) * static_cast<size_t>(count_));
    CountedFree(items_);
    items_ = slots;
    capacity_ += kGrowStep;
    return true;
}

int kelList::AddToFront(kelObject* item) {
    if (!MakeRoom())
        return count_;
    std::memmove(items_ + 1, items_, sizeof(kelObject*) * static_cast<size_t>(count_));
    items_[0] = item;
    return ++count_;
}

int kelList::AddToEnd(kelObject* item) {
    if (!MakeRoom())
        return count_;
    items_[count_] = item;
    return ++count_;
}

int kelList::InsertAfter(kelObject* anchor, kelObject* item) {
    int at = IndexOf(anchor);
    if (at < 0)
        return -1;
    if (!MakeRoom())
        return count_;
    std::memmove(items_ + at + 2, items_ + at + 1, sizeof(kelObject*) * static_cast<size_t>(count_ - at - 1));
    items_[at + 1] = item;
    return ++count_;
}

int kelList::Remove(kelObject* item) {
    int at = IndexOf(item);
    if (at < 0)
        return -1;
    std::memmove(items_ + at, items_ + at + 1, sizeof(kelObject*) * static_cast<size_t>(count_ - at - 1));
    --count_;
    items_[count_] = nullptr;
    return count_;
}

void kelList::RemoveAll() {
    while (count_ > 0)
        items_[--count_] = nullptr;
}

void kelList::SetAt(int index, kelObject* item) {
    if (index < 0)
        return;
    while (index >= count_) {
        if (!MakeRoom())
            return;
        items_[count_++] = nullptr;
    }
    items_[index] = item;
}

void kelList::Move(int from, int to) {
    if (from < 0 || from >= count_ || to < 0 || to >= count_ || from == to)
        return;
    kelObject* item = items_[from];
    if (from < to)
        std::memmove(items_ + from, items_ + from + 1, sizeof(kelObject*) * static_cast<size_t>(to - from));
    else
        std::memmove(items_ + to + 1, items_ + to, sizeof(kelObject*) * static_cast<size_t>(from - to));
    items_[to] = item;
}

int kelList::IndexOf(kelObject* item) const {
    for (int i = 0; i < count_; ++i) {
        if (!items_[i])
            return -1;
        if (items_[i] == item)
            return i;
    }
    return -1;
}

void kelList::Sort(Compare compare) {
    for (int pass = 0; pass < count_; ++pass) {
        for (int j = 0; j + 1 < count_; ++j) {
            if (compare(items_[j], items_[j + 1]) > 0) {
                kelObject* t = items_[j];
                items_[j] = items_[j + 1];
                items_[j + 1] = t;
            }
        }
    }
}

kelList& PendingFeatures() {
    static kelList* pending = new kelList;
    return *pending;
}
