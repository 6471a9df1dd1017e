#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace tavorin {

template <class Signature>
class FunctionRef;

template <class Callable, class Borrower, class Result, class... Args>
concept BorrowedBy = !std::is_same_v<std::remove_cvref_t<Callable>,
                                     Borrower> && std::is_invocable_r_v<Result, Callable&, Args...>;

// A callable that is only borrowed for the length of a call: unlike std::function it never copies
// what it is given nor allocates, so it suits a hot path that takes a lambda it calls at once.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <BorrowedBy<FunctionRef, Result, Args...> Callable>
    FunctionRef(Callable&& callable) noexcept
        : object_{const_cast<void*>(static_cast<const void*>(std::addressof(callable)))},
          call_{[](void* object, Args... args) -> Result {
              return std::invoke(*static_cast<std::remove_reference_t<Callable>*>(object),
                                 std::forward<Args>(args)...);
          }}
    {}

    Result operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    Result (*call_)(void*, Args...);
};

} // namespace tavorin
