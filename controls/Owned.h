#pragma once
// Parts that a control creates and deletes itself (labels, frames, arrows)
// are ordinary features of the plane as well, so the plane may delete one
// before its control when it is torn down. Such a part clears its owner's
// pointer to it when it goes, and the owner deletes only what is left.
#include <utility>

template <class T>
class Owned : public T {
public:
    template <class... Args>
    explicit Owned(T** slot, Args&&... args) : T(std::forward<Args>(args)...), slot_(slot) {}
    ~Owned() override {
        if (slot_ && *slot_ == this)
            *slot_ = nullptr;
    }
    void Forget() { slot_ = nullptr; }

private:
    T** slot_;
};

// Creates a part whose pointer lives in *slot.
template <class T, class... Args>
T* NewPart(T** slot, Args&&... args) {
    T* part = new Owned<T>(slot, std::forward<Args>(args)...);
    *slot = part;
    return part;
}

// Deletes the part that *slot still points to.
template <class T>
void DeletePart(T** slot) {
    T* part = *slot;
    *slot = nullptr;
    delete part;
}

// Lets go of a part that stays in its plane after its owner is gone.
template <class T>
void ForgetPart(T** slot) {
    if (*slot)
        static_cast<Owned<T>*>(*slot)->Forget();
    *slot = nullptr;
}
