/*
 * Runs one prepared SELECT again and again for changing sample and node numbers: abre binds and
 * starts it, proxima steps through the rows that valor and texto read, and fecha resets it.
 */
#include "TConsultaAmostra.h"

#include "JetSql.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TParameters.h"

#include <sqlite3.h>

TConsultaAmostra::TConsultaAmostra(QString arquivo, QString sql) : fArquivo(std::move(arquivo)), fSql(std::move(sql))
{
}

TConsultaAmostra::~TConsultaAmostra()
{
    fComando.reset(); // finalised before its connection closes
}

void TConsultaAmostra::abre(int passo, int no)
{
    if (!fComando) {
        fConexao = std::make_unique<TADOConnectionZV>();
        fConexao->setConnectionString(QStringLiteral("Data Source=") + fArquivo);
        fConexao->Open();
        // The dialect is translated before the markers are parsed, so fMarcadorNo follows the
        // marker order of the prepared text.
        const auto markers = corvane::parseParameterMarkers(corvane::translateJetSql(fSql));
        fComando = std::make_unique<corvane::SqliteStatement>(fConexao->handle(), markers.positional);
        for (const QString& nome : markers.names)
            fMarcadorNo.push_back(nome.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0);
    }
    // SQLite refuses new bindings on a statement still in mid-run, hence the reset first.
    fComando->reset();
    sqlite3_stmt* st = fComando->get();
    // Parameters count from 1 and flags from 0, so parameter 1 reads flag 0.
    for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
        const bool porNo = i <= static_cast<int>(fMarcadorNo.size()) && fMarcadorNo[i - 1];
        sqlite3_bind_int(st, i, porNo ? no : passo);
    }
}

bool TConsultaAmostra::proxima()
{
    return fComando && fComando->step();
}

void TConsultaAmostra::fecha()
{
    if (fComando)
        fComando->reset();
}

int TConsultaAmostra::colunas() const
{
    return fComando ? sqlite3_column_count(fComando->get()) : 0;
}

double TConsultaAmostra::valor(int coluna) const
{
    return sqlite3_column_double(fComando->get(), coluna);
}

const char* TConsultaAmostra::texto(int coluna) const
{
    // SQLite owns this text; it lasts only until the next step or reset.
    const unsigned char* t = sqlite3_column_text(fComando->get(), coluna);
    return t ? reinterpret_cast<const char*>(t) : "";
}
