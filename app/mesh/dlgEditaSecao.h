// The controls of the mesh view's 1D section dialog: name, angle and width
// of the section and its profile grid ("Distância", "h = -Z",
// "Rugosidade"), with rows added and removed by two buttons. The window
// fills and accepts it (TfrmVisualizaMalhaDialogos.cpp).
#pragma once

#include "MeshViewNodeEdits.h"

#include <QObject>
#include <QStandardItemModel>

class QPushButton;
class QTableView;
class QWidget;
class TDialogZv;
class TEditNumKqz;
class TEditZv;

namespace meshview {

class TDialogoEditaSecao : public QObject {
    Q_OBJECT
public:
    explicit TDialogoEditaSecao(QWidget* janela);

    // The fields and rows of a section.
    void Preenche(const TSecao1D& secao);
    // What the fields and rows hold now.
    TEdicaoSecao Edicao() const;
    // A row of zeros at the end, focused.
    void InsereItemPerfil();
    // Drops the focused row.
    void RemoveItemPerfil();

    TDialogZv* dlgEditaSecao;
    TEditZv* txtNomeSecao1D;
    TEditNumKqz *txtAnguloSecao1D, *txtLarguraSecao1D;
    QTableView* grdPerfil1D;
    QStandardItemModel viePerfil1D;
    QPushButton *btnInsereItemPerfil, *btnRemoveItemPerfil, *BitBtnZv6, *btnCancelaSecao;
};

} // namespace meshview
