/*
 * Holds the one machine block this process uses, mapped from a memory file so that children can
 * map the same bytes. createState() fills a block and publishes its descriptor in PC_SHARED;
 * attachState() checks and adopts the one a parent published. handStateToChild() then decides,
 * between fork and exec, whether the child may have it.
 */
#include "state.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pc::detail {
namespace {

SharedState* current = nullptr;
int currentFd = -1;

SharedState* mapBlock(int fd) {
  void* p = mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<SharedState*>(p);
}

}  // namespace

// Code that runs before any block exists gets a default colour one of 25 rows.
SharedState& state() {
  if (current == nullptr) createState(Video::kModeColour, 25);
  return *current;
}

void createState(uint8_t mode, int availableRows) {
  // A later call keeps the mapping and resets its contents, so references from state() stay good
  // and attached programs see the reset.
  if (current == nullptr) {
    // Close-on-exec: only the package's own children are handed the block.
    currentFd = memfd_create("pc-machine", MFD_CLOEXEC);
    if (currentFd >= 0 && ftruncate(currentFd, sizeof(SharedState)) == 0) current = mapBlock(currentFd);
    if (current == nullptr) {
      // No shared memory: the machine still works, children just cannot attach.
      static SharedState local;
      current = &local;
      currentFd = -1;
    }
  }
  *current = SharedState{};
  current->magic = SharedState::kMagic;
  current->version = SharedState::kVersion;
  current->size = sizeof(SharedState);
  current->rows = 25;
  current->availableRows = availableRows;
  current->mode = mode;
  current->blink = 1;
  current->cursorTop = mode == Video::kModeMono ? 11 : 6;
  current->cursorBottom = mode == Video::kModeMono ? 12 : 7;
  current->cursorColumn = 1;
  current->cursorRow = 1;
  current->mouseColumn = 40;
  current->mouseRow = 13;
  for (std::size_t i = 0; i < sizeof current->video; i += 2) {
    current->video[i] = ' ';
    current->video[i + 1] = 0x07;
  }
  if (currentFd >= 0) setenv("PC_SHARED", std::to_string(currentFd).c_str(), 1);
}

bool attachState(const char* value, const char** reason) {
  char* end = nullptr;
  errno = 0;
  long fd = std::strtol(value, &end, 10);
  struct stat st {};
  // Text such as "", "12x" or "-1" is refused, and fstat() shows whether the descriptor is open.
  if (errno != 0 || end == value || *end != '\0' || fd < 0 || fd > 65535 ||
      fstat(static_cast<int>(fd), &st) != 0) {
    *reason = "PC_SHARED does not name an open shared block";
    return false;
  }
  // Checked before mapping, because touching pages past the end of a shorter file would raise
  // SIGBUS.
  if (st.st_size != static_cast<off_t>(sizeof(SharedState))) {
    *reason = "PC_SHARED names a block of the wrong size";
    return false;
  }
  SharedState* block = mapBlock(static_cast<int>(fd));
  if (block == nullptr) {
    *reason = "PC_SHARED block cannot be mapped";
    return false;
  }
  if (block->magic != SharedState::kMagic || block->version != SharedState::kVersion ||
      block->size != sizeof(SharedState) || block->rows < 25 || block->rows > Video::kMaxRows ||
      block->keyCount > Keyboard::kBufferSize || block->keyHead >= Keyboard::kBufferSize ||
      block->consoleTextLength > sizeof block->consoleText) {
    munmap(block, sizeof(SharedState));
    *reason = "PC_SHARED block is not a machine block";
    return false;
  }
  // A block used before stays mapped; a caller that attaches repeatedly has to unmap it.
  current = block;
  currentFd = static_cast<int>(fd);
  // Handed across our parent's exec; from here on only to our own children.
  fcntl(currentFd, F_SETFD, fcntl(currentFd, F_GETFD) | FD_CLOEXEC);
  return true;
}

void handStateToChild(bool ours) {
  if (ours && currentFd >= 0) {
    // Descriptor flags belong to the process, so clearing this one in the child leaves the
    // parent's descriptor close-on-exec.
    fcntl(currentFd, F_SETFD, fcntl(currentFd, F_GETFD) & ~FD_CLOEXEC);
  } else {
    unsetenv("PC_SHARED");
  }
}

}  // namespace pc::detail
