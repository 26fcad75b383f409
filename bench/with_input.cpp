// with_input FILE PROGRAM [ARGUMENT...]: runs PROGRAM with FILE as its
// standard input, without a shell, so that a benchmark can time a program
// that reads its commands from there (bible's concordance) as it times the
// others: by exec, with no shell start to subtract.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: with_input FILE PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const int input = ::open(argv[1], O_RDONLY);
  if (input < 0 || ::dup2(input, STDIN_FILENO) < 0) {
    std::perror(argv[1]);
    return 2;
  }
  ::close(input);
  ::execvp(argv[2], argv + 2);
  std::perror(argv[2]);
  return 127;
}
