// The floor of any search over files: map each file named and let memchr
// run over every byte of it (looking for a NUL, which book files do not
// hold). Prints how many NULs it met. A search that reads every byte can
// hardly be faster than this.
//
//   memchr_yardstick FILE...
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  unsigned long found = 0;
  for (int i = 1; i < argc; ++i) {
    int fd = open(argv[i], O_RDONLY);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) {
      std::perror(argv[i]);
      return 1;
    }
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    if (size > 0) {
      void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
      if (map == MAP_FAILED) {
        std::perror(argv[i]);
        return 1;
      }
      const char* p = static_cast<const char*>(map);
      const char* const end = p + size;
      while (const void* hit = std::memchr(p, 0, static_cast<std::size_t>(end - p))) {
        ++found;
        p = static_cast<const char*>(hit) + 1;
      }
      munmap(map, size);
    }
    close(fd);
  }
  std::printf("%lu\n", found);
  return 0;
}
