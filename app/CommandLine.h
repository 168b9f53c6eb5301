#pragma once
#include <optional>
#include <string>

// What the program answers on its command line instead of starting: the text for standard output
// when its first argument is --version, or --help (-h); nothing for anything else, Qt's own
// options included. Needs no display.
std::optional<std::string> commandLineAnswer(int argc, const char* const* argv);
