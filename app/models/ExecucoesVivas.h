// The models whose run is still going in this process, by model table and
// key: a worker thread, or a model a running hydrodynamic model carries,
// holds a TExecucaoViva for as long as it lives. The windows read it before
// they mark runs that never ended as interrupted, so the row of a run still
// going keeps its state.
#pragma once

#include <QList>
#include <QString>

class TExecucaoViva {
public:
    TExecucaoViva(const QString& tabela, int chave);
    ~TExecucaoViva();
    TExecucaoViva(const TExecucaoViva&) = delete;
    TExecucaoViva& operator=(const TExecucaoViva&) = delete;

private:
    QString tabela_;
    int chave_;
};

// Whether a model of `tabela` with key `chave` has a live run (tables
// compared without case, as the base compares them).
bool ExecucaoViva(const QString& tabela, int chave);
// The keys of `tabela` with a live run (a key held twice listed once).
QList<int> ChavesVivas(const QString& tabela);
