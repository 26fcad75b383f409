// Writes the engine fuzzer's seeds: byte 0 the work area (below 128 a small
// one), bytes 1 and 2 the file's length, the file, then the keys (one byte
// each; 0 and the next byte an extended key).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr char kBigArea = '\x80';
constexpr char kCtrlK = '\x0B', kCtrlQ = '\x11', kCtrlP = '\x10', kCtrlY = '\x19', kCtrlT = '\x14';
constexpr char kEnter = '\r', kBackspace = '\x08', kEsc = '\x1B';

std::string Extended(uint8_t scan) { return std::string(1, '\0') + static_cast<char>(scan); }
const std::string kDown = Extended(0x50), kRight = Extended(0x4D), kEnd = Extended(0x4F), kDel = Extended(0x53);

void WriteSeed(const std::filesystem::path& file, char area, const std::string& text, const std::string& keys) {
  std::string bytes{area, static_cast<char>(text.size() & 0xFF), static_cast<char>(text.size() >> 8)};
  bytes += text + keys;
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kalam_engine_fuzz_seed DIRECTORY\n";
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  const std::string lines = "First line\r\nSecond line\twith a tab\r\nThird line\r\n";
  WriteSeed(directory / "typing.bin", kBigArea, lines,
            std::string("Hello ") + kEnter + kEnd + " more" + kBackspace + kDel + kCtrlP + kEnter + kCtrlY + kCtrlT);
  WriteSeed(directory / "blocks.bin", kBigArea, lines,
            std::string{kCtrlK, 'b'} + kDown + kDown + kCtrlK + "k" + kCtrlK + "c" + kCtrlK + "v" + kCtrlK + "y" +
                kCtrlK + "h");
  WriteSeed(directory / "find_replace.bin", kBigArea, lines,
            std::string{kCtrlQ, 'a'} + "line" + kEnter + "LINE" + kEnter + "gn" + kEnter + kCtrlQ + "f" + "tab" +
                kEnter + "b" + kEnter + "\x0C");
  WriteSeed(directory / "small_area_full.bin", '\x00', std::string(300, 'x') + "\r\n",
            std::string(200, 'y') + kEnter + kRight + kEsc);
  // Files kept in their own form: LF lines, UTF-8 with and without PC forms.
  WriteSeed(directory / "lf_lines.bin", kBigArea, "one\ntwo\nthree\n",
            kDown + kEnd + " more" + kEnter + "new");
  WriteSeed(directory / "utf8.bin", kBigArea, "caf\xc3\xa9 \xe2\x94\x80\r\nna\xc3\xafve\n",
            kEnd + "\x82" + kDown + kDel);
  WriteSeed(directory / "utf8_bytes.bin", kBigArea, "\xe6\x97\xa5\xe6\x9c\xac\n", kEnd + "x");
  return 0;
}
