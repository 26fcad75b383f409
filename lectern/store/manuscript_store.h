#pragma once
// The packed manual, read-only: header fields, stored lines and the pack
// table. A store is only ever made from bytes that passed the checks of
// CheckStore, so no accessor can read outside it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lectern {

class ManuscriptStore {
 public:
  // The store, or nullopt with the reason in *error when the bytes break a limit.
  static std::optional<ManuscriptStore> FromBytes(std::vector<uint8_t> bytes, std::string* error);

  int leftMargin() const { return byte(1); }
  uint8_t colourScheme() const { return byte(2); }
  std::string title() const;
  int headingCount() const;
  std::string heading(int k) const;  // 1-based
  uint8_t menuStyle() const;
  int sectionCount() const;
  std::string sectionTitle(int i) const;  // 1-based
  int sectionStart(int i) const;          // 1-based
  int lineCount() const;
  uint16_t lineStart(int n) const;  // offset of line n in the text block
  bool packing() const;
  int infoCount() const;
  std::string infoLine(int k) const;  // 1-based
  uint8_t outputPermission() const;

  // The stored bytes of line n without its carriage return; empty beyond the
  // last line.
  std::span<const uint8_t> line(int n) const;
  // The characters a pack code stands for.
  std::string_view packEntry(uint8_t code) const;

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  explicit ManuscriptStore(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  uint8_t byte(std::size_t offset) const { return bytes_[offset]; }
  std::span<const uint8_t> textBlock() const;

  std::vector<uint8_t> bytes_;
};

// Why the bytes are not a usable store, or nullopt when they are.
std::optional<std::string> CheckStore(std::span<const uint8_t> bytes);

}  // namespace lectern
