// InlineFunction: a move-only `void()` callable that keeps a small callable (up to
// kInlineBytes, the usual few captures) inside itself and only a larger one on the heap.
// Queues of deferred work hold these, so queuing a small change inside a frame does not
// allocate (std::function keeps no more than two pointers in place).
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

class InlineFunction {
public:
    static constexpr std::size_t kInlineBytes = 64;

    InlineFunction() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction>>>
    InlineFunction(F&& f) {  // NOLINT: made from any callable, like std::function
        using T = std::decay_t<F>;
        if constexpr (sizeof(T) <= kInlineBytes && alignof(T) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<T>) {
            new (buffer_) T(std::forward<F>(f));
            ops_ = &kInline<T>;
        } else {
            new (buffer_) T*(new T(std::forward<F>(f)));
            ops_ = &kHeap<T>;
        }
    }
    InlineFunction(InlineFunction&& o) noexcept : ops_(o.ops_) {
        if (ops_) ops_->move(buffer_, o.buffer_);
        o.ops_ = nullptr;
    }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            reset();
            ops_ = o.ops_;
            if (ops_) ops_->move(buffer_, o.buffer_);
            o.ops_ = nullptr;
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()() { ops_->call(buffer_); }

private:
    struct Ops {
        void (*call)(void*);
        void (*move)(void* to, void* from);  ///< moves into raw storage and ends the source
        void (*destroy)(void*);
    };
    template <class T>
    static constexpr Ops kInline{[](void* p) { (*static_cast<T*>(p))(); },
                                 [](void* to, void* from) {
                                     new (to) T(std::move(*static_cast<T*>(from)));
                                     static_cast<T*>(from)->~T();
                                 },
                                 [](void* p) { static_cast<T*>(p)->~T(); }};
    template <class T>
    static constexpr Ops kHeap{[](void* p) { (**static_cast<T**>(p))(); },
                               [](void* to, void* from) { new (to) T*(*static_cast<T**>(from)); },
                               [](void* p) { delete *static_cast<T**>(p); }};

    void reset() {
        if (ops_) ops_->destroy(buffer_);
        ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[kInlineBytes];
    const Ops* ops_ = nullptr;
};

}  // namespace eng
