// The node-page tools' buttons and dialogs.
#include "NodeTools.h"

#include "DelphiFormat.h"
#include "SettingsFrames.h"
#include "TfrmMalha.h"
#include "WindowParts.h"
#include "globalzv.h"

#include <QMenu>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Looks the text up in the "Corvane" context; the names passed to the helpers below are not
// translated, as they serve as object names.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Puts the label at y and the 24-high box 18 below it, so a box asked for at 8 ends at 50 and the
// next row has to start below that. The label is not returned; the parent owns it and the box.
TEditZv* caixa(QWidget* parent, const char* name, const char* label, int x, int y, int w = 110)
{
    (new QLabel(txt(label), parent))->move(x, y);
    auto* e = new TEditZv(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y + 18, w, 24);
    return e;
}

// The tick is set before the caller can connect a handler, so the initial state triggers nothing.
TCheckBoxZv* marca(QWidget* parent, const char* name, const char* text, int y, bool ticked = false)
{
    auto* c = new TCheckBoxZv(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(txt(text));
    c->setChecked(ticked);
    c->setGeometry(12, y, 300, 22);
    return c;
}

// The dialog is a child of the given parent and is built once; its boxes therefore keep their
// contents from one opening to the next unless a handler resets them.
TDialogZv* dialogo(QWidget* parent, const char* name, const char* caption, int w, int h)
{
    auto* d = new TDialogZv(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCaption(txt(caption));
    d->resize(w, h);
    return d;
}

} // namespace

// The window must already have its node grid, and both button panels their layouts, since these
// are used here without a null test. As a QObject child of the window, this object is destroyed
// with it.
TferramentasNos::TferramentasNos(TfrmMalha* janela, QWidget* botoesNos, QWidget* botoesElementos)
    : QObject(janela), janela_(janela)
{
    auto* linha = qobject_cast<QHBoxLayout*>(botoesNos->layout());
    auto botao = [&](const char* name, const char* text) {
        TBitBtnZv* b = corvane::placeButton(botoesNos, name, txt(text), {});
        // Inserting before the last item keeps that item at the end of the row and leaves the new
        // widgets in the order of creation, so the order of the calls below is the order on
        // screen.
        linha->insertWidget(linha->count() - 1, b);
        return b;
    };
    btnSuavizaMalha = botao("btnSuavizaMalha", "Suavizar...");
    btnColarTabela = botao("btnColarTabela", "Colar Tabela...");
    btnEditaNO = botao("btnEditaNO", "Edita...");
    btnCotaAreaVolume = botao("btnCotaAreaVolume", "Cota × Área ou Volume...");
    txtBuscaNo = new TEditZv(botoesNos);
    txtBuscaNo->setObjectName(QStringLiteral("txtBuscaNo"));
    txtBuscaNo->setMaximumWidth(80);
    linha->insertWidget(linha->count() - 1, txtBuscaNo);
    btnBuscaNO = botao("btnBuscaNO", "Busca");
    txtBuscaElemento = new TEditZv(botoesElementos);
    txtBuscaElemento->setObjectName(QStringLiteral("txtBuscaElemento"));
    btnBuscaElemento = corvane::placeButton(botoesElementos, "btnBuscaElemento", txt("Busca"), {});
    // The element panel takes any box layout; the search box and its button go into a row of their
    // own, appended at its end.
    auto* el = qobject_cast<QBoxLayout*>(botoesElementos->layout());
    auto* linhaEl = new QHBoxLayout;
    linhaEl->addWidget(txtBuscaElemento);
    linhaEl->addWidget(btnBuscaElemento);
    linhaEl->addStretch();
    el->addLayout(linhaEl);

    // The dialogs come before the connections below, because the build methods assign the button
    // pointers that the connections use.
    buildSmoothingDialog();
    buildPasteDialog();
    buildEditDialog();
    buildCurveDialog();
    buildFilterDialog();
    // Runs a member handler through corvane::guarded with the window as context. It accepts
    // handlers returning void, which is why the two that return bool are connected separately with
    // lambdas.
    auto on = [this](QPushButton* b, void (TferramentasNos::*h)()) {
        connect(b, &QPushButton::clicked, janela_, corvane::guarded(janela_, [this, h] { (this->*h)(); }));
    };
    on(btnSuavizaMalha, &TferramentasNos::btnSuavizaMalhaClick);
    on(btnColarTabela, &TferramentasNos::btnColarTabelaClick);
    on(btnEditaNO, &TferramentasNos::btnEditaNOClick);
    on(btnAceitaEdicaoNo, &TferramentasNos::btnAceitaEdicaoNoClick);
    on(btnBuscaNO, &TferramentasNos::btnBuscaNOClick);
    on(btnBuscaElemento, &TferramentasNos::btnBuscaElementoClick);
    on(btnCotaAreaVolume, &TferramentasNos::btnCotaAreaVolumeClick);
    connect(btnAplicaFiltro, &QPushButton::clicked, janela_,
            corvane::guarded(janela_, [this] { btnAplicaFiltroClick(); }));
    connect(btnFazCurva, &QPushButton::clicked, janela_, corvane::guarded(janela_, [this] { btnFazCurvaClick(); }));
    // These buttons just close their dialog with a result code, which the command waiting on
    // Execute compares with mrOk. The OK buttons of the smoothing, edit and curve dialogs go
    // through handlers instead, which close the dialog after their checks or work have succeeded.
    connect(btnCancelaFiltro, &QPushButton::clicked, this, [this] { dlgSuaviza->Close(mrCancel); });
    connect(btnSimColar, &QPushButton::clicked, this, [this] { dlgColarTabela->Close(mrOk); });
    connect(btnNaoColar, &QPushButton::clicked, this, [this] { dlgColarTabela->Close(mrCancel); });
    connect(btnCancelaEdicaoNO, &QPushButton::clicked, this, [this] { dlgAlterano->Close(mrCancel); });
    connect(btnCancelaCurva, &QPushButton::clicked, this, [this] { dlgCotaAreaVolume->Close(mrCancel); });
}

// Starts with coordinates ticked and both scalar fields off, a state in which chkFiltraParamClick
// makes the limits read-only.
void TferramentasNos::buildSmoothingDialog()
{
    dlgSuaviza = dialogo(janela_, "dlgSuaviza", "Suaviza Malha", 520, 480);
    chkFiltraCoordMalha = marca(dlgSuaviza, "chkFiltraCoordMalha", "Coordenadas da Malha ( X, Y )", 8, true);
    chkFiltraBatimetria = marca(dlgSuaviza, "chkFiltraBatimetria", "Batimetria (h=-Z)", 32);
    chkFiltraRugosidade = marca(dlgSuaviza, "chkFiltraRugosidade", "Rugosidade", 56);
    // The clicked signal comes from the user and not from setChecked, so code that changes these
    // boxes must call chkFiltraParamClick itself, as btnSuavizaMalhaClick does before opening the
    // dialog.
    for (TCheckBoxZv* c : {chkFiltraCoordMalha, chkFiltraBatimetria, chkFiltraRugosidade})
        connect(c, &QCheckBox::clicked, this, [this] { chkFiltraParamClick(); });
    fraFiltraMalha = new TframeFiltragem(dlgSuaviza);
    fraFiltraMalha->setObjectName(QStringLiteral("fraFiltraMalha"));
    fraFiltraMalha->setGeometry(8, 84, 504, 340);
    btnAplicaFiltro = corvane::placeButton(dlgSuaviza, "btnAplicaFiltro", txt("OK"), {160, 436, 90, 28});
    btnAplicaFiltro->setToolTip(txt("Aceita"));
    btnCancelaFiltro = corvane::placeButton(dlgSuaviza, "btnCancelaFiltro", txt("Cancela"), {260, 436, 90, 28});
    btnCancelaFiltro->setToolTip(txt("Cancela"));
}

// The warnings are laid out by a vertical layout instead of fixed positions, because their wrapped
// height depends on the translation and the font.
void TferramentasNos::buildPasteDialog()
{
    dlgColarTabela = dialogo(janela_, "dlgColarTabela", "Colar Tabela", 520, 360);
    const char* const textos[] = {
        "Não inclua a linha de títulos na Tabela a ser colada, comece na linha do elemento 1.",
        "Não incluir a coluna de área de influência.",
        "Só é permitido substituir a tabela de nós por outra de tamanho idêntico à original, com o mesmo número de "
        "linhas, com as colunas  número do nó (ignorado), Coordenada_X, Coordenada_Y, h e Rugosidade, e sem o título. ",
        "Ao colar a nova tabela, perde-se os dados da tabela original, podendo tornar sem sentido os modelos ou "
        "resultados previamente associados. "};
    auto* v = new QVBoxLayout(dlgColarTabela);
    v->addWidget(new QLabel(txt("Atenção:"), dlgColarTabela));
    // The bound must follow the number of entries in textos. The numbering is added here, so the
    // translated texts carry none.
    for (int i = 0; i < 4; ++i) {
        QString t = txt(textos[i]);
        // The third warning is made of two texts that are translated separately and joined, so
        // each one is its own lookup key.
        if (i == 2)
            t +=
                txt("A conectividade dos nós permanecerá a mesma. Portanto, os dados da nova tabela devem pertencer à "
                    "mesma malha que está ativa. ");
        // The number is filled in before the text is appended, so a percent sign in a translation
        // is not taken for a placeholder.
        auto* l = new QLabel(QStringLiteral("%1. ").arg(i + 1) + t, dlgColarTabela);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addWidget(new QLabel(txt("Confirma COLAR NOVA TABELA de dados de nós para esta malha ativa?"), dlgColarTabela));
    auto* botoes = new QHBoxLayout;
    // Created with an empty rectangle, since the row layout below sets their place; the stretch on
    // both sides centres them.
    btnSimColar = corvane::placeButton(dlgColarTabela, "btnSimColar", txt("Sim"), {});
    btnNaoColar = corvane::placeButton(dlgColarTabela, "btnNaoColar", txt("Não"), {});
    botoes->addStretch();
    botoes->addWidget(btnSimColar);
    botoes->addWidget(btnNaoColar);
    botoes->addStretch();
    v->addLayout(botoes);
}

// The two upper boxes hold the values to add and the two lower ones the factors. A factor of 0
// with value 3 sets the property to 3 whatever it was, while factor 1 with 0.5 turns 7 into 7.5.
void TferramentasNos::buildEditDialog()
{
    dlgAlterano = dialogo(janela_, "dlgAlterano", "Edita", 420, 260);
    txtCotaDoFundo = caixa(dlgAlterano, "txtCotaDoFundo", "- Z do Fundo", 12, 8);
    txtRugosidade = caixa(dlgAlterano, "txtRugosidade", "Rugosidade", 140, 8);
    (new QLabel(txt("Soma o valor acima ao valor atual multiplicado pelo fator"), dlgAlterano))->move(12, 60);
    txtFatorZfundo = caixa(dlgAlterano, "txtFatorZfundo", "Fator- Z do fundo", 12, 80);
    txtFatorRugosidade = caixa(dlgAlterano, "txtFatorRugosidade", "Fator Rugosidade", 140, 80);
    auto* nota = new QLabel(txt("As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o "
                                "usuário selecione na tabela os nós a serem modificados. Dica: use as funções de "
                                "filtro da tabela."),
                            dlgAlterano);
    nota->setWordWrap(true);
    nota->setGeometry(12, 132, 396, 60);
    btnAceitaEdicaoNo = corvane::placeButton(dlgAlterano, "btnAceitaEdicaoNo", txt("OK"), {110, 210, 90, 28});
    btnCancelaEdicaoNO = corvane::placeButton(dlgAlterano, "btnCancelaEdicaoNO", txt("Cancela"), {210, 210, 90, 28});
    // A blank factor is shown as 1, the same value btnAceitaEdicaoNoClick assumes for one cleared
    // later. A factor typed at an earlier opening is kept.
    dlgAlterano->OnExecute = [this](TFormZv*) {
        for (TEditZv* f : {txtFatorZfundo, txtFatorRugosidade})
            if (f->text().trimmed().isEmpty())
                f->setText(FloatToStr(1.0));
    };
}

// Each accepted run of this dialog gives one criterion; filtraNosClick reads the three inputs and
// adds it to the window's filter.
void TferramentasNos::buildFilterDialog()
{
    dlgFiltroNos = dialogo(janela_, "dlgFiltroNos", "Filtro", 420, 120);
    cmbColunaFiltro = new QComboBox(dlgFiltroNos);
    cmbColunaFiltro->setObjectName(QStringLiteral("cmbColunaFiltro"));
    cmbColunaFiltro->setGeometry(12, 12, 170, 24);
    // The columns as the grid names them now, but the influence area, which
    // the rows do not store.
    dlgFiltroNos->OnExecute = [this](TFormZv*) {
        // The chosen field is remembered by its field name, since clearing the list loses the
        // selection and captions may change. If the field is no longer a column, findData gives -1
        // and the first entry is taken.
        const QString atual = cmbColunaFiltro->currentData().toString();
        cmbColunaFiltro->clear();
        for (const TGridColumn& c : janela_->grdNo->Columns())
            if (c.FieldName != QLatin1String("AREA"))
                cmbColunaFiltro->addItem(c.Caption, c.FieldName);
        cmbColunaFiltro->setCurrentIndex(std::max(0, cmbColunaFiltro->findData(atual)));
    };
    cmbOperadorFiltro = new QComboBox(dlgFiltroNos);
    cmbOperadorFiltro->setObjectName(QStringLiteral("cmbOperadorFiltro"));
    // EditaNos accepts exactly these six operators and throws on another, so the two lists have to
    // stay equal.
    cmbOperadorFiltro->addItems({"=", "<>", "<", "<=", ">", ">="});
    cmbOperadorFiltro->setGeometry(188, 12, 60, 24);
    txtValorFiltro = new TEditZv(dlgFiltroNos);
    txtValorFiltro->setObjectName(QStringLiteral("txtValorFiltro"));
    txtValorFiltro->setGeometry(254, 12, 154, 24);
    btnAceitaFiltroNos = corvane::placeButton(dlgFiltroNos, "btnAceitaFiltroNos", txt("OK"), {110, 70, 90, 28});
    btnCancelaFiltroNos = corvane::placeButton(dlgFiltroNos, "btnCancelaFiltroNos", txt("Cancela"), {210, 70, 90, 28});
    connect(btnAceitaFiltroNos, &QPushButton::clicked, this, [this] { dlgFiltroNos->Close(mrOk); });
    connect(btnCancelaFiltroNos, &QPushButton::clicked, this, [this] { dlgFiltroNos->Close(mrCancel); });
    // Without a popup menu on the grid the two entries are left out, and with them the way to open
    // this dialog from here.
    if (QMenu* menu = janela_->grdNo->popupMenu()) {
        AdicionaItemMenu(menu, txt("&Filtrar..."), QStringLiteral("popFiltraNos"),
                         corvane::guarded(janela_, [this] { filtraNosClick(); }));
        AdicionaItemMenu(menu, txt("&Remove filtro"), QStringLiteral("popRemoveFiltroNos"),
                         corvane::guarded(janela_, [this] { removeFiltroNosClick(); }));
    }
}

// The three number boxes stay blank here; btnCotaAreaVolumeClick fills them from the depths of the
// listed nodes before each opening.
void TferramentasNos::buildCurveDialog()
{
    dlgCotaAreaVolume = dialogo(janela_, "dlgCotaAreaVolume", "Cota × Área ou Volume", 380, 250);
    rgrtipoCurva = new TRadioGroupZv(dlgCotaAreaVolume);
    rgrtipoCurva->setObjectName(QStringLiteral("rgrtipoCurva"));
    rgrtipoCurva->setTitle(txt("Curva Hipsométrica"));
    // The order matters: index 0 is the area curve and index 1 the volume curve, and
    // btnCotaAreaVolumeClick tests for index 1.
    rgrtipoCurva->setItems({txt("Cota x Área  "), txt("Cota x Volume")});
    rgrtipoCurva->setItemIndex(0);
    rgrtipoCurva->setGeometry(12, 8, 356, 70);
    txtNAMinimo = caixa(dlgCotaAreaVolume, "txtNAMinimo", "Z Mínimo", 12, 86);
    txtNAMaximo = caixa(dlgCotaAreaVolume, "txtNAMaximo", "Z Máximo", 130, 86);
    txtDeltaZ = caixa(dlgCotaAreaVolume, "txtDeltaZ", "Delta Z", 248, 86);
    // Unticked at first, which leaves the levels without an offset; when ticked, the mesh's
    // MALDIFERENCARN is added to the level of each line.
    chkUsaRNProjeto_CotaArea = marca(dlgCotaAreaVolume, "chkUsaRNProjeto_CotaArea", "Adota RNO de Projeto", 140);
    btnFazCurva = corvane::placeButton(dlgCotaAreaVolume, "btnFazCurva", txt("OK"), {90, 200, 90, 28});
    btnCancelaCurva = corvane::placeButton(dlgCotaAreaVolume, "btnCancelaCurva", txt("Cancela"), {190, 200, 90, 28});
}
