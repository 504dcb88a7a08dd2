/*
 * Builds the 1D section dialog and converts between a section and what the controls show. Preenche
 * copies a section into the text fields and the three-column model behind the grid; Edicao reads
 * the same controls back into a new value, so the section passed in is never changed here. Between
 * the two, rows are added at the end or removed at the focused position. Removing and cancelling
 * are connected in the constructor, while the insert and accept buttons are left to the holder of
 * the public pointers.
 */
#include "dlgEditaSecao.h"

#include "DialogZv.h"
#include "MeshViewDialogParts.h"
#include "MeshViewGrids.h"
#include "PlainEdits.h"

#include <QHeaderView>
#include <QTableView>

namespace meshview {

// The model is a member held by value and starts with no rows and three columns. setModel doesn't
// take ownership, so the view must not be used once this object is gone.
TDialogoEditaSecao::TDialogoEditaSecao(QWidget* janela) : QObject(janela), viePerfil1D(0, 3)
{
    dlgEditaSecao = new TDialogZv(janela);
    dlgEditaSecao->setObjectName(QStringLiteral("dlgEditaSecao"));
    dlgEditaSecao->setCaption(textoDialogo("Edita Seção"));
    dlgEditaSecao->resize(420, 380);
    QWidget* d = dlgEditaSecao;
    (new QLabel(textoDialogo("Nome"), d))->setGeometry(12, 8, 120, 18);
    txtNomeSecao1D = new TEditZv(d);
    txtNomeSecao1D->setObjectName(QStringLiteral("txtNomeSecao1D"));
    txtNomeSecao1D->setGeometry(12, 26, 120, 24);
    txtAnguloSecao1D = campoNumerico(d, "txtAnguloSecao1D", "Angulo X", {142, 26, 120, 24}, 4);
    txtLarguraSecao1D = campoNumerico(d, "txtLarguraSecao1D", "Largura", {272, 26, 120, 24}, 4);
    viePerfil1D.setHorizontalHeaderLabels(
        {textoDialogo("Distância"), textoDialogo("h = -Z"), textoDialogo("Rugosidade")});
    grdPerfil1D = new QTableView(d);
    grdPerfil1D->setObjectName(QStringLiteral("grdPerfil1D"));
    grdPerfil1D->setModel(&viePerfil1D);
    // The view doesn't own its delegate, so passing the grid as parent is what gets it deleted.
    grdPerfil1D->setItemDelegate(new TFormatoNumeroGrade(grdPerfil1D));
    grdPerfil1D->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdPerfil1D->setGeometry(12, 60, 396, 240);
    btnInsereItemPerfil = botaoDialogo(d, "btnInsereItemPerfil", "+", {12, 306, 30, 26});
    btnInsereItemPerfil->setToolTip(textoDialogo("Insere um item do perfil"));
    btnRemoveItemPerfil = botaoDialogo(d, "btnRemoveItemPerfil", "-", {46, 306, 30, 26});
    btnRemoveItemPerfil->setToolTip(textoDialogo("Remove um item do perfil"));
    BitBtnZv6 = botaoDialogo(d, "BitBtnZv6", "Aceita", {114, 342, 90, 28});
    btnCancelaSecao = botaoDialogo(d, "btnCancelaSecao", "Cancela", {214, 342, 90, 28});
    connect(btnRemoveItemPerfil, &QPushButton::clicked, this, [this] { RemoveItemPerfil(); });
    connect(btnCancelaSecao, &QPushButton::clicked, this, [this] { dlgEditaSecao->Close(mrCancel); });
}

void TDialogoEditaSecao::Preenche(const TSecao1D& secao)
{
    // Setting the row count first fits the model to this section: going from five points to three
    // drops the last two rows. The remaining cells are replaced by setItem below, which deletes
    // the items they held.
    viePerfil1D.setRowCount(static_cast<int>(secao.perfil.size()));
    txtNomeSecao1D->setText(secao.nome);
    txtAnguloSecao1D->setValue(secao.Angulo);
    txtLarguraSecao1D->setValue(secao.Largura);
    for (int i = 0; i < static_cast<int>(secao.perfil.size()); ++i) {
        const TPerfil1D& p = secao.perfil[i];
        const double v[3] = {p.distancia, p.h, p.Rugosidade};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QStandardItem;
            // The number is stored as a double rather than as text, so Edicao reads back the full
            // value, not a displayed rounding.
            item->setData(v[c], Qt::EditRole);
            viePerfil1D.setItem(i, c, item);
        }
    }
    // Focusing the first row gives RemoveItemPerfil a target at once. An empty profile has no
    // index to focus.
    if (viePerfil1D.rowCount() > 0)
        grdPerfil1D->setCurrentIndex(viePerfil1D.index(0, 0));
}

TEdicaoSecao TDialogoEditaSecao::Edicao() const
{
    TEdicaoSecao e;
    e.nome = txtNomeSecao1D->text();
    e.angulo = txtAnguloSecao1D->Value();
    e.largura = txtLarguraSecao1D->Value();
    for (int i = 0; i < viePerfil1D.rowCount(); ++i) {
        // A cell without an item counts as 0.0, and so does content that can't be converted to a
        // number, so every row yields a complete point.
        auto valor = [this, i](int c) {
            const QStandardItem* item = viePerfil1D.item(i, c);
            return item ? item->data(Qt::EditRole).toDouble() : 0.0;
        };
        e.perfil.push_back({valor(0), valor(1), valor(2)});
    }
    return e;
}

void TDialogoEditaSecao::InsereItemPerfil()
{
    // Taken before the append, the row count equals the index of the new row: with three rows
    // present, the new one is row 3.
    const int linha = viePerfil1D.rowCount();
    QList<QStandardItem*> itens;
    for (int c = 0; c < 3; ++c) {
        auto* item = new QStandardItem;
        item->setData(0.0, Qt::EditRole);
        itens << item;
    }
    viePerfil1D.appendRow(itens);
    grdPerfil1D->setCurrentIndex(viePerfil1D.index(linha, 0));
}

void TDialogoEditaSecao::RemoveItemPerfil()
{
    const QModelIndex i = grdPerfil1D->currentIndex();
    // With no focused cell, as in an empty grid, the index is invalid and the call does nothing.
    if (i.isValid())
        viePerfil1D.removeRow(i.row());
}

} // namespace meshview
