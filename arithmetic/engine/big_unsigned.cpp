/*
 * Does exact integer arithmetic on 64-bit limbs, least significant first, in a fixed array whose
 * limbs from size_ upwards hold no meaning. The members keep the top used limb other than 0, so a
 * bit length or a comparison can start from the size alone. Powers of five are finished from a
 * table by limb multiplications. Division estimates the quotient from leading bits, multiplies
 * back and corrects by whole divisors. Growth past the last limb ends in failPrecondition before
 * that limb is written.
 */
#include "big_unsigned.h"

#include "precondition.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kLimbBits = 64;

} // namespace

BigUnsigned::BigUnsigned(std::uint64_t value) noexcept {
    limbs_[0] = value;
    // Zero has no limbs in use, which keeps the rule that the top used limb is not 0.
    size_ = value != 0 ? 1 : 0;
}

BigUnsigned::BigUnsigned(const BigUnsigned& other) noexcept : size_(other.size_) {
    std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
}

BigUnsigned& BigUnsigned::operator=(const BigUnsigned& other) noexcept {
    size_ = other.size_;
    std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
    return *this;
}

// The addend turns into the carry: after limb 0 it is 1 or 0, and the loop ends at the first 0. A
// new limb is cleared first because unused limbs are unset, and it then receives a carry other
// than 0, so no trim is needed.
void BigUnsigned::add(std::uint64_t addend) noexcept {
    for (int i = 0; addend != 0; ++i) {
        if (i == size_) {
            if (size_ == kLimbs) [[unlikely]] {
                failPrecondition("BigUnsigned::add", "sum with %llu beyond %d bits",
                                 static_cast<unsigned long long>(addend), kCapacityBits);
            }
            limbs_[size_++] = 0;
        }
        limbs_[i] += addend;
        // An unsigned sum wrapped exactly when it is below what was added: 2^64 - 1 plus 1 gives
        // 0, and 0 < 1 carries 1.
        addend = limbs_[i] < addend ? 1 : 0;
    }
}

void BigUnsigned::multiply(std::uint64_t factor) noexcept {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
        // This cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is still below 2^128.
        unsigned __int128 product = static_cast<unsigned __int128>(limbs_[i]) * factor + carry;
        limbs_[i] = static_cast<std::uint64_t>(product);
        carry = static_cast<std::uint64_t>(product >> kLimbBits);
    }
    if (carry != 0) {
        if (size_ == kLimbs) [[unlikely]] {
            failPrecondition("BigUnsigned::multiply", "product by %llu beyond %d bits",
                             static_cast<unsigned long long>(factor), kCapacityBits);
        }
        limbs_[size_++] = carry;
    }
    // A factor of 0 leaves limbs that are all 0, and trimming brings the size back to 0.
    trim();
}

BigUnsigned BigUnsigned::powerOf5(int exponent) noexcept {
    requireInRange("BigUnsigned::powerOf5", "exponent", exponent, 0, kLargestPowerOf5);
    // Every 8th limb power, so that at most 8 limb multiplications finish any power.
    constexpr int kTableStep = 8 * kLargestLimbPowerOf5;
    constexpr int kTableSize = (kLargestPowerOf5 + 1) / kTableStep;
    static_assert(kTableSize * kTableStep == kLargestPowerOf5 + 1);
    static const std::array<BigUnsigned, kTableSize> table = [] {
        std::array<BigUnsigned, kTableSize> powers;
        BigUnsigned power(1);
        // Entry i holds 5^(216 * i). The power is raised once more after the last entry, to 5^9936
        // of about 23,071 bits, so that must fit the capacity too.
        for (BigUnsigned& entry : powers) {
            entry = power;
            for (int i = 0; i < kTableStep; i += kLargestLimbPowerOf5) {
                power.multiply(limbPowerOf5(kLargestLimbPowerOf5));
            }
        }
        return powers;
    }();
    // Exponent 1000 takes entry 4, which is 5^864, and leaves 136: five multiplications by 5^27
    // and one by 5^1.
    BigUnsigned power = table[exponent / kTableStep];
    int rest = exponent % kTableStep;
    for (; rest >= kLargestLimbPowerOf5; rest -= kLargestLimbPowerOf5) {
        power.multiply(limbPowerOf5(kLargestLimbPowerOf5));
    }
    power.multiply(limbPowerOf5(rest));
    return power;
}

void BigUnsigned::shiftLeft(int bits) noexcept {
    requireInRange("BigUnsigned::shiftLeft", "shift", bits, 0, kCapacityBits - bitLength());
    // Zero must keep its size of 0; the size computed below would give it limbs.
    if (size_ == 0) {
        return;
    }
    const int limbShift = bits / kLimbBits;
    const int bitShift = bits % kLimbBits;
    // Counted from the bits: a shift into the top limb's free bits adds no limb.
    const int newSize = (bitLength() + bits + kLimbBits - 1) / kLimbBits;
    // From the top down, so that no limb is overwritten before it is read.
    for (int i = newSize - 1; i >= limbShift; --i) {
        // size_ stays at the old value during this loop, because limb() relies on it to give 0
        // above the old top instead of an unset limb.
        const int source = i - limbShift;
        std::uint64_t shifted = limb(source) << bitShift;
        // With bitShift 0 the right shift would be by 64, which is undefined for a 64-bit limb.
        if (bitShift != 0 && source > 0) {
            shifted |= limb(source - 1) >> (kLimbBits - bitShift);
        }
        limbs_[i] = shifted;
    }
    for (int i = 0; i < limbShift; ++i) {
        limbs_[i] = 0;
    }
    size_ = newSize;
    trim();
}

