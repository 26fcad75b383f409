// The shipped InstallationArea: the two key tables and the word delimiters.

#include "kalam/engine/installation.h"

#include <cstring>
#include <initializer_list>


namespace kalam {
namespace {

using Entry = std::initializer_list<uint8_t>;

constexpr uint8_t kNone = InstallationArea::kNoKey;
constexpr uint8_t Ctrl(char letter) { return static_cast<uint8_t>(letter - '@'); }
constexpr uint8_t kCtrlK = Ctrl('K');
constexpr uint8_t kCtrlO = Ctrl('O');
constexpr uint8_t kCtrlQ = Ctrl('Q');

// One entry per command number, in order: the PC keys.
constexpr Entry kPrimaryKeys[] = {
    {13},           {0, 0x4B}, {0, 0x4D}, {0, 0x73}, {0, 0x74}, {0, 0x48}, {0, 0x50},
    {kNone},        {kNone},   {0, 0x49}, {0, 0x51}, {0, 0x47}, {0, 0x4F}, {0, 0x77},
    {0, 0x75},      {0, 0x84}, {0, 0x76}, {kNone},   {kNone},   {0, 0x12}, {0, 0x2D},
    {kNone},        {kNone},   {kNone},   {kNone},   {kNone},   {kNone},   {kNone},
    {0, 0x52},      {kNone},   {kNone},   {kNone},   {kNone},   {0, 0x53}, {8},
    {0, 0x41},      {0, 0x42}, {kNone},   {kNone},   {kNone},   {kNone},   {kNone},
    {kNone},        {kNone},   {kNone},   {kNone},   {kNone},   {kNone},   {kNone},
    {kNone},        {kNone},   {kNone},   {kNone},   {kNone},   {kNone},   {kNone},
    {kNone},        {kNone},   {kNone},   {kNone},   {kNone},   {kNone},   {kNone},
};

// The control keys; a letter after a prefix is held as its control code.
constexpr Entry kSecondaryKeys[] = {
    {Ctrl('M')},                {Ctrl('S')},           {Ctrl('D')},           {Ctrl('A')},
    {Ctrl('F')},                {Ctrl('E')},           {Ctrl('X')},           {Ctrl('W')},
    {Ctrl('Z')},                {Ctrl('R')},           {Ctrl('C')},           {kCtrlQ, Ctrl('S')},
    {kCtrlQ, Ctrl('D')},        {kCtrlQ, Ctrl('E')},   {kCtrlQ, Ctrl('X')},   {kCtrlQ, Ctrl('R')},
    {kCtrlQ, Ctrl('C')},        {kNone},               {kNone},               {kNone},
    {kNone},                    {kCtrlQ, Ctrl('B')},   {kCtrlQ, Ctrl('K')},   {kCtrlQ, Ctrl('P')},
    {kCtrlQ, '0'},              {kCtrlQ, '1'},         {kCtrlQ, '2'},         {kCtrlQ, '3'},
    {Ctrl('V')},                {Ctrl('N')},           {Ctrl('Y')},           {kCtrlQ, Ctrl('Y')},
    {Ctrl('T')},                {Ctrl('G')},           {127},                 {kCtrlK, Ctrl('B')},
    {kCtrlK, Ctrl('K')},        {kCtrlK, Ctrl('T')},   {kCtrlK, Ctrl('H')},   {kCtrlK, '0'},
    {kCtrlK, '1'},              {kCtrlK, '2'},         {kCtrlK, '3'},         {kCtrlK, Ctrl('C')},
    {kCtrlK, Ctrl('V')},        {kCtrlK, Ctrl('Y')},   {kCtrlK, Ctrl('R')},   {kCtrlK, Ctrl('W')},
    {kNone},                    {kCtrlK, Ctrl('P')},   {kCtrlK, Ctrl('D')},   {Ctrl('I')},
    {kCtrlQ, Ctrl('I')},        {kCtrlO, Ctrl('T')},   {kNone},               {kNone},
    {kNone},                    {kNone},               {kCtrlQ, Ctrl('L')},   {kCtrlQ, Ctrl('F')},
    {kCtrlQ, Ctrl('A')},        {Ctrl('L')},           {Ctrl('P')},
};

static_assert(std::size(kPrimaryKeys) == 63 && std::size(kSecondaryKeys) == 63);

constexpr uint8_t kDelimiters[] = {'<', '>', ',', '[', ']', '.', '*', '+', '-', '/', '$', ':', '=',
                                   '(', ')', '{', '}', '^', '#', '\\', '\'', ';', '\t', ' ', 0};
static_assert(sizeof(kDelimiters) == 25);

void WriteTable(uint8_t* out, const Entry* entries, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    *out++ = static_cast<uint8_t>(entries[i].size());
    for (uint8_t key : entries[i]) *out++ = key;
  }
  *out = 0;
}

InstallationArea Shipped() {
  InstallationArea area{};
  std::memcpy(&area.bytes[InstallationArea::kTitleOffset], "EDITOR ENGINE INSTALLATION AREA,", 32);
  area.bytes[InstallationArea::kVersionOffset] = 1;
  WriteTable(&area.bytes[InstallationArea::kPrimaryOffset], kPrimaryKeys, std::size(kPrimaryKeys));
  std::memcpy(&area.bytes[InstallationArea::kDelimitersOffset], kDelimiters, sizeof(kDelimiters));
  std::memset(&area.bytes[InstallationArea::kDelimiterEndOffset], InstallationArea::kSetEnd, 7);
  WriteTable(&area.bytes[InstallationArea::kSecondaryOffset], kSecondaryKeys,
             std::size(kSecondaryKeys));
  return area;
}

}  // namespace

InstallationArea& Installation() {
  static InstallationArea area = Shipped();
  return area;
}

bool InSet(const uint8_t* set, uint8_t byte) {
  for (; *set != InstallationArea::kSetEnd; ++set) {
    if (*set == byte) return true;
  }
  return false;
}

int KeyTableBytes(const uint8_t* table) {
  int bytes = 0;
  while (table[bytes] != 0) bytes += table[bytes] + 1;
  return bytes + 1;
}

}  // namespace kalam
