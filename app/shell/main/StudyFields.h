// The widths of the study table's text fields (name 150, base folder 250
// characters), so edits bound to them never cut a long folder name.
#pragma once

namespace corvane {
class SqlDataset;

void setStudyFieldWidths(SqlDataset& ds);
} // namespace corvane
