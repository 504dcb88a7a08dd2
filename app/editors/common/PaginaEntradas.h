// What the input pages of internal conditions, ducts, sills, structures,
// absorption and viscosity share: lists that hang from another list of the
// page, buttons and grids made in one call, the boxes and the open-file
// dialog of the data module, and the wait window of an import.
#pragma once

#include "EditoresGrade.h"
#include "GridZv.h"
#include "PaginaModelo.h"
#include "PlainButtons.h"
#include "TextImport.h"

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractButton;
class QTabWidget;

class TPaginaEntradas : public TPaginaModelo {
public:
    using TPaginaModelo::TPaginaModelo;
    void abre() override;
    void fecha() override;

protected:
    // A list whose parameters come from the current row of `mestre` (not from
    // the model record); opened after and closed before the page's own.
    TADOQueryZv& subDetalhe(corvane::SqlDataset& mestre, const QString& sql, InvalidaQuando invalida);
    // A list with a column computed by its query (the time of a step): read
    // again after each post, so the new row shows its value.
    static void recalculaAposGravar(TADOQueryZv& ds);
    // A data source over a dataset, owned by `dono`.
    static TDataSource* fonte(QObject* dono, corvane::SqlDataset& ds);
    static TGridColumn coluna(const char* campo, const char* titulo);
    static TGridZv* grade(QWidget* pai, const char* nome, TDataSource* src, const std::vector<TGridColumn>& colunas);

    // Boxes of the data module (answered by the message hook in tests).
    bool pergunta(const QString& texto) const;
    void erro(const QString& texto) const;
    void informa(const QString& texto) const;
    // The data module's open-file dialog: the lines of the chosen file, false
    // when cancelled.
    bool leArquivo(QStringList& linhas, QString* nome = nullptr) const;
    // Questions, boxes, the program log and the wait window for an importer.
    TImportacaoUi uiImportacao() const;
    // Runs `acao`; a refused post or a database error is shown in a box.
    void protegido(const std::function<void()>& acao) const;

    // A check box on a text or small-integer column of the model record
    // ("1"/"0", "T"/"F"): a click edits the record, mostraChaves follows it.
    // The look-up lists of the model's mesh, read when an editor opens: node
    // numbers, land nodes with their outline title, element numbers.
    TFonteItens nosMalha() const;
    TFonteItens nosTerra() const;
    TFonteItens elementosMalha() const;
    // A drop-down of node numbers on `coluna` of a grid.
    void listaNos(QAbstractItemView* g, int coluna, TFonteItens itens) const;

    void ligaChave(QAbstractButton* chk, const QString& campo, const QVariant& ligado, const QVariant& desligado);
    void mostraChaves();

private:
    struct Chave {
        QAbstractButton* chk;
        QString campo;
        QVariant ligado, desligado;
    };
    std::vector<std::unique_ptr<TADOQueryZv>> sub_;
    std::vector<Chave> chaves_;
};

// A grid column shown through a text of its own per row (a code's caption,
// the dashes of a cell left out) and edited only where `editavel` allows.
class TDelegadoTexto : public QStyledItemDelegate {
public:
    using Texto = std::function<QString(int linha, const QVariant& valor)>;
    TDelegadoTexto(QObject* dono, Texto texto, std::function<bool(int linha)> editavel = {});
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    Texto texto_;
    std::function<bool(int)> editavel_;
};
// Column `coluna` of `g` computed from the row's other cells and shown
// through `texto`: never edited, and passed by the grid's keyboard cursor.
void ColunaCalculada(TGridZv* g, int coluna, TDelegadoTexto::Texto texto);

// The caption of a code among `codigos` (value, caption) pairs; the value
// itself when it is none of them.
TDelegadoTexto::Texto TextoDeCodigos(std::vector<std::pair<QString, QString>> codigos);

// A numeric edit of a calculator or dialog: `decimais` places, starting at 0.
class TEditNum;
TEditNum* EditNumerico(QWidget* pai, const char* nome, int decimais, bool negativos);

// The gravity of the mesh (MALCONSTANTEDAGRAVIDADE), 0 when none.
double GravidadeMalha(int malid);

// Key of the current row of a list (0 when it is empty or the field is null).
int ChaveAtual(const corvane::SqlDataset& ds, const QString& campo);
