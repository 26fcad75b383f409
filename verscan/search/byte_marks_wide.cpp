#include "byte_marks_wide.h"

#if defined(VERSCAN_WIDE_MARKS) && __has_include(<sys/platform/x86.h>)
// The header is written for C: clang's C++ knows its _Bool as bool only.
#if defined(__clang__)
#define _Bool bool
#endif
#include <sys/platform/x86.h>
#if defined(__clang__)
#undef _Bool
#endif
#define VERSCAN_FEATURES_FROM_LIBC 1
#endif

namespace verscan::byte_marks {
namespace {

// The C library has asked the processor already at start; asking it again
// (CPUID) costs microseconds on a virtual machine that traps it.
bool ProcessorHasWide() {
#if defined(VERSCAN_FEATURES_FROM_LIBC)
  return CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(BMI1) && CPU_FEATURE_ACTIVE(LZCNT);
#elif defined(VERSCAN_WIDE_MARKS)
  __builtin_cpu_init();  // this may run before the runtime's own start-up code
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("lzcnt");
#else
  return false;
#endif
}

const Form widest = ProcessorHasWide() ? Form::kWide : Form::kNarrow;
Form used = widest;

}  // namespace

Form UsedForm() { return used; }

bool Available(Form form) { return static_cast<int>(form) <= static_cast<int>(widest); }

UsingForm::UsingForm(Form form) : before_(used) { used = Available(form) ? form : Form::kNarrow; }

UsingForm::~UsingForm() { used = before_; }

}  // namespace verscan::byte_marks
