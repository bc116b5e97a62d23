#pragma once
#include <string>

namespace eng {

// The display tree as text, one object a line in drawing order (the overlay and the
// platform's panels last):
//   <depth> <kind> x=<cx> y=<cy> w=<w> h=<h> alpha=<a> touch=<0|1> [id=<id>] [image=<path>] [text="<text>"]
// alpha is the effective alpha (0 for anything hidden).
std::string dumpTree();
std::string escapeText(const std::string& s);

}  // namespace eng

// Usage:
//     std::cout << eng::dumpTree();  // "dump begin", one line per object, "dump end"
