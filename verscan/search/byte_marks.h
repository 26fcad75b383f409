#pragma once
// Marks positions of a block of bytes, many at a time: bit i of a result
// stands for byte p[i]. Blocks are 16 bytes with SSE2 and 8 bytes (in one
// 64-bit word) elsewhere.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace verscan::byte_marks {

#if defined(__SSE2__)

inline constexpr std::size_t kBlock = 16;

// Bytes equal to c.
inline uint32_t Equal(const char* p, char c) {
  __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}

// Control characters: bytes 0 to 31.
inline uint32_t Controls(const char* p) {
  __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes)));
}

// Letters A to Z and a to z.
inline uint32_t Letters(const char* p) {
  __m128i bytes = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8(0x20));
  __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8('a'));  // a letter lands on 0 to 25
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(25)), offset)));
}

// Bytes that are the lower-case letter given, in either case.
inline uint32_t Letter(const char* p, char lower) {
  __m128i bytes = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8(0x20));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(lower))));
}

// Bytes that are one of the three lower-case letters given, in either case.
inline uint32_t AnyLetter(const char* p, const std::array<char, 3>& lower) {
  __m128i bytes = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8(0x20));
  __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(lower[0])),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8(lower[1]))),
                              _mm_cmpeq_epi8(bytes, _mm_set1_epi8(lower[2])));
  return static_cast<uint32_t>(_mm_movemask_epi8(hits));
}

#else

inline constexpr std::size_t kBlock = 8;

namespace detail {
constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;

inline uint64_t Load(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}
// The top bit of every byte of v that is zero, and nothing else.
inline uint64_t ZeroBytes(uint64_t v) { return ~(((v & kLow7) + kLow7) | v | kLow7); }
// One bit per byte: bit i for byte i's top bit.
inline uint32_t Gather(uint64_t tops) { return static_cast<uint32_t>(((tops >> 7) * 0x0102040810204080) >> 56); }
}  // namespace detail

inline uint32_t Equal(const char* p, char c) {
  return detail::Gather(detail::ZeroBytes(detail::Load(p) ^ (static_cast<unsigned char>(c) * detail::kOnes)));
}

inline uint32_t Controls(const char* p) {
  return detail::Gather(detail::ZeroBytes(detail::Load(p) & (0xE0 * detail::kOnes)));
}

inline uint32_t Letters(const char* p) {
  uint32_t marks = 0;
  for (std::size_t i = 0; i < kBlock; ++i) {
    unsigned char folded = static_cast<unsigned char>(p[i]) | 0x20;
    if (folded >= 'a' && folded <= 'z') marks |= 1u << i;
  }
  return marks;
}

inline uint32_t Letter(const char* p, char lower) {
  uint64_t bytes = detail::Load(p) | (0x20 * detail::kOnes);
  return detail::Gather(detail::ZeroBytes(bytes ^ (static_cast<unsigned char>(lower) * detail::kOnes)));
}

inline uint32_t AnyLetter(const char* p, const std::array<char, 3>& lower) {
  uint64_t bytes = detail::Load(p) | (0x20 * detail::kOnes);
  uint64_t hits = 0;
  for (char letter : lower) hits |= detail::ZeroBytes(bytes ^ (static_cast<unsigned char>(letter) * detail::kOnes));
  return detail::Gather(hits);
}

#endif

// Where the first letter given stands before the second (both lower case,
// either case in the text): bit i for p[i] and p[i + 1].
inline uint32_t Pair(const char* p, char first, char second) { return Letter(p, first) & Letter(p + 1, second); }
inline uint32_t AnyPair(const char* p, const std::array<char, 3>& firsts, const std::array<char, 3>& seconds) {
  return AnyLetter(p, firsts) & AnyLetter(p + 1, seconds);
}

// Line ends: CR and LF.
inline uint32_t LineEnds(const char* p) { return Equal(p, '\r') | Equal(p, '\n'); }
// The other bytes that change how a line is read: a tab, and the Ctrl-Z
// that ends the text.
inline uint32_t TabsAndTextEnds(const char* p) { return Equal(p, '\t') | Equal(p, 0x1A); }

// The marks of 64 bytes from p, block by block: bit i for p[i]. One test of
// the whole then stands for several tests of blocks.
template <typename BlockMarks>
inline uint64_t Marks64(const char* p, BlockMarks blockMarks) {
  uint64_t marks = 0;
#pragma GCC unroll 8
  for (std::size_t i = 0; i < 64; i += kBlock) marks |= static_cast<uint64_t>(blockMarks(p + i)) << i;
  return marks;
}

// What the lines of 64 bytes from p are made of, in one look: control
// characters, line ends (CR and LF), and the two bytes a heading can
// begin with ('.' and 'B').
struct LineMarks {
  uint64_t controls = 0;
  uint64_t ends = 0;
  uint64_t headingStarts = 0;
};

inline LineMarks LineMarks64(const char* p) {
  LineMarks marks;
#pragma GCC unroll 8
  for (std::size_t i = 0; i < 64; i += kBlock) {
    marks.controls |= static_cast<uint64_t>(Controls(p + i)) << i;
    marks.ends |= static_cast<uint64_t>(LineEnds(p + i)) << i;
    marks.headingStarts |= static_cast<uint64_t>(Equal(p + i, '.') | Equal(p + i, 'B')) << i;
  }
  return marks;
}

}  // namespace verscan::byte_marks
