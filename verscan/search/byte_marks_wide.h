#pragma once
// The looks of the scans in several forms: Block, one block of
// byte_marks.h; Narrow, 64 bytes in such blocks, which every processor
// runs; and Wide, 64 bytes in two AVX2 looks, for the x86-64 processors
// that have it (the baseline of x86-64 has SSE2 only). A scan is written
// once as a template over the form and compiled for each; the form that
// runs is decided once from the processor (UsedForm).
//
// Every Wide function is compiled for AVX2: only code compiled for the same
// target ([[VERSCAN_WIDE_TARGET]]), and run only when the wide form is
// used, may call it.

#include <array>
#include <cstdint>

#include "byte_marks.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VERSCAN_WIDE_MARKS 1
#include <immintrin.h>
#endif

namespace verscan::byte_marks {

enum class Form { kNarrow, kWide };

// The form the scans run in: the widest this processor has, unless told
// otherwise (tests compare the forms).
Form UsedForm();
// Whether this processor can run the form.
bool Available(Form form);

// Runs the form given while it lives (where it is available; the narrow
// form otherwise).
class UsingForm {
 public:
  explicit UsingForm(Form form);
  ~UsingForm();
  UsingForm(const UsingForm&) = delete;
  UsingForm& operator=(const UsingForm&) = delete;

 private:
  Form before_;
};

struct Block {
  static uint32_t Letter(const char* p, char lower) { return byte_marks::Letter(p, lower); }
  static uint32_t AnyLetter(const char* p, const std::array<char, 3>& lower) { return byte_marks::AnyLetter(p, lower); }
  static uint32_t Pair(const char* p, char first, char second) { return byte_marks::Pair(p, first, second); }
  static uint32_t AnyPair(const char* p, const std::array<char, 3>& firsts, const std::array<char, 3>& seconds) {
    return byte_marks::AnyPair(p, firsts, seconds);
  }
};

struct Narrow {
  static uint64_t Letters(const char* p) { return Marks64(p, byte_marks::Letters); }
  static uint64_t Letter(const char* p, char lower) {
    return Marks64(p, [lower](const char* q) { return byte_marks::Letter(q, lower); });
  }
  static uint64_t AnyLetter(const char* p, const std::array<char, 3>& lower) {
    return Marks64(p, [&lower](const char* q) { return byte_marks::AnyLetter(q, lower); });
  }
  static uint64_t Pair(const char* p, char first, char second) {
    return Marks64(p, [first, second](const char* q) { return byte_marks::Pair(q, first, second); });
  }
  static uint64_t AnyPair(const char* p, const std::array<char, 3>& firsts, const std::array<char, 3>& seconds) {
    return Marks64(p, [&firsts, &seconds](const char* q) { return byte_marks::AnyPair(q, firsts, seconds); });
  }
  static LineMarks Lines(const char* p) { return LineMarks64(p); }
};

#if defined(VERSCAN_WIDE_MARKS)

// The target of the functions that use Wide, as an attribute. BMI and
// LZCNT come with every processor that has AVX2.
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
    return Join(AnyOf(Folded(p), lower), AnyOf(Folded(p + 32), lower));
  }
  [[VERSCAN_WIDE_TARGET]] static uint64_t Pair(const char* p, char first, char second) {
    const __m256i a = _mm256_set1_epi8(first);
    const __m256i b = _mm256_set1_epi8(second);
    return Join(_mm256_and_si256(_mm256_cmpeq_epi8(Folded(p), a), _mm256_cmpeq_epi8(Folded(p + 1), b)),
                _mm256_and_si256(_mm256_cmpeq_epi8(Folded(p + 32), a), _mm256_cmpeq_epi8(Folded(p + 33), b)));
  }
  [[VERSCAN_WIDE_TARGET]] static uint64_t AnyPair(const char* p, const std::array<char, 3>& firsts,
                                                  const std::array<char, 3>& seconds) {
    return Join(_mm256_and_si256(AnyOf(Folded(p), firsts), AnyOf(Folded(p + 1), seconds)),
                _mm256_and_si256(AnyOf(Folded(p + 32), firsts), AnyOf(Folded(p + 33), seconds)));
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
  [[VERSCAN_WIDE_TARGET]] static __m256i AnyOf(__m256i bytes, const std::array<char, 3>& lower) {
    return _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(lower[0])),
                                           _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(lower[1]))),
                           _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(lower[2])));
  }
};

#endif

}  // namespace verscan::byte_marks
