// Context: the lifetime of the game's shared modules (the store, the sound manager, the
// frame and resize dispatchers, the controller, the help deck). Each module is one shared
// instance, made on first use and kept until the context ends; the context ends them in
// the reverse order of their making. The game makes one context per run, and every test
// that uses the game's modules makes its own, after its engine.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace zub {

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    template <class T>
    T& get() {
        for (auto& [type, ptr] : modules_)
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(ptr.get());
        auto made = std::make_shared<T>();
        T& ref = *made;
        modules_.emplace_back(std::type_index(typeid(T)), std::shared_ptr<void>(made, made.get()));
        return ref;
    }
    template <class T>
    bool has() const {
        for (auto& [type, ptr] : modules_)
            if (type == std::type_index(typeid(T))) return true;
        return false;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> modules_;
    Context* previous_ = nullptr;
};

/// The running context. Aborts with a message when none exists.
Context& context();
bool hasContext();

/// The shared instance of a module, made on first use.
template <class T>
T& shared() {
    return context().get<T>();
}

}  // namespace zub
