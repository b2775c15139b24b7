// Key codes as the programs see them.
#pragma once

namespace vk {

// 0 is "no key"; 1-255 one character; kExtended | scan code for two-character keys.
constexpr int kNoKey = 0;
constexpr int kExtended = 0x100;
constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyReturn = 13;
constexpr int kKeyEsc = 27;
constexpr int kKeyF2 = 126;  // the same code as a typed "~"
constexpr int kKeyF1 = 127;
constexpr int kKeyLeft = kExtended | 'K';
constexpr int kKeyRight = kExtended | 'M';
constexpr int kKeyUp = kExtended | 'H';
constexpr int kKeyDown = kExtended | 'P';
constexpr int kKeyHome = kExtended | 'G';
constexpr int kKeyEnd = kExtended | 'O';
constexpr int kKeyPageUp = kExtended | 'I';
constexpr int kKeyPageDown = kExtended | 'Q';
constexpr int kKeyInsert = kExtended | 'R';
constexpr int kKeyDelete = kExtended | 'S';

constexpr bool isExtended(int key) { return (key & kExtended) != 0; }
// The first character of a key: the code itself, or 0 for a two-character key.
constexpr int firstChar(int key) { return isExtended(key) ? 0 : key; }
// The second character of a two-character key (its scan code).
constexpr int secondChar(int key) { return isExtended(key) ? (key & 0xff) : 0; }

}  // namespace vk
