/*
 * Matches the program's first argument against three exact spellings and returns the text to
 * print, or nullopt so that start-up goes on.
 */
#include "app/CommandLine.h"

#include "catalogue/Version.h"

#include <string_view>

namespace {

// The launcher installed as `talvero` has a --help of its own, about the folder it prepares.
constexpr std::string_view kUsage =
    "Usage: talvero [--help] [--version]\n"
    "\n"
    "Shows the catalogue of the 150 first-generation creatures as a hand-held device.\n"
    "It runs in the folder it is started in: its pictures are in figuras/, its\n"
    "sounds in sons/, its read-me is readme.txt, and the gallery writes the icons\n"
    "you click to save/ there. Installed, the command talvero prepares such a\n"
    "folder of your own and starts the program in it.\n";

} // namespace

std::optional<std::string> commandLineAnswer(int argc, const char* const* argv)
{
    if (argc < 2 || !argv[1]) return std::nullopt;
    // Only this position counts: given "-style fusion --help", first is "-style" and the result is
    // nullopt.
    const std::string_view first = argv[1];
    // Adjacent literals join at compile time, so TALVERO_VERSION must be a string literal.
    if (first == "--version") return std::string("Talvero " TALVERO_VERSION "\n");
    if (first == "--help" || first == "-h") return std::string(kUsage);
    return std::nullopt;
}
