// The form in which fuzz/regressions keeps inputs: hexadecimal digits, two per byte; blanks and
// line ends are ignored, and lines starting with '#' are comments (where the input came from, what
// it broke).
#pragma once

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrell::fuzz {

inline std::vector<uint8_t> DecodeHexFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line, digits;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#')
            continue;
        for (char c : line)
            if (std::isxdigit(static_cast<unsigned char>(c)))
                digits += c;
    }
    if (digits.size() % 2)
        throw std::runtime_error(file.string() + ": odd number of hexadecimal digits");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace ostrell::fuzz
