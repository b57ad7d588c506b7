#pragma once

// A non-owning reference to a listener: a QObject that implements the interface I. It reads as
// null once the object is destroyed, so a holder reports to nobody after its screen is gone.

#include <QObject>
#include <QPointer>

#include <type_traits>

template <class I> class Listener {
public:
    template <class T> void set(T* object) {
        static_assert(std::is_base_of_v<QObject, T> && std::is_base_of_v<I, T>,
                      "a listener is a QObject implementing the interface");
        owner = object;
        target = object;
    }
    void clear() {
        owner = nullptr;
        target = nullptr;
    }
    I* get() const { return owner ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    I* operator->() const { return get(); }

private:
    QPointer<QObject> owner;
    I* target = nullptr;
};
