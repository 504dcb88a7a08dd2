// The results page of the wave-generation window: the times of the model's
// "OND" files, kept in step by a run, and the field of the chosen time shown
// as a table in the result window.
#pragma once

#include "PaginaModelo.h"

#include <QString>

#include <cstddef>
#include <vector>

class QListWidget;
class TBitBtnZv;

// The file name of the field of `tempo` (s).
QString NomeArquivoOND(double tempo);
// The times (s) of the "OND" + eight digits + "m" + three digits + ".CDS"
// files of `pasta`, ascending; other files are left out. With `numNos` > 0
// a file without one row per node of the mesh (or unreadable) ends the
// list, and `problema` (when given) gets the message that names it.
std::vector<double> TemposOND(const QString& pasta, std::size_t numNos = 0, QString* problema = nullptr);

class TPaginaResultadosMGO : public TPaginaModelo {
public:
    explicit TPaginaResultadosMGO(TJanelaModelo& janela);

    void registroAtual() override;

    // The list read again from the model's folder.
    void releTempos();
    // A run wrote the file of `tempo`; `mantidos` keeps the first n (a new run: 0).
    void adicionaTempo(double tempo);
    void mantemTempos(int mantidos);
    const std::vector<double>& tempos() const { return tempos_; }

    // "Mostra Tabela": the field of the selected time in the result window;
    // false when no time is selected or the file cannot be read.
    bool mostraTabela();
    // The rows of the result table of the OND file (the result window's
    // view of a wave-generation field), written to `destino`.
    static void EscreveTabela(const QString& arquivoOnd, const QString& destino);

    QListWidget* lstTempos = nullptr;
    TBitBtnZv* btnMostraTabela = nullptr;

private:
    QString pastaModelo() const;
    void mostraLista();
    std::vector<double> tempos_;
};

std::unique_ptr<TPaginaModelo> CriaPaginaResultadosMGO(TJanelaModelo& janela);
