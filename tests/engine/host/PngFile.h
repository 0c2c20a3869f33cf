#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace host_test {

/// Reads a PNG as 8-bit RGBA, top row first; false when it cannot.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace host_test
