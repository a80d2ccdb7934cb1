#pragma once
// How a node class's static create() is written, once for every class of the game: the node is
// allocated without throwing, set up by its init() when it has one, and handed to the frame's
// autorelease pool. Null when the allocation or the set-up fails, and a node whose init() failed
// is deleted there, before anyone holds it.
//
// A class with a private constructor or init() declares `friend class eng::NodeFactory;`. A class
// that declares an init() the factory cannot call does not compile, rather than being handed out
// without its set-up.

#include <new>

namespace eng {

class NodeFactory {
public:
    template <class T>
    static T* create() {
        T* node = new (std::nothrow) T();
        if (!node) return nullptr;
        if constexpr (declaresInit<T>) {
            static_assert(requires(T* t) { t->init(); },
                          "init() is private: befriend eng::NodeFactory or make it public");
            if (!node->init()) {
                delete node;
                return nullptr;
            }
        }
        node->autorelease();
        return node;
    }

private:
    // Finds a member named init in T or its bases whatever its access: next to InitProbe's init
    // the name is ambiguous exactly when T has one.
    struct InitProbe {
        void init();
    };
    template <class T>
    struct Probed : T, InitProbe {};
    template <class T>
    static constexpr bool declaresInit = !requires { &Probed<T>::init; };
};

}  // namespace eng
