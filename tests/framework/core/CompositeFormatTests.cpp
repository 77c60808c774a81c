/*
 * Pins the text the composite formatter gives for positional arguments, numeric specifiers and
 * alignment, and the FormatError it throws for malformed input.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/CompositeFormat.h"

namespace {

using VexilFramework::Util::Format;
using VexilFramework::Util::FormatError;

TEST(CompositeFormat, ArgumentsAndSpecifiers) {
    EXPECT_EQ(Format("{0} / {1}", 3, "x"), "3 / x");
    EXPECT_EQ(Format("{1}{0}{1}", 0, 9), "909");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, 42), "05:42");
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1,234.50");
    EXPECT_EQ(Format("{0:F1}", 2.25f), "2.3");
    // The nearest double to 1.005 lies just below it, so two decimals give 1.00, whereas 2.25f is
    // an exact tie and goes up to 2.3.
    EXPECT_EQ(Format("{0:F2}", 1.005), "1.00");
    EXPECT_EQ(Format("{0:F0}", -0.4), "0");
    EXPECT_EQ(Format("{0:F1}", 9.96), "10.0");
    EXPECT_EQ(Format("{0:0.#}", 2.0), "2");
    EXPECT_EQ(Format("{0:#,##0}", 12345), "12,345");
    EXPECT_EQ(Format("{0,4}|{1,-3}|", 7, "ab"), "   7|ab |");
    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, true, nullptr), "0.1 True ");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
}

TEST(CompositeFormat, MalformedFormatsAndMissingArgumentsThrow) {
    // One argument is passed each time, so "{1}" fails on its index and the others on their
    // syntax.
    for (const char* format : {"{1}", "{0", "{x}", "}", "{0:D2", "{-1}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
    EXPECT_THROW(Format("{0:Q}", 1), FormatError);
    EXPECT_EQ(Format("no items"), "no items");
}

}  // namespace
