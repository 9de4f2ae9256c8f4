#pragma once
#include <cstdint>

#include "platform/Object.h"

// An owning array of objects: DeleteAll and the destructor delete the items
// (last first). Capacity starts at 10 and grows by 10.
class List : public Object {
public:
    List();
    ~List() override;

    // False (and the item not added) when the list can't grow.
    bool Add(Object* item);
    bool AddFirst(Object* item) { return InsertAt(item, 0) >= 0; }
    // Returns index, or -1 when the list can't grow. An index past the end
    // appends.
    int InsertAt(Object* item, int index);
    void Remove(Object* item);
    void RemoveAt(int index);
    void DeleteAll();

    // Iteration: First, then Next until null.
    Object* First();
    Object* Next();

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    Object* At(int index) const { return index >= 0 && index < count_ ? items_[index] : nullptr; }

private:
    bool Grow();

    int count_ = 0;
    Object** items_ = nullptr;
    int capacity_ = 0;
    int iter_ = 0;
    int backIter_ = 0;
    Object** iterSlot_ = nullptr;
};