void BigUnsigned::subtract(const BigUnsigned& smaller) noexcept {
    // A larger subtrahend has more limbs or leaves a borrow out of the top limb.
    const int valueBits = bitLength();
    std::uint64_t borrow = 0;
    if (smaller.size_ <= size_) {
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t subtrahend = smaller.limb(i);
            const std::uint64_t difference = limbs_[i] - subtrahend - borrow;
            // This has to read the limb before the difference replaces it. An equal subtrahend
            // borrows as well when a borrow came in.
            borrow = (limbs_[i] < subtrahend || (limbs_[i] == subtrahend && borrow != 0)) ? 1 : 0;
            limbs_[i] = difference;
        }
    }
    if (smaller.size_ > size_ || borrow != 0) [[unlikely]] {
        failPrecondition("BigUnsigned::subtract",
                         "subtrahend of %d bits larger than the value of %d bits",
                         smaller.bitLength(), valueBits);
    }
    trim();
}

int BigUnsigned::bitLength() const noexcept {
    if (size_ == 0) {
        return 0;
    }
    return (size_ - 1) * kLimbBits + std::bit_width(limbs_[size_ - 1]);
}

unsigned __int128 BigUnsigned::bitsFrom(int position) const noexcept {
    // A start inside a limb spreads 128 bits over three limbs. Position 70 takes 58 bits from limb
    // 1, 64 from limb 2 and the low 6 of limb 3. At bitShift 0 two limbs are enough, and the third
    // shift would be an undefined one by 128.
    const int first = position / kLimbBits;
    const int bitShift = position % kLimbBits;
    unsigned __int128 bits = limb(first) >> bitShift;
    bits |= static_cast<unsigned __int128>(limb(first + 1)) << (kLimbBits - bitShift);
    if (bitShift != 0) {
        bits |= static_cast<unsigned __int128>(limb(first + 2)) << (2 * kLimbBits - bitShift);
    }
    return bits;
}

void BigUnsigned::trim() noexcept {
    while (size_ > 0 && limbs_[size_ - 1] == 0) {
        --size_;
    }
}

int BigUnsigned::compareShifted(const BigUnsigned& a, const BigUnsigned& b,
                                int limbShift) noexcept {
    // Zero stays without limbs however far it is shifted. With no zero limbs on top, the number
    // with more limbs is the larger.
    const int bSize = b.size_ == 0 ? 0 : b.size_ + limbShift;
    if (a.size_ != bSize) {
        return a.size_ < bSize ? -1 : 1;
    }
    for (int i = a.size_ - 1; i >= 0; --i) {
        const std::uint64_t bLimb = i >= limbShift ? b.limbs_[i - limbShift] : 0;
        if (a.limbs_[i] != bLimb) {
            return a.limbs_[i] < bLimb ? -1 : 1;
        }
    }
    return 0;
}

int compare(const BigUnsigned& a, const BigUnsigned& b) noexcept {
    return BigUnsigned::compareShifted(a, b, 0);
}

std::uint64_t divideWithSmallQuotient(BigUnsigned& dividend, const BigUnsigned& divisor) noexcept {
    if (divisor.size_ == 0) [[unlikely]] {
        failPrecondition("divideWithSmallQuotient", "divisor 0");
    }
    // One limb up is 2^64; beyond it the estimate below would be cut to 128 bits and the
    // correction would count for ever.
    if (BigUnsigned::compareShifted(dividend, divisor, 1) >= 0) [[unlikely]] {
        failPrecondition("divideWithSmallQuotient",
                         "quotient of a %d-bit dividend by a %d-bit divisor reaches 2^64",
                         dividend.bitLength(), divisor.bitLength());
    }
    // Estimate the quotient from the divisor's top 64 bits and the dividend's bits above the
    // same position. With the divisor's top bit in the estimate the estimate is at most 2 too
    // large or 1 too small; exact when the divisor has no more than 64 bits.
    constexpr unsigned __int128 kQuotientLimit = ~std::uint64_t{0};
    const int position = divisor.bitLength() > kLimbBits ? divisor.bitLength() - kLimbBits : 0;
    const auto divisorTop = static_cast<std::uint64_t>(divisor.bitsFrom(position));
    // The check above leaves the dividend at most 64 bits longer than the divisor, so these 128
    // bits lose none at the top. For 2^66 by 2^65 + 1 the position is 2 and the estimate 2^64 /
    // 2^63 = 2; the product 2^66 + 2 is too large, so one step back gives quotient 1 and remainder
    // 2^65 - 1.
    const unsigned __int128 estimate = dividend.bitsFrom(position) / divisorTop;
    std::uint64_t quotient =
        static_cast<std::uint64_t>(estimate < kQuotientLimit ? estimate : kQuotientLimit);

    BigUnsigned product = divisor;
    product.multiply(quotient);
    // Once this ends the product does not exceed the dividend, which the subtraction after it
    // requires.
    while (compare(product, dividend) > 0) {
        product.subtract(divisor);
        --quotient;
    }
    dividend.subtract(product);
    while (compare(dividend, divisor) >= 0) {
        dividend.subtract(divisor);
        ++quotient;
    }
    return quotient;
}
