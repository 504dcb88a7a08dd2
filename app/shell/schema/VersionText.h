// The schema version as the base stores it and as the log shows it.
#pragma once

#include <QChar>
#include <QString>

namespace corvane::schema {

// The stored form: the shortest decimal text (15 significant digits), point as
// decimal separator, no thousands separator, whole versions without decimals
// ("1", "12.4", "32.42", "43.9").
QString versionText(double version);

// The same text with the user's decimal separator, for log lines.
QString userVersionText(double version, QChar decimalSeparator);

// version x 1000 rounded to the nearest integer, halves to the even neighbour.
long long versionMillis(double version);

// Reads a stored version text (point as decimal separator, blanks around it
// allowed). Throws SchemaError for a text that is not a number.
double parseVersionText(const QString& text);

} // namespace corvane::schema
