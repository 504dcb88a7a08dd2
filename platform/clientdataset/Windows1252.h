// Text of files brought from Windows: UTF-8, or the Windows-1252 code page of
// the older tools.
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// Bytes 0x80-0x9F by the code page (the five it leaves undefined stay the
// C1 controls); the others as Latin-1.
QString fromWindows1252(const QByteArray& bytes);

// UTF-8 text (a leading byte-order mark dropped), or Windows-1252 when the
// bytes are not UTF-8, a sequence cut short at the end included.
QString fromUtf8OrWindows1252(const QByteArray& bytes);

} // namespace corvane
