#pragma once
// Windows-1252, the code page of the data and settings files.
// Every byte has a character: 0x80 is the euro sign, the five bytes the
// code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1
// control characters of the same number, so any byte string survives a
// round trip. Characters without a byte are written as '?'.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace rtl {

QString FromWindows1252(const QByteArray& bytes);
QByteArray ToWindows1252(const QString& text);

QChar CharFromWindows1252(unsigned char byte);
// '?' when the character has no byte in the code page.
unsigned char CharToWindows1252(QChar c);
// The first character of text the code page has no byte for (a character
// outside the basic plane whole); empty when every one has a byte.
QString FirstCharNotInWindows1252(const QString& text);

}  // namespace rtl
