#pragma once
// A counter of N decimal digits, counted digit by digit as VERSCAN's
// counters are: a carry out of the leftmost digit is lost (99 + 1 = 00) and
// so is a borrow (00 - 1 = 99).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace verscan {

template <std::size_t N>
class DigitCounter {
 public:
  DigitCounter() { digits_.fill('0'); }
  explicit DigitCounter(unsigned value) { setValue(value); }

  // Keeps the last N decimal digits of value.
  void setValue(unsigned value) {
    for (std::size_t i = N; i-- > 0;) {
      digits_[i] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  }
  void reset() { digits_.fill('0'); }

  void increment() {
    for (std::size_t i = N; i-- > 0;) {
      if (digits_[i] != '9') {
        ++digits_[i];
        return;
      }
      digits_[i] = '0';
    }
  }
  void decrement() {
    for (std::size_t i = N; i-- > 0;) {
      if (digits_[i] != '0') {
        --digits_[i];
        return;
      }
      digits_[i] = '9';
    }
  }

  unsigned value() const {
    unsigned v = 0;
    for (char d : digits_) v = v * 10 + static_cast<unsigned>(d - '0');
    return v;
  }
  bool isZero() const { return value() == 0; }
  std::string_view text() const { return {digits_.data(), N}; }

  bool operator==(const DigitCounter&) const = default;
  bool operator==(std::string_view digits) const { return text() == digits; }

 private:
  std::array<char, N> digits_;
};

}  // namespace verscan
