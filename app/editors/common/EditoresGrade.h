// The look-up editors of the window's input grids, one delegate per kind of
// cell and shared by every page: drop-downs over a look-up list (mesh nodes,
// land nodes with their outline title, code rows), radio choices of a code,
// check groups stored as a bit set and a memo editor. Each shows the stored
// value through its caption and writes the stored value back, never the
// caption; `editavel` leaves a row's cell read-only (no editor at all).
#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>

#include <functional>
#include <vector>

// One choice of a look-up: the value stored, its caption and, for the
// two-column lists, the text beside it (the outline title of a land node).
struct TItemGrade {
    TItemGrade(QVariant v, QString t, QString d = {}) : valor(std::move(v)), texto(std::move(t)), detalhe(std::move(d))
    {
    }
    QVariant valor;
    QString texto;
    QString detalhe;
};
using TItensGrade = std::vector<TItemGrade>;
using TFonteItens = std::function<TItensGrade()>;

// What every editor of the grids shares: the cell's text and the rows that
// may be edited.
class TDelegadoGrade : public QStyledItemDelegate {
public:
    // `texto` replaces the caption of a row's value (the dashes of a cell left
    // out); an empty result keeps the caption.
    using Texto = std::function<QString(int linha, const QVariant& valor)>;
    explicit TDelegadoGrade(QObject* dono);
    void setEditavel(std::function<bool(int linha)> editavel) { editavel_ = std::move(editavel); }
    void setTexto(Texto texto) { texto_ = std::move(texto); }
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;
    // The plain editor of the cell, none on a row that may not be edited.
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    // The text the cell shows for a stored value.
    virtual QString legenda(const QVariant& valor) const;

protected:
    bool editavel(const QModelIndex& i) const { return !editavel_ || editavel_(i.row()); }
    static void grava(QAbstractItemModel* m, const QModelIndex& i, const QVariant& v);

private:
    std::function<bool(int)> editavel_;
    Texto texto_;
};

// A drop-down over a look-up list, read anew each time an editor opens (the
// lists follow the model's mesh). `mostraTexto`: the cell shows the item's
// caption (code rows); otherwise the stored value itself (node numbers).
class TDelegadoLista : public TDelegadoGrade {
public:
    TDelegadoLista(QObject* dono, TFonteItens itens, bool mostraTexto);
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;
    QString legenda(const QVariant& valor) const override;

private:
    const TItensGrade& itens() const;
    TFonteItens fonte_;
    bool mostraTexto_;
    mutable TItensGrade cache_;
    mutable bool lido_ = false;
};

// Radio items of a code ("Flutuante"/"Fixa", "Permanente"/"Variável"); the
// cell shows the caption of the stored code.
class TDelegadoOpcoes : public TDelegadoGrade {
public:
    TDelegadoOpcoes(QObject* dono, TItensGrade opcoes);
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;
    QString legenda(const QVariant& valor) const override;

private:
    TItensGrade opcoes_;
};

// A check group stored as a bit set: `bits` pairs each caption with its bit
// (1 "Elevação", 2 "Velocidade"); the cell shows the ticked captions.
class TDelegadoBits : public TDelegadoGrade {
public:
    TDelegadoBits(QObject* dono, TItensGrade bits);
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;
    QString legenda(const QVariant& valor) const override;

private:
    TItensGrade bits_;
};

// A memo editor: several lines, Enter makes a new line.
class TDelegadoMemo : public TDelegadoGrade {
public:
    using TDelegadoGrade::TDelegadoGrade;
    QWidget* createEditor(QWidget* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

// A number cell shown with a display format ("#0.0000", "0.0000E+00"); the
// editor keeps the stored value in full, so editing never rounds it.
class TDelegadoFormato : public TDelegadoGrade {
public:
    TDelegadoFormato(QObject* dono, std::function<QString()> formato);
    QString legenda(const QVariant& valor) const override;

private:
    std::function<QString()> formato_;
};
// Display formats on columns of a grid (on rows of a card view with
// `porLinha`): (column or row, format) pairs.
void FormataColunas(QAbstractItemView* g, const std::vector<std::pair<int, QString>>& formatos, bool porLinha = false);

// Enter moves to the next cell of the row, then to the first of the next
// row, as Tab does (`porLinha`: down a card view's rows, then to the next card).
void EnterAvanca(QAbstractItemView* g, bool porLinha = false);

// The look-up lists, read with bound parameters.
// Node numbers of mesh `malid`.
TItensGrade ItensNosMalha(int malid);
// Land-boundary nodes ("TE" and "TA") of mesh `malid` with their outline
// titles, by title and node number.
TItensGrade ItensNosTerra(int malid);
// Element numbers of mesh `malid`.
TItensGrade ItensElementosMalha(int malid);
// Rows of the code table of type `tipo` in the user's language, by their
// order: `chave` is the column stored ("CICODIGO" or "CISEQ").
TItensGrade ItensCodigos(const QString& tipo, const QString& chave);
// The tilting-gate words ("S" "Ausente", "A" "Para o Lado A", "B" "Para o
// Lado B") in the user's language.
TItensGrade PalavrasComporta();
// Open-boundary nodes ("AG" and "TA") of mesh `malid` along the open boundary.
TItensGrade ItensNosAbertos(int malid);
