#pragma once
#include <cstdint>

#include "scene/kelObject.h"

// Ordered, growable array of object pointers. It never owns what it holds:
// removing an item or deleting the list deletes no item.
class kelList : public kelObject {
public:
    using Compare = int (*)(kelObject* a, kelObject* b);

    kelList();
    ~kelList() override;
    kelList(const kelList&) = delete;
    kelList& operator=(const kelList&) = delete;

    int AddToFront(kelObject* item);
    int AddToEnd(kelObject* item);
    // Negative when the anchor is not in the list.
    int InsertAfter(kelObject* anchor, kelObject* item);
    // Removes the first occurrence; negative when absent.
    int Remove(kelObject* item);
    void RemoveAll();

    kelObject* At(int index) const { return index >= 0 && index < count_ ? items_[index] : nullptr; }
    void SetAt(int index, kelObject* item);
    // Moves the item at index from to index to, the items between shifting
    // by one; both indices must be in the list.
    void Move(int from, int to);
    // Scans from the front and stops at the first null slot.
    int IndexOf(kelObject* item) const;
    bool Contains(kelObject* item) const { return IndexOf(item) != -1; }
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    int Capacity() const { return capacity_; }
    // Bubble sort: equal items keep their order.
    void Sort(Compare compare);

    template <class T>
    T* Get(int index) const { return static_cast<T*>(At(index)); }

private:
    bool Grow();
    bool MakeRoom() { return count_ < capacity_ || Grow(); }

    int32_t count_ = 0;
    int32_t capacity_ = 0;
    kelObject** items_ = nullptr;
};

// Features constructed but not yet initialised; emptied at every room change.
kelList& PendingFeatures();
