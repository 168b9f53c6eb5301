// What the program answers on its command line instead of starting.
#include "app/CommandLine.h"
#include "catalogue/Version.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CommandLine, VersionAndHelpAsTheFirstArgumentAndNothingElse)
{
    // The expected text ends in a newline and is compared whole, so the answer must hold the
    // version line and nothing after it, even when --help follows.
    const std::string version = "Talvero " TALVERO_VERSION "\n";
    const struct {
        std::vector<const char*> arguments;
        const char* expected;  // the answer (the usage: its first line); null: the program starts
        // Rows that leave this out are compared by prefix only, so the help text below its usage
        // line can change freely.
        bool whole = false;
    } cases[] = {
        {{"talvero", "--version"}, version.c_str(), true},
        {{"talvero", "--version", "--help"}, version.c_str(), true},
        {{"talvero", "--help"}, "Usage: talvero [--help] [--version]\n"},
        {{"talvero", "-h"}, "Usage: talvero [--help] [--version]\n"},
        {{"talvero"}, nullptr},
        {{}, nullptr},
        {{"talvero", ""}, nullptr},
        {{"talvero", "-version"}, nullptr},
        {{"talvero", "--versions"}, nullptr},
        {{"talvero", "-platform", "xcb"}, nullptr},   // Qt's own
        {{"talvero", "--an-argument", "--version"}, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = c.arguments;
        // The argument array ends in a null pointer, as main's does, and the count leaves it out.
        // The row without arguments therefore passes a count of 0 and an array holding just the
        // null.
        argv.push_back(nullptr);
        const auto answer = commandLineAnswer(int(c.arguments.size()), argv.data());
        const std::string shown = c.arguments.size() > 1 ? c.arguments[1] : "(none)";
        if (!c.expected) {
            EXPECT_FALSE(answer) << shown << " answered: " << answer.value_or("");
            continue;
        }
        // This one is an assertion because the lines below dereference the optional, which must
        // hold a value by then.
        ASSERT_TRUE(answer) << shown;
        if (c.whole) EXPECT_EQ(*answer, c.expected) << shown;
        else EXPECT_TRUE(answer->starts_with(c.expected)) << shown << ": " << *answer;
    }
}

} // namespace
