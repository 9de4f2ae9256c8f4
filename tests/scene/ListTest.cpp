/*
 * Checks the pointer list's growth, order, searching and sorting, mostly by comparing its slots
 * with an expected vector through Contents. The list does not own its items, so the tests can fill
 * it with stack objects and let both go out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/kelList.h"

namespace {
struct Item : kelObject {
    explicit Item(int v = 0) : value(v) {}
    int value;
};

std::vector<kelObject*> Contents(const kelList& list) {
    std::vector<kelObject*> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.At(i));
    return out;
}
}  // namespace

TEST(KelList, GrowsByTenAndKeepsOrder) {
    Item items[11];
    kelList list;
    // Room for ten at first; the eleventh item takes the capacity to 20.
    EXPECT_EQ(list.Capacity(), 10);
    for (Item& it : items)
        list.AddToEnd(&it);
    EXPECT_EQ(list.Capacity(), 20);
    ASSERT_EQ(list.Count(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(list.At(i), &items[i]);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(11), nullptr);
}

TEST(KelList, InsertAndRemove) {
    Item a, b, c, absent;
    kelList list;
    // Adding and inserting return the new count, here 1 and then 3; a missing anchor or item gives
    // a negative result and leaves the list as it was.
    EXPECT_EQ(list.AddToFront(&a), 1);
    list.AddToEnd(&c);
    EXPECT_EQ(list.InsertAfter(&a, &b), 3);
    EXPECT_EQ(Contents(list), (std::vector<kelObject*>{&a, &b, &c}));
    EXPECT_LT(list.InsertAfter(&absent, &b), 0);
    EXPECT_LT(list.Remove(&absent), 0);
    EXPECT_EQ(list.Count(), 3);
    list.AddToEnd(&a);
    list.Remove(&a);  // only the first occurrence
    EXPECT_EQ(Contents(list), (std::vector<kelObject*>{&b, &c, &a}));
}

TEST(KelList, MoveShiftsTheItemsBetween) {
    Item a, b, c, d;
    kelList list;
    for (Item* it : {&a, &b, &c, &d})
        list.AddToEnd(it);
    // The item is taken out and put back at the target index: moving a from 0 to 2 shifts b and c
    // down by one.
    list.Move(0, 2);
    EXPECT_EQ(Contents(list), (std::vector<kelObject*>{&b, &c, &a, &d}));
    list.Move(3, 0);
    EXPECT_EQ(Contents(list), (std::vector<kelObject*>{&d, &b, &c, &a}));
    list.Move(1, 4);   // past the end: nothing moves
    list.Move(-1, 0);
    list.Move(2, 2);
    EXPECT_EQ(Contents(list), (std::vector<kelObject*>{&d, &b, &c, &a}));
}

TEST(KelList, NullSlotsEndTheSearch) {
    Item x;
    kelList list;
    // Setting past the end stretches the count to 6 and leaves slots 0 to 4 null. A search stops
    // at the first null, so x in slot 5 is reachable by index but not found or removed.
    list.SetAt(5, &x);
    EXPECT_EQ(list.Count(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.At(i), nullptr);
    EXPECT_EQ(list.At(5), &x);
    EXPECT_EQ(list.IndexOf(&x), -1);
    EXPECT_FALSE(list.Contains(&x));
    EXPECT_LT(list.Remove(&x), 0);
    EXPECT_EQ(list.Count(), 6);
}

TEST(KelList, SortIsStable) {
    Item a(2), b(1), c(2), d(1);
    kelList list;
    for (Item* it : {&a, &b, &c, &d})
        list.AddToEnd(it);
    // With all items equal the order must stay; by value, b and d (1) come before a and c (2),
    // each pair in its old order.
    list.Sort([](kelObject*, kelObject*) { return 0; });
    EXPECT_EQ(Contents(list), (std::vector<kelObject*>{&a, &b, &c, &d}));
    list.Sort([](kelObject* x, kelObject* y) {
        return static_cast<Item*>(x)->value - static_cast<Item*>(y)->value;
    });
    EXPECT_EQ(Contents(list), (std::vector<kelObject*>{&b, &d, &a, &c}));
}

TEST(KelList, DeletingTheListLeavesItemsAlive) {
    auto* item = new Item(7);
    // Counted with the item alive and before the list is made, so an equal count at the end means
    // the list took no item with it.
    int32_t live = Object::LiveCount();
    auto* list = new kelList;
    list->AddToEnd(item);
    list->RemoveAll();
    list->AddToEnd(item);
    delete list;
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_EQ(item->value, 7);
    delete item;
}
