#pragma once

#include "engine/script/Script.h"

namespace engine {

/// A list of calls, made in the order in which they were added. A call goes with the script that owns it.
class Signal {
public:
    template <class Owner, class Base, class... Params, class... Args>
    Signal& add(Owner& owner, void (Base::*method)(Params...), Args... args) {
        return add(owner, [&owner, method, args...] { (owner.*method)(args...); });
    }
    Signal& add(Script& owner, std::function<void()> action);
    void remove(const Script& owner);

    bool isEmpty() const;
    void raise() const;

private:
    struct Listener {
        Ref<Script> owner;
        std::function<void()> action;
    };

    std::vector<Listener> listeners_;
};

} // namespace engine
