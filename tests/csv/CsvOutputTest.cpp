// SPDX-License-Identifier: GPL-3.0-or-later
// The writer's two dialects: field separators, quoting, decimal marks, the BOM
// and the numbers the window shows as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "csv/CsvOutput.h"
#include "tests/csv/CsvWritten.h"

namespace vadorim {
namespace {

using testing::written;

// Each dialect writes one shared record, and the result is compared byte for byte with the
// expected text.
TEST(CsvDialects, WriteTheSameRecordInTheirOwnSeparators)
{
    // The record covers every kind of field. It has an integer, a double written with 17
    // significant digits (0.1 comes out as 0.10000000000000001), a tiny exponent, a text
    // containing each dialect's separator, a text with a quote, and shown numbers with either
    // decimal mark.
    const auto record = [](CsvOutput &out) {
        out.integer(-12);
        out.number(0.1);
        out.number(-2.5e-300);
        out.text("a,b");
        out.text("c;d");
        out.text("e\"f");
        out.shownNumber("3,25", ",");
        out.shownNumber("1.5", ".");
        out.endRecord();
    };
    const struct {
        const char *name;
        CsvDialect dialect;
        std::string expected;
    } cases[] = {
        {"csv", kCsv, "-12,0.10000000000000001,-2.5e-300,\"a,b\",c;d,\"e\"\"f\",\"3,25\",1.5\n"},
        {"planilha", kPlanilha,
         "\xEF\xBB\xBF-12;0,10000000000000001;-2,5e-300;a,b;\"c;d\";\"e\"\"f\";3,25;1,5\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(c.dialect, record), c.expected);
        // Dialect names must match exactly, so "Planilha" and the empty name are refused.
        ASSERT_TRUE(csvDialectNamed(c.name).has_value());
        EXPECT_EQ(csvDialectNamed(c.name)->fieldSeparator, c.dialect.fieldSeparator);
    }
    EXPECT_FALSE(csvDialectNamed("Planilha").has_value());
    EXPECT_FALSE(csvDialectNamed("").has_value());
}

// A two-byte separator is replaced whole by the dialect's comma.
TEST(CsvDialects, ShownNumbersTakeTheDecimalCommaFromAnySeparator)
{
    // A separator of more than one byte, as some locales have.
    EXPECT_EQ(written(kPlanilha, [](CsvOutput &out) { out.shownNumber("7\xD9\xAB" "25", "\xD9\xAB"); }),
              "\xEF\xBB\xBF" "7,25");
    // In csv a shown number keeps its comma and is therefore quoted.
    EXPECT_EQ(written(kCsv, [](CsvOutput &out) { out.shownNumber("7,25", ","); }), "\"7,25\"");
}

// Unlike shown numbers, typed numbers are turned into the dialect's own decimal mark in both
// dialects. This includes the mantissa of an exponent and a two-byte separator.
TEST(CsvDialects, TypedNumbersTakeTheDialectsDecimalMarkInEveryDialect)
{
    const struct {
        const char *label;
        CsvDialect dialect;
        const char *typed;
        const char *separator;
        std::string expected;
    } cases[] = {
        {"comma into csv", kCsv, "7,25", ",", "7.25"},
        {"point into planilha", kPlanilha, "7.25", ".", "\xEF\xBB\xBF" "7,25"},
        {"point kept in csv", kCsv, "7.25", ".", "7.25"},
        {"comma kept in planilha", kPlanilha, "7,25", ",", "\xEF\xBB\xBF" "7,25"},
        {"an exponent", kCsv, "-1,5e3", ",", "-1.5e3"},
        {"a separator of two bytes", kCsv, "7\xD9\xAB" "25", "\xD9\xAB", "7.25"},
        {"no separator given", kCsv, "7,25", "", "\"7,25\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(written(c.dialect, [&c](CsvOutput &out) { out.typedNumber(c.typed, c.separator); }), c.expected);
    }
}

// A single 200 KiB field must still be preceded by exactly one BOM at the very start of the
// output.
TEST(CsvDialects, BomComesOnceBeforeRecordsLargerThanTheBuffer)
{
    const std::string long_text(200 * 1024, 'x');
    const std::string bytes = written(kPlanilha, [&](CsvOutput &out) {
        out.text(long_text);
        out.endRecord();
    });
    EXPECT_EQ(bytes, "\xEF\xBB\xBF" + long_text + "\n");
}

}  // namespace
}  // namespace vadorim
