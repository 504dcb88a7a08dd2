// The query that stored and lookup statements run through: on the
// catalogue's read-only connection, and only as one statement that reads
// (SELECT, WITH or VALUES that SQLite itself calls read-only). Anything else
// (several statements, ATTACH, a PRAGMA, a write) is refused before it runs,
// and so is a statement with a parameter that was given no value.
#pragma once

#include "TADOQueryZv.h"

class TConsultaLeitura : public TADOQueryZv {
public:
    TConsultaLeitura() = default;
    explicit TConsultaLeitura(TADOConnectionZV* connection) : TADOQueryZv(connection) {}

    // The message of a refused statement.
    static QString refusedText();

protected:
    void checkStatement(sqlite3_stmt* statement, const QString& tail) const override;
};
