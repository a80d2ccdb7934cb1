#pragma once
// Whole-file reads and writes, plain or through the save-file scrambler.
//
// The scrambler XORs byte i with byte i mod 6 of a six-letter key set at build time
// (HEARTS_SCRAMBLE_KEY). It only keeps the saved match from being read or edited at a glance;
// anyone with the program can undo it, so it protects nothing that needs protecting.

#include <cstddef>
#include <optional>
#include <string>

class rwfile {
public:
    /// Replaces the file with exactly the bytes of text: written to a temporary file in the same
    /// directory, synced and renamed over the old one, so a crash leaves the old file or the new
    /// one, never a mix. False, with the old file untouched, when it fails.
    static bool writeFile(std::string path, std::string text);
    /// The whole file; "" when it cannot be opened.
    static std::string readFile(std::string path);
    /// The whole file when it holds at most `limit` bytes; nullopt when it holds more, found
    /// before anything is read from it. "" when it cannot be opened.
    static std::optional<std::string> readFile(std::string path, std::size_t limit);
    static bool writeFileEncrypt(std::string path, std::string text);
    static std::string readFileEncrypt(std::string path);
    static std::optional<std::string> readFileEncrypt(std::string path, std::size_t limit);
    /// Scrambles, or applied again unscrambles, a copy of text.
    static std::string encryptDecrypt(std::string text);
};
