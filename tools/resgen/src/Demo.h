#pragma once
#include <string>

#include "tools/resgen/src/Generator.h"

namespace resgen {

// Composite review pictures made from generated products (controls, message
// box with text in the bitmap fonts, card tables), written as PNG.
void WriteDemos(const RunResult& r, const std::string& dir);
void WriteThumbSheets(const RunResult& r, const std::string& dir);

}  // namespace resgen
