/*
 * Tests the Windows-1252 conversions: all 256 bytes survive decoding and encoding again, listed
 * bytes map to and from their characters, and characters without a byte become one question mark
 * each.
 */
#include "rtl/CodePage.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(CodePage, AllBytesRoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = FromWindows1252(all);
    // Each byte must decode to exactly one character, so the round trip can compare byte for byte.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToWindows1252(text), all);
}

TEST(CodePage, KnownCharacters)
{
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D are expected to map to the code point of the same
    // value, in both directions.
    const Case cases[] = {{0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
                          {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C},
                          {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
                          {0xC4, u'Ä'},   {0xDF, u'ß'},   {0xFC, u'ü'},   {0x00, 0x0000}};
    for (const Case& c : cases) {
        EXPECT_EQ(CharFromWindows1252(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(CharToWindows1252(QChar(c.unicode)), c.byte) << int(c.byte);
    }
    EXPECT_EQ(ToWindows1252(QStringLiteral("Größe €")), QByteArray("Gr\xF6\xDF"
                                                                   "e \x80"));
}

TEST(CodePage, CharactersWithoutAByteBecomeQuestionMarks)
{
    EXPECT_EQ(ToWindows1252(QStringLiteral("a\u0100b")), QByteArray("a?b"));  // Ā
    // The emoji takes two UTF-16 units in a QString, yet it must give a single '?'.
    EXPECT_EQ(ToWindows1252(QStringLiteral("x\U0001F600y")),
              QByteArray("x?y"));  // one per character
    EXPECT_EQ(ToWindows1252(QStringLiteral("\u20AD")), QByteArray("?"));
}
