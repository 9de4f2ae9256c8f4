#pragma once
// PNG files of 8-bit RGB pictures (screenshots, image fixtures).
#include <cstdint>
#include <vector>

namespace os {

// Writes rows top-down, 3 bytes a pixel (red, green, blue); false on any
// failure (the file is then removed).
bool WritePng(const char* path, const uint8_t* rgb, int width, int height);
// Reads any PNG into 8-bit RGB rows top-down (alpha dropped, gray and
// palette expanded); false when the file is missing or not a valid PNG.
bool ReadPng(const char* path, std::vector<uint8_t>* rgb, int* width, int* height);

}  // namespace os
