#pragma once
// The error guard: every handler runs inside it, so an error a handler raises is
// shown in the error box, the handler stops at that step, and no exception ever
// unwinds through a Qt frame.

#include <QObject>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace ErrorGuard {

// Shows the error in the application's error box (or on stderr with no application).
// Never throws.
void report(const std::exception &error) noexcept;
void reportUnknown() noexcept;

template <typename F>
void run(F &&fn) noexcept
{
    try {
        std::invoke(std::forward<F>(fn));
    } catch (const std::exception &error) {
        report(error);
    } catch (...) {
        reportUnknown();
    }
}

} // namespace ErrorGuard

// A callable running `fn` inside the guard, taking whatever arguments `fn` takes
// (so Qt can connect it to a signal with more arguments).
template <typename F>
auto guarded(F fn)
{
    return [fn = std::move(fn)](auto &&...args) mutable -> void
               requires std::invocable<F &, decltype(args)...>
    {
        ErrorGuard::run([&] { std::invoke(fn, std::forward<decltype(args)>(args)...); });
    };
}

// A member function of `object` run inside the guard, with the method's own parameters.
template <typename Object, typename Class, typename R, typename... Args>
auto guarded(Object *object, R (Class::*method)(Args...))
{
    return [object, method](Args... args) {
        ErrorGuard::run([&] { (object->*method)(std::forward<Args>(args)...); });
    };
}

// A handler taking the component that raised the event (`void xClick(QObject *Sender)`)
// receives the sender, whatever the signal carries.
template <typename Sender, typename Signal, typename Receiver, typename Class, typename R>
QMetaObject::Connection bindGuarded(Sender *sender, Signal signal, Receiver *receiver,
                                    R (Class::*handler)(QObject *))
{
    return QObject::connect(sender, signal, receiver, [sender, receiver, handler] {
        ErrorGuard::run([&] { (receiver->*handler)(sender); });
    });
}

// Connects a signal to a handler through the guard. The handler is a member function
// of `receiver` or any callable; the connection ends with the receiver.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection bindGuarded(Sender *sender, Signal signal, Receiver *receiver, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return QObject::connect(sender, signal, receiver, guarded(receiver, handler));
    else
        return QObject::connect(sender, signal, receiver, guarded(std::move(handler)));
}
