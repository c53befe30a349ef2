/*
 * Covers the table file layer from text to typed cells and from typed fields to bytes and back. A
 * text table is split once into a title and records, Next moves to a record, and the getters then
 * read its cells by name or index. Binary fields carry no type marks, so a reader must ask for
 * them in the order they were written. Bad input yields default values plus a log line or a
 * failure mark, and the tests fix which of these each call gives.
 */
#include "engine/core/Log.h"
#include "game/config/BinaryReaderTabFile.h"
#include "game/config/BinaryWriterTabFile.h"
#include "game/config/TabFile.h"
#include "game/config/TxtWriterTabFile.h"
#include "game/core/OVDebug.h"

#include <gtest/gtest.h>

using Com::Orvane::Core::OVDebug;

namespace {
// Opens the game log for a test and captures it.
struct OpenLog
{
    OpenLog() { OVDebug::SetCloseDebug(false); }
    ~OpenLog() { OVDebug::SetCloseDebug(true); }
    engine::LogCapture capture;
};
} // namespace

TEST(TabFile, SplitsOnCrLfOnlyAndDropsEmptyLines)
{
    // The blank line between the records is dropped, but the empty cell between two tabs is kept,
    // and a record may have more cells than the title. The current line is -1 until Next is
    // called.
    TabFile tab("t", "id\tname\r\n1\ta\r\n\r\n2\t\tx\r\n");
    ASSERT_EQ(tab.Count(), 2);
    EXPECT_EQ(tab.Title(), (std::vector<std::string>{"id", "name"}));
    EXPECT_EQ(tab.Body()[1], (std::vector<std::string>{"2", "", "x"}));
    EXPECT_EQ(tab.CurrentLine(), -1);

    // Without a CR LF there is nothing to split on, so the whole text becomes a single title cell.
    TabFile lf("t", "id\nname\n1\n");
    EXPECT_EQ(lf.Count(), 0);
    EXPECT_EQ(lf.Title(), (std::vector<std::string>{"id\nname\n1\n"}));

    TabFile empty("t", "");
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(empty.Title().empty());
    EXPECT_FALSE(empty.Next());
}

TEST(TabFile, TypedCellsAndFallbacks)
{
    struct Case
    {
        // The expected values count only when their flag is true. For unsigned parsing just the
        // success is compared.
        const char* cell;
        bool intOk;
        int32_t intValue;
        bool uintOk;
        bool floatOk;
        float floatValue;
    };
    // 2147483648 is one above the largest int32_t, so it parses as unsigned but not as signed, and
    // -1 does the opposite. "7.0" and "1e3" are floats only, outer spaces are allowed, and "nan"
    // is refused even as a float.
    const Case cases[] = {
        {" 7 ", true, 7, true, true, 7.0f},      {"7.0", false, 0, false, true, 7.0f},
        {"-1", true, -1, false, true, -1.0f},    {"+5", true, 5, true, true, 5.0f},
        {"", false, 0, false, false, 0.0f},      {"2147483648", false, 0, true, true, 2147483648.0f},
        {"1e3", false, 0, false, true, 1000.0f}, {"abc", false, 0, false, false, 0.0f},
        {"nan", false, 0, false, false, 0.0f},   {"1,5", false, 0, false, false, 0.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cell);
        int32_t i = 0;
        uint32_t u = 0;
        float f = 0;
        EXPECT_EQ(TabFile::ParseInt32(c.cell, i), c.intOk);
        EXPECT_EQ(TabFile::ParseUInt32(c.cell, u), c.uintOk);
        EXPECT_EQ(TabFile::ParseFloat(c.cell, f), c.floatOk);
        if (c.intOk)
        {
            EXPECT_EQ(i, c.intValue);
        }
        if (c.floatOk)
        {
            EXPECT_FLOAT_EQ(f, c.floatValue);
        }
    }
}

TEST(TabFile, GetterLogLinesNameFileColumnAndRecord)
{
    OpenLog log;
    TabFile tab("Park", "id\tn\tname\r\n1\tx\r\n");
    ASSERT_TRUE(tab.Next());
    // Get treats a column absent from the title as normal and stays silent; GetString and GetInt32
    // by name log it, as seen further down.
    EXPECT_EQ(tab.Get<int32_t>("missing"), 0);
    EXPECT_TRUE(log.capture.Lines().empty());

    EXPECT_EQ(tab.Get<int32_t>("n"), 0);
    ASSERT_EQ(log.capture.Lines().size(), 1u);
    // The numbers are column and record, both counted from 0: "n" is column 1, and the first data
    // row is record 0.
    EXPECT_EQ(log.capture.Lines()[0].text, "TabFile: Park Wrong Format: 1:0");
    log.capture.Clear();

    // A short record: the wrong-index line, then for a number the wrong-format line.
    EXPECT_EQ(tab.Get<int32_t>("name"), 0);
    ASSERT_EQ(log.capture.Lines().size(), 2u);
    EXPECT_EQ(log.capture.Lines()[0].text, "TabFile:Park Wrong ColIndex: 2 At Line: 0");
    EXPECT_EQ(log.capture.Lines()[1].text, "TabFile: Park Wrong Format: 2:0");
    log.capture.Clear();

    EXPECT_EQ(tab.GetString("missing"), nullptr);
    ASSERT_EQ(log.capture.Lines().size(), 1u);
    EXPECT_EQ(log.capture.Lines()[0].text, "TabFile:Park Wrong ColIndex: -1 At Line: 0");
    log.capture.Clear();

    EXPECT_EQ(tab.GetInt32(1), 0);
    // The getter by index words its message with different spacing from Get, so the two texts
    // cannot be swapped.
    EXPECT_EQ(log.capture.Lines().back().text, "TabFile: ParkWrong Format: 1 : 0");
    log.capture.Clear();
    // A null cell reads 0 without a format error.
    EXPECT_EQ(tab.GetInt32("missing"), 0);
    EXPECT_EQ(log.capture.Lines().size(), 1u);
    EXPECT_EQ(tab.Get<std::string>("missing"), "");

    // Reading into a field answers what Get<std::string> answers, replacing what the field held.
    log.capture.Clear();
    std::string field = "old";
    tab.GetInto("missing", field);
    EXPECT_EQ(field, "");
    EXPECT_TRUE(log.capture.Lines().empty());
    field = "old";
    // The title has "name" but the record is too short to reach it. The field is still emptied,
    // and this time the wrong index is logged.
    tab.GetInto("name", field);
    EXPECT_EQ(field, "");
    EXPECT_EQ(log.capture.Lines().back().text, "TabFile:Park Wrong ColIndex: 2 At Line: 0");
    tab.GetInto("n", field);
    EXPECT_EQ(field, "x");
}

