#pragma once

#include <QString>

namespace tumblo {

// Writes `year` (decimal, no leading zeros) over the first "XXXX" of `text`;
// a text without the placeholder gets the year in front. A second "XXXX"
// stays as it is.
QString insertYear(const QString& text, int year);

} // namespace tumblo
