#pragma once

#include <concepts>
#include <limits>
#include <optional>

// Whole-number arithmetic that reports a result outside its type instead of overflowing, which
// for signed types is undefined behaviour. C++20 has no such operations of its own: the
// compiler's built-ins are used where there are some, the portable forms elsewhere.
namespace checked {

// Each operation decided by comparisons within the type's range, before it is done.
namespace portable {

template<std::signed_integral T>
constexpr std::optional<T> add(T a, T b)
{
    if (b > 0 ? a > std::numeric_limits<T>::max() - b : a < std::numeric_limits<T>::min() - b)
        return std::nullopt;
    return T(a + b);
}

template<std::signed_integral T>
constexpr std::optional<T> subtract(T a, T b)
{
    if (b < 0 ? a > std::numeric_limits<T>::max() + b : a < std::numeric_limits<T>::min() + b)
        return std::nullopt;
    return T(a - b);
}

template<std::signed_integral T>
constexpr std::optional<T> multiply(T a, T b)
{
    constexpr T max = std::numeric_limits<T>::max();
    constexpr T min = std::numeric_limits<T>::min();
    if (a == 0 || b == 0)
        return T(0);
    // The quotients below never overflow: the divisor is never -1 with the dividend at min.
    const bool fits = a > 0 ? (b > 0 ? a <= max / b : b >= min / a)
                            : (b > 0 ? a >= min / b : b >= max / a);
    if (!fits)
        return std::nullopt;
    return T(a * b);
}

} // namespace portable

#if defined(__has_builtin)
#if __has_builtin(__builtin_add_overflow) && __has_builtin(__builtin_sub_overflow) \
    && __has_builtin(__builtin_mul_overflow)
#define NORVANE_OVERFLOW_BUILTINS 1
#endif
#endif

template<std::signed_integral T>
constexpr std::optional<T> add(T a, T b)
{
#ifdef NORVANE_OVERFLOW_BUILTINS
    T result{};
    if (__builtin_add_overflow(a, b, &result))
        return std::nullopt;
    return result;
#else
    return portable::add(a, b);
#endif
}

template<std::signed_integral T>
constexpr std::optional<T> subtract(T a, T b)
{
#ifdef NORVANE_OVERFLOW_BUILTINS
    T result{};
    if (__builtin_sub_overflow(a, b, &result))
        return std::nullopt;
    return result;
#else
    return portable::subtract(a, b);
#endif
}

template<std::signed_integral T>
constexpr std::optional<T> multiply(T a, T b)
{
#ifdef NORVANE_OVERFLOW_BUILTINS
    T result{};
    if (__builtin_mul_overflow(a, b, &result))
        return std::nullopt;
    return result;
#else
    return portable::multiply(a, b);
#endif
}

} // namespace checked
