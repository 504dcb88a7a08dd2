// The output-time lists of the result pages: `vieResult2D` on `tab2d` and
// `vieResult3D` on `tab3d` (the latter only for a model computing velocity
// profiles), each over a `TResultDataSource` kept for the window's life and
// refilled whenever the window's time lists change, with the unit radios
// "Listagem" that show one of the four time columns.
#pragma once

#include "PaginaModelo.h"

#include <QStringList>
#include <array>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QTableView;
class TResultDataSource;
class ListasTempos;

// The output times a result operation works on: the chosen rows of a time
// view (all rows when one or none is chosen), their seconds and their texts in
// the shown column.
struct TTemposEscolhidos {
    std::vector<double> tempos;
    QStringList textos;
};

// Every row of a time view with the chosen rows, for the operations that
// pick their rows themselves: the seconds, the seconds' texts, the texts of
// the shown column.
struct TListaTemposVista {
    std::vector<double> tempos;
    QStringList textos, textosUnidade;
    std::vector<int> selecionadas;
};

class TPaginaTemposResultado : public TPaginaModelo {
public:
    TPaginaTemposResultado(TJanelaModelo& janela, ListasTempos& listas);
    ~TPaginaTemposResultado() override;

    void campoAlterado(const QString& campo) override;

    // The view of the 2DH (false) or 3D (true) page; null when it does not exist.
    QTableView* vista(bool tresD) const { return tresD ? vieResult3D : vieResult2D; }
    // The four unit buttons under "Listagem" of that view (seconds, hours,
    // days, date); null where the view does not exist.
    const std::array<QAbstractButton*, 4>& botoesUnidade(bool tresD) const { return tresD ? unidades3D_ : unidades2D_; }
    // The column beside that view, under its unit choice (null where the
    // view does not exist): the page's map group goes there.
    QBoxLayout* colunaAoLado(bool tresD) const { return tresD ? lado3D_ : lado2D_; }
    TTemposEscolhidos escolhidos(bool tresD) const;
    TListaTemposVista lista(bool tresD) const;

    // Fills the sources from the lists: rows appended when the lists only
    // grew, the whole source rebuilt otherwise.
    void preenche();

private:
    QTableView* constroi(const char* nomeAba, bool tresD);
    void mostraColuna(QTableView* v, int coluna);
    static void preencheFonte(TResultDataSource& fonte, const std::vector<double>& tempos);

    ListasTempos& listas_;
    QTableView* vieResult2D = nullptr;
    QTableView* vieResult3D = nullptr;
    TResultDataSource* fonte2D = nullptr;
    TResultDataSource* fonte3D = nullptr;
    std::array<QAbstractButton*, 4> unidades2D_{}, unidades3D_{};
    QBoxLayout* lado2D_ = nullptr;
    QBoxLayout* lado3D_ = nullptr;
};

// The time-list page of a window's page list (null when there is none).
TPaginaTemposResultado* PaginaTemposResultado(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);

// Gives the result pages' operations (maps, nodal series, the initial
// condition taken from a result) the rows of the time views.
void LigaTemposResultado(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas);
