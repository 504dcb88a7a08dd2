// The "Fronteira" page of the 1D hydrodynamic window: the open-boundary,
// upstream and lateral sub-pages, each with its kind selector, the rows of
// its sections and, for a variable kind, the series of the current row with
// the step between its values.
#pragma once

#include "PaginaEntradas.h"

#include <QString>
#include <QStringList>

#include <functional>

class QStackedWidget;
class TDBRadioGroupZv;
class TGridZv;

class TPaginaFronteira1D : public TPaginaEntradas {
public:
    explicit TPaginaFronteira1D(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void bloqueio(bool editavel) override;

    // One boundary: its rows, its series and their widgets.
    struct Fronteira {
        TADOQueryZv* linhas = nullptr;
        TADOQueryZv* serie = nullptr;
        const char* tabelaSerie;      // the series table
        const char* colunaPasso;      // its step column
        const char* colunaValor;      // its value column
        const char* colunaTipo;       // the kind column of the model
        const char* colunaPassoTempo; // the step of the series in the model
        TDBRadioGroupZv* tipo = nullptr;
        QStackedWidget* subPaginas = nullptr;
        TGridZv* grade = nullptr;
        TGridZv* gradeSerie = nullptr;
        TBitBtnZv* btnInsere = nullptr;
        TBitBtnZv* btnRemove = nullptr;
        TBitBtnZv* btnImporta = nullptr;
    };
    Fronteira aberta, montante, lateral;

    // Appends a step at the end of the series of the current row of `f`.
    void inserePasso(Fronteira& f);
    // Removes the current step of `f`; the later ones are numbered down.
    void removePasso(Fronteira& f);
    // The sub-page of `f` follows the model's kind.
    void mostraTipo(Fronteira& f);
    // The series of the current row of `f` from a text file.
    void importaSerie(Fronteira& f);
    // The lateral rows: one more (its section picked in the grid), or the
    // current one removed with its series.
    void insereLateral();
    void removeLateral();
    TBitBtnZv* btnInsereSecaoLateral = nullptr;
    TBitBtnZv* btnRemoveVazaoLateral = nullptr;
    // The sections of the model's mesh (the lateral rows' look-up).
    TADOQueryZv& sqlListaSecao;

    // The file an import reads, empty when cancelled (tests replace it).
    std::function<QString()> escolheArquivo;

private:
    void montaAberta();
    void montaVazao(Fronteira& f, const char* aba, const char* sufixo, const char* titulo,
                    const std::vector<TGridColumn>& colunas);
    QWidget* montaSerie(Fronteira& f, QWidget* pai, const char* sufixo);
    void atualizaBotoes();
};
