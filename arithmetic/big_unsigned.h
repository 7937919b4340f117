#pragma once

#include <array>
#include <cstdint>

// The largest power of five that fits 64 bits: 5^27 < 2^64 <= 5^28.
inline constexpr int kLargestLimbPowerOf5 = 27;

// Gives 5^exponent for 0 <= exponent <= kLargestLimbPowerOf5.
constexpr std::uint64_t limbPowerOf5(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 5;
    }
    return power;
}

// An exact unsigned integer of fixed capacity, for the few scalings of an extended value by
// a power of ten that do not fit 128 bits. Capacity covers m * 5^k and m * 2^s for every
// finite extended value with its 18-digit scaling (about 11,600 bits), with room for the
// products of one division step.
// Exceeding the capacity is caught by an assert only: a release build would write past the
// limbs. The callers' bound rules it out: the largest scalings of extended values need about
// 11,600 of the kLimbs * 64 = 12,288 bits.
class BigUnsigned {
public:
    static constexpr int kLimbs = 192;

    explicit BigUnsigned(std::uint64_t value = 0) noexcept;

    // Multiplies by `factor`. The product must fit the capacity.
    void multiply(std::uint64_t factor) noexcept;

    // Gives 5^exponent for 0 <= exponent <= kLargestPowerOf5, from a table built at first use.
    static BigUnsigned powerOf5(int exponent) noexcept;
    static constexpr int kLargestPowerOf5 = 5183; // beyond the 4950 that extended values need

    // Multiplies by 2^bits, bits >= 0. The product must fit the capacity.
    void shiftLeft(int bits) noexcept;

    // Subtracts `smaller`, which must not exceed this value.
    void subtract(const BigUnsigned& smaller) noexcept;

    // Gives the number of significant bits (0 for zero).
    int bitLength() const noexcept;

    // Gives the 128 bits of this value from bit `position` upwards.
    unsigned __int128 bitsFrom(int position) const noexcept;

    // Gives -1, 0 or 1 as a is less than, equal to or greater than b.
    friend int compare(const BigUnsigned& a, const BigUnsigned& b) noexcept;

private:
    std::uint64_t limb(int index) const noexcept { return index < size_ ? limbs_[index] : 0; }
    void trim() noexcept;

    std::array<std::uint64_t, kLimbs> limbs_{}; // least significant first
    int size_ = 0;                              // limbs in use; the top one is not 0
};

// Divides `dividend` by `divisor` (not 0); the quotient must be below 2^64, that is
// dividend < divisor * 2^64. Gives the quotient and leaves the remainder in `dividend`.
std::uint64_t divideWithSmallQuotient(BigUnsigned& dividend, const BigUnsigned& divisor) noexcept;
