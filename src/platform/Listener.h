#pragma once

// A non-owning reference to an object that answers the interface I: a delegate, a data source,
// a listener. When the object is a QObject it is held weakly and reads as null once destroyed,
// so a holder or a recogniser reports to nobody after its screen is gone; any other object must
// outlive the reference.

#include <QObject>
#include <QPointer>

template <class I> class Listener {
public:
    void set(I* object) {
        target = object;
        owner = dynamic_cast<QObject*>(object);
        guarded = owner != nullptr;
    }
    void clear() { set(nullptr); }
    I* get() const { return guarded && !owner ? nullptr : target; }
    explicit operator bool() const { return get() != nullptr; }
    I* operator->() const { return get(); }

private:
    QPointer<QObject> owner;
    I* target = nullptr;
    bool guarded = false;
};
