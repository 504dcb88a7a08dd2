// Helpers of the data-tool tests: a scratch base (a template copy with the
// fixture's SQL) under a data module, and the rows of a query as text.
#pragma once

#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QStringList>

namespace toolstest {

// Copies the template to `file`, runs `sql` on it and opens a data module on it.
inline std::unique_ptr<TdmKqz> openScratchBase(const QString& file, const char* sql, shelltest::Recorder& rec)
{
    shelltest::isolateSettings();
    shelltest::copyTemplate(file);
    if (sql)
        shelltest::execRaw(file, sql);
    return shelltest::openModule(file, rec);
}

// Each row as its fields separated by blanks ("NULL" for a null field).
inline QStringList rowsOf(TADOConnectionZV& db, const QString& sql)
{
    TADOQueryZv q(&db, sql);
    q.Open();
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList r;
        for (int i = 0; i < q.FieldCount(); ++i)
            r << (q.Fields(i).IsNull() ? "NULL" : q.Fields(i).AsString());
        out << r.join(' ');
    }
    return out;
}

} // namespace toolstest