TEST(TabFile, OnlyFirstColumnOfANameCounts)
{
    TabFile tab("t", "id\tid\r\n1\t2\r\n");
    ASSERT_TRUE(tab.Next());
    // Both columns are called id, and the cell under the first one, 1, is the answer.
    EXPECT_EQ(tab.Get<int32_t>("id"), 1);
    EXPECT_FALSE(tab.Next());
}

TEST(BinaryTabFile, FieldsRoundTripInTheirEncodings)
{
    std::string bytes;
    BinaryWriterTabFile w(&bytes);
    w.Write_int(-2);
    w.Write_uint(4000000000u);
    w.Write_short(-3);
    w.Write_ushort(65535);
    w.Write_byte(200);
    w.Write_char(u'\u4e28');
    w.Write_char(u'A');
    w.Write_float(2.5f);
    w.Write_string(std::string(200, 'x'));
    // A vector is stored as text, "1;2.5;-3;", which is nine characters behind a one-byte length.
    // That is why Read_string reads it back below.
    w.Write_vector3({1, 2.5f, -3});
    // 4+4+2+2+1 + 3+1 + 4 + (2+200) + (1+9)
    EXPECT_EQ(bytes.size(), 233u);
    // The fixed-size fields before it take 4+4+2+2+1 = 13 bytes, so offset 13 is the first of the
    // three UTF-8 bytes of U+4E28. The string's length prefix follows at 13+3+1+4 = 21.
    EXPECT_EQ(static_cast<unsigned char>(bytes[13]), 0xE4);
    // Lengths are written seven bits at a time, low bits first, with the high bit meaning that
    // more follow: 0x48 + 1 * 128 = 72 + 128 = 200.
    EXPECT_EQ(static_cast<unsigned char>(bytes[21]), 0xC8); // 200 = 0x48 | 0x80, then 0x01
    EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 0x01);

    BinaryReaderTabFile r(bytes);
    EXPECT_EQ(r.Read_int(), -2);
    EXPECT_EQ(r.Read_uint(), 4000000000u);
    EXPECT_EQ(r.Read_short(), -3);
    EXPECT_EQ(r.Read_ushort(), 65535);
    EXPECT_EQ(r.Read_byte(), 200);
    EXPECT_EQ(r.Read_char(), u'\u4e28');
    EXPECT_EQ(r.Read_char(), u'A');
    EXPECT_EQ(r.Read_float(), 2.5f);
    EXPECT_EQ(r.Read_string(), std::string(200, 'x'));
    EXPECT_EQ(r.Read_string(), "1;2.5;-3;");
    EXPECT_FALSE(r.Failed());
    EXPECT_TRUE(r.AtEnd());
    // Past the end: defaults and a failure mark instead of a crash.
    EXPECT_EQ(r.Read_int(), -1);
    EXPECT_TRUE(r.Failed());
}

TEST(BinaryTabFile, WithoutReaderOrWriterNothingHappens)
{
    // With no source, signed int and short read as -1 and the other types as zero or empty. This
    // does not count as a failure, unlike reading past the end of real data.
    BinaryReaderTabFile r;
    EXPECT_EQ(r.Read_float(), 0.0f);
    EXPECT_EQ(r.Read_uint(), 0u);
    EXPECT_EQ(r.Read_int(), -1);
    EXPECT_EQ(r.Read_ushort(), 0);
    EXPECT_EQ(r.Read_short(), -1);
    EXPECT_EQ(r.Read_byte(), 0);
    EXPECT_EQ(r.Read_char(), 0);
    EXPECT_EQ(r.Read_string(), "");
    EXPECT_FALSE(r.Failed());
    BinaryWriterTabFile w;
    w.Write_string("ignored");

    // A length prefix longer than five groups is corrupt.
    BinaryReaderTabFile bad(std::string_view("\xFF\xFF\xFF\xFF\xFF\xFF", 6));
    EXPECT_EQ(bad.Read_string(), "");
    EXPECT_TRUE(bad.Failed());
}

TEST(TxtWriterTabFile, AppendsTextAndTab)
{
    TxtWriterTabFile w;
    std::string line;
    w.Write_int(-7, line);
    w.Write_float(0.1f, line);
    w.Write_string("a b", line);
    w.Write_vector3({1, 2, 3}, line);
    // Each field is followed by a tab, the last one included. The float is written as 0.1, without
    // the extra digits of its stored value, and the parse below gets exactly the same float back.
    EXPECT_EQ(line, "-7\t0.1\ta b\t1;2;3;\t");
    float back = 0;
    ASSERT_TRUE(TabFile::ParseFloat("0.1", back));
    EXPECT_EQ(back, 0.1f);
}
