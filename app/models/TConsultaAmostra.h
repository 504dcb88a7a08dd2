// A sample query of a model input run from the model's worker thread: its own
// connection to the project file (opened on first use, in the thread that
// uses it, with the connection's busy timeout), the statement prepared once
// and re-run with the sample number bound to its markers (":NO", when the
// query has one, takes a node number).
#pragma once

#include <QString>

#include <memory>
#include <vector>

class TADOConnectionZV;
namespace corvane {
class SqliteStatement;
}

class TConsultaAmostra {
public:
    // sql: a Jet-dialect SELECT with ":PASSOTEMPO" markers; arquivo: the project file.
    TConsultaAmostra(QString arquivo, QString sql);
    ~TConsultaAmostra();
    TConsultaAmostra(const TConsultaAmostra&) = delete;
    TConsultaAmostra& operator=(const TConsultaAmostra&) = delete;

    bool vazia() const { return fSql.isEmpty(); }
    // Runs the query for sample `passo` (and node `no`); the rows follow with proxima().
    void abre(int passo, int no = 0);
    // Moves to the next row; false when there is none.
    bool proxima();
    // Ends the run: the statement lets go of the file, so that other
    // connections may write while the model steps.
    void fecha();
    int colunas() const;
    double valor(int coluna) const;      // a null reads 0
    const char* texto(int coluna) const; // UTF-8, never null

private:
    QString fArquivo;
    QString fSql;
    std::unique_ptr<TADOConnectionZV> fConexao;
    std::unique_ptr<corvane::SqliteStatement> fComando;
    std::vector<bool> fMarcadorNo; // per marker: the node number, else the sample
};
