// The generic importer of a text file into an input table: one row per data
// line, the columns fed by the line's fields as described by the caller, a
// line's child file imported into a child table under the new row's id; all
// in the one import transaction of the program (ImportTransaction.h: a
// savepoint when one is already open) on the project connection.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

enum TTipoCampo { tcContador, tcIdField, tcIndArquivo, tcInteiro, tcReal, tcString, tcSmallInt };

struct TCamposTabela {
    QString nome; // column and parameter name; empty: the field is read and not stored
    TTipoCampo tipo = tcReal;
    int posicao = 0; // 1-based field of the line
    QVariant valor;  // tcInteiro, tcSmallInt without a position
    bool IndiceUnico = false;
};

// What the importer asks of the window layer. Without a function the
// question is answered No, errors go nowhere and no wait window shows.
struct TImportacaoUi {
    std::function<bool(const QString&)> confirm;
    std::function<void(const QString&)> showError;
    std::function<void(const QString&)> addLog;
    std::function<bool()> waitShowing;        // whether the wait window already shows
    std::function<void(int steps)> waitStart; // the wait window with that many steps
    std::function<void()> waitStep;
    std::function<void()> waitClose;
    std::function<void(bool)> hourGlass;
    // Whether the user cancelled the wait window (an import that asks rolls
    // back whole and says nothing more).
    std::function<bool()> cancelled;
};

// Imports Arquivo into Tabela; every row gets ChavesCampos[i] =
// ChavesValores[i]. UltimoContador: the counter of the rows already there
// (0: none; else the user is asked whether to remove them). Returns whether
// the rows were committed; a bad line is shown (by its line number), a base
// another instance holds or a read-only base in their own words, and either
// rolls everything back. An error before the first data line is raised.
bool ImportaTabela(const QString& Arquivo, const QString& Tabela, const QStringList& ChavesCampos,
                   const std::vector<int>& ChavesValores, const std::vector<TCamposTabela>& Campos, int UltimoContador,
                   const std::vector<TCamposTabela>& CamposFilhos, const QString& TabelaFilha,
                   const TImportacaoUi& ui = {});

bool ImportaSerie(const QString& Arquivo, const QString& Tabela, const QString& ChaveCampo, int ChaveValor,
                  const std::vector<TCamposTabela>& Campos, int UltimoContador,
                  const std::vector<TCamposTabela>& CamposFilhos, const QString& TabelaFilha,
                  const TImportacaoUi& ui = {});
