#pragma once
#include <string>
#include <vector>

namespace platform {

// Hands `target` (a web address or a file name relative to the working folder) to the desktop's
// opener, xdg-open, as its one argument: no shell, the program's working folder, not waited for.
// Whether anything opens is not reported.
void shellOpen(const std::string& target);

// Starts `program` (looked up on PATH unless it holds a '/') with exactly one argument and returns
// at once. It runs in a session of its own and is reparented away from us, so no zombie is left
// behind; it inherits only the standard input, output and error. A program that cannot be found
// or started is not reported.
void startDetached(const std::string& program, const std::string& argument);

// Replaces this process by a new run of its own program, in the same process and environment, with
// `arguments` (the program's name first); returns only when that cannot be done.
void restartProgram(const std::vector<std::string>& arguments);

} // namespace platform
