#pragma once
// Starting a program with the viewer's image out of memory: in expanded
// memory when a driver has room, else in a swap file; read back and checked
// when the program has ended.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos.h"
#include "start_machine.h"
#include "swap_image.h"

namespace lectern {

// Exit codes when the image cannot be brought back.
constexpr int kExitNoMemoryBack = 255;
constexpr int kExitSwapFileLost = 254;
constexpr int kExitExpandedMemoryLost = 253;

class SwapStart {
 public:
  // The result of start when the program could not be attempted.
  static constexpr int kNotAttempted = 1;
  static constexpr std::size_t kFilePiece = 32768;

  SwapStart(SwapImage& image, const StartMachine& machine) : image_(image), machine_(machine) {}
  ~SwapStart() { release(); }
  SwapStart(const SwapStart&) = delete;
  SwapStart& operator=(const SwapStart&) = delete;

  // Reserves room for the image; false when neither expanded memory nor the
  // disk can take it (the caller then starts the program directly).
  bool prepare(std::string_view swapFileName);
  // Runs the program while the image is away: 0 when it ran, else the DOS
  // error of the start, or kNotAttempted. Ends the process when the image
  // cannot be brought back.
  int start(const std::string& path, const std::vector<std::string>& arguments);
  // Frees the expanded memory, or deletes the swap file.
  void release();

  // The hangup or termination that came while the last program ran, or 0.
  int endSignal() const { return endSignal_; }
  bool expandedMemoryActive() const { return handle_.has_value(); }
  bool fileActive() const { return file_.isOpen(); }

 private:
  bool prepareExpandedMemory(std::size_t size);
  bool prepareFile(std::string_view swapFileName, std::size_t size);
  using PageCopy = std::function<void(std::size_t offset, std::size_t count, uint8_t* frame)>;
  bool saveToExpandedMemory(std::span<const uint8_t> bytes);
  bool readFromExpandedMemory(std::vector<uint8_t>& bytes);
  bool throughExpandedMemory(std::size_t size, const PageCopy& copy);
  bool saveToFile(std::span<const uint8_t> bytes);
  bool readFromFile(std::vector<uint8_t>& bytes);
  std::vector<uint8_t> roomForImage();
  [[noreturn]] void endProcess(int status);

  SwapImage& image_;
  const StartMachine& machine_;
  std::size_t imageSize_ = 0;
  std::optional<uint16_t> handle_;
  pc::dos::File file_;
  std::string fileName_;
  int endSignal_ = 0;
};

}  // namespace lectern
