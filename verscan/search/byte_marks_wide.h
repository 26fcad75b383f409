#pragma once
// The 64-byte looks of the scans in two forms: Narrow, in blocks of
// byte_marks.h, which every processor runs, and Wide, two 32-byte AVX2
// looks, for the x86-64 processors that have it. A scan is written once as
// a template over the form and compiled for each; UseWide says which one
// runs, decided once from the processor.
//
// Every Wide function is compiled for AVX2 (with BMI and LZCNT, which
// every AVX2 processor has): only code compiled for the same target
// (VERSCAN_WIDE_TARGET), and run only when UseWide() holds, may call it.

#include <array>
#include <cstdint>

#include "byte_marks.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VERSCAN_WIDE_MARKS 1
#include <immintrin.h>
#endif

namespace verscan::byte_marks {

// Whether the Wide form runs: where the processor has it, unless told
// otherwise (tests compare the two forms).
bool UseWide();
// Whether this processor can run the Wide form.
bool WideAvailable();
// Sets the form that runs; Wide only where it is available. Returns the
// form that ran before.
bool SetUseWide(bool wide);

// Runs the form given (as SetUseWide would) while it lives.
class UsingForm {
 public:
  explicit UsingForm(bool wide) : before_(SetUseWide(wide)) {}
  ~UsingForm() { SetUseWide(before_); }
  UsingForm(const UsingForm&) = delete;
  UsingForm& operator=(const UsingForm&) = delete;

 private:
  bool before_;
};

struct Narrow {
  static uint64_t Letters(const char* p) { return Marks64(p, byte_marks::Letters); }
  static uint64_t Letter(const char* p, char lower) {
    return Marks64(p, [lower](const char* q) { return byte_marks::Letter(q, lower); });
  }
  static uint64_t AnyLetter(const char* p, const std::array<char, 3>& lower) {
    return Marks64(p, [&lower](const char* q) { return byte_marks::AnyLetter(q, lower); });
  }
  static LineMarks Lines(const char* p) { return LineMarks64(p); }
};

#if defined(VERSCAN_WIDE_MARKS)

// The target of every function that uses Wide: [[VERSCAN_WIDE_TARGET]].
#define VERSCAN_WIDE_TARGET gnu::target("avx2,bmi,lzcnt")

struct Wide {
  [[VERSCAN_WIDE_TARGET]] static uint64_t Letters(const char* p) {
    return Join(LettersOf(Load(p)), LettersOf(Load(p + 32)));
  }
  [[VERSCAN_WIDE_TARGET]] static uint64_t Letter(const char* p, char lower) {
    const __m256i letter = _mm256_set1_epi8(lower);
    return Join(_mm256_cmpeq_epi8(Folded(p), letter), _mm256_cmpeq_epi8(Folded(p + 32), letter));
  }
  [[VERSCAN_WIDE_TARGET]] static uint64_t AnyLetter(const char* p, const std::array<char, 3>& lower) {
    const __m256i a = _mm256_set1_epi8(lower[0]);
    const __m256i b = _mm256_set1_epi8(lower[1]);
    const __m256i c = _mm256_set1_epi8(lower[2]);
    return Join(AnyOf(Folded(p), a, b, c), AnyOf(Folded(p + 32), a, b, c));
  }
  [[VERSCAN_WIDE_TARGET]] static LineMarks Lines(const char* p) {
    const __m256i low = Load(p);
    const __m256i high = Load(p + 32);
    LineMarks marks;
    marks.controls = Join(ControlsOf(low), ControlsOf(high));
    marks.ends = Join(EitherOf(low, '\r', '\n'), EitherOf(high, '\r', '\n'));
    marks.headingStarts = Join(EitherOf(low, '.', 'B'), EitherOf(high, '.', 'B'));
    return marks;
  }

 private:
  [[VERSCAN_WIDE_TARGET]] static __m256i Load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  // One bit per byte of low, then of high.
  [[VERSCAN_WIDE_TARGET]] static uint64_t Join(__m256i low, __m256i high) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
           static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(high))) << 32;
  }
  [[VERSCAN_WIDE_TARGET]] static __m256i Folded(const char* p) { return _mm256_or_si256(Load(p), _mm256_set1_epi8(0x20)); }
  [[VERSCAN_WIDE_TARGET]] static __m256i LettersOf(__m256i bytes) {
    const __m256i offset = _mm256_sub_epi8(_mm256_or_si256(bytes, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('a'));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(offset, _mm256_set1_epi8(25)), offset);
  }
  [[VERSCAN_WIDE_TARGET]] static __m256i ControlsOf(__m256i bytes) {
    return _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, _mm256_set1_epi8(0x1F)), bytes);
  }
  [[VERSCAN_WIDE_TARGET]] static __m256i EitherOf(__m256i bytes, char a, char b) {
    return _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(a)), _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(b)));
  }
  [[VERSCAN_WIDE_TARGET]] static __m256i AnyOf(__m256i bytes, __m256i a, __m256i b, __m256i c) {
    return _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, a), _mm256_cmpeq_epi8(bytes, b)),
                           _mm256_cmpeq_epi8(bytes, c));
  }
};

#endif

}  // namespace verscan::byte_marks
