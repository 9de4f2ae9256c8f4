#pragma once
// Values kept beside objects without making them bigger (so the memory
// figures the program logs stay as they are): one value per object, found
// by its address, with the one looked up last at hand. A value stays where
// it is until its object is forgotten.
#include <unordered_map>

template <class Key, class Value>
class SideTable {
public:
    Value& Of(const Key* key) {
        if (key != last_) {
            lastValue_ = &values_[key];
            last_ = key;
        }
        return *lastValue_;
    }
    void Forget(const Key* key) {
        if (key == last_) {
            last_ = nullptr;
            lastValue_ = nullptr;
        }
        values_.erase(key);
    }

private:
    std::unordered_map<const Key*, Value> values_;
    const Key* last_ = nullptr;
    Value* lastValue_ = nullptr;
};
