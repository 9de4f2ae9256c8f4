/*
 * Checks the order, growth and ownership of a list of Object pointers. The list deletes what it
 * still holds when it is destroyed or told to DeleteAll, while Remove and RemoveAt only unlink and
 * leave the object to the caller. Items report their deletion through a global pointer to a
 * vector.
 */
#include "platform/List.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int>* g_deleted = nullptr;
struct Item : Object {
    explicit Item(int v) : value(v) {}
    ~Item() override {
        if (g_deleted)
            g_deleted->push_back(value);
    }
    int value;
};
// The position is kept in the list itself, so two walks over the same list can't be nested.
std::vector<int> Values(List& list) {
    std::vector<int> v;
    for (Object* o = list.First(); o; o = list.Next())
        v.push_back(static_cast<Item*>(o)->value);
    return v;
}
}  // namespace

TEST(List, GrowsInsertsRemovesAndIterates) {
    List list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Next(), nullptr);
    for (int i = 0; i < 10; ++i)
        list.Add(new Item(i));
    EXPECT_EQ(list.Capacity(), 10);
    list.Add(new Item(10));
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(list.Count(), 11);

    Item* front = new Item(-1);
    list.AddFirst(front);
    EXPECT_EQ(list.InsertAt(new Item(100), 2), 2);
    EXPECT_EQ(Values(list), (std::vector<int>{-1, 0, 100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // This one lives on the stack, so the list must never come to own it.
    Item stranger(55);
    list.Remove(&stranger);   // not in the list: nothing
    list.RemoveAt(list.Count());
    list.RemoveAt(-1);
    EXPECT_EQ(list.Count(), 13);
    list.Remove(front);
    delete front;
    Object* hundred = list.At(1);
    list.RemoveAt(1);
    delete hundred;
    std::vector<int> deleted;
    g_deleted = &deleted;
    // Deleting before unlinking works only as long as RemoveAt doesn't touch the object.
    delete list.At(0);
    list.RemoveAt(0);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Must happen before the test returns: the vector is destroyed before the list, whose items
    // would otherwise report to it.
    g_deleted = nullptr;
}

TEST(List, DeletesItsItemsLastFirst) {
    std::vector<int> deleted;
    g_deleted = &deleted;
    {
        List list;
        for (int i = 1; i <= 3; ++i)
            list.Add(new Item(i));
    }
    EXPECT_EQ(deleted, (std::vector<int>{3, 2, 1}));
    deleted.clear();
    List list;
    list.Add(new Item(7));
    list.Add(new Item(8));
    list.DeleteAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(deleted, (std::vector<int>{8, 7}));
    g_deleted = nullptr;
}
