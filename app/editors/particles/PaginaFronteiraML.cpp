/*
 * Lists the land boundary nodes of a model with their absorption coefficients and sets one
 * coefficient on many nodes at once. The focused segment decides which nodes the query brings, and
 * an optional set of nodes narrows them further by hiding grid rows, without touching the query.
 * nosListados() applies that same filter to the dataset, and search, edit and update start from
 * its result. The dialog only collects the value: it calls back into the page, which validates,
 * writes to the database and reloads.
 */
#include "PaginaFronteiraML.h"

#include "ConstrutorForm.h"
#include "DadosDriftan.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "EditNum.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "PapelControle.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "WindowParts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TDialogoFronteiraTerraML::TDialogoFronteiraTerraML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgAlteraFronteiraTerra"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Altera Fronteira")));
    auto* lay = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    txtCoefAbsorcao = EditNumerico(this, "txtCoefAbsorcao", 4, false);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Coef. de Absorção")), txtCoefAbsorcao);
    lay->addLayout(f);
    auto* texto =
        new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane",
                                            "As alterações serão aplicadas a todos os nós da tabela, a menos que, "
                                            "previamente, o usuário selecione na tabela os nós a serem modificados. "
                                            "Dica: use as funções de filtro da tabela.")),
                   this);
    texto->setWordWrap(true);
    lay->addWidget(texto);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnAceitaAlterarTerra =
        botao(this, "btnAceitaAlterarTerra", QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr, botoes);
    btnCancela = botao(this, "btnCancelaAlterarTerra", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, botoes);
    lay->addLayout(botoes);
    // The dialog closes only when the callback returns true. When the callback throws, as it does
    // for an empty or out of range coefficient, accept() is not reached and the typed value stays
    // there to be corrected.
    connect(btnAceitaAlterarTerra, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                if (aoAceitar && aoAceitar())
                    accept();
            }));
    connect(btnCancela, &QPushButton::clicked, this, &QDialog::reject);
}

TPaginaFronteiraML::TPaginaFronteiraML(TJanelaModelo& j, TServicosDriftan& servicos)
    : TPaginaEntradas(j),
      sqlContorno(
          detalhe(QStringLiteral("SELECT CONTITULO, CONID, CONID AS CONID2, CONTIPOCONTORNO, :MTLID AS MTLID FROM "
                                 "CONTORNO WHERE MALID = :MALID UNION SELECT 'Todos', 0, 0, 'TT', :MTLID "
                                 "ORDER BY 4, 1"),
                  InvalidaQuando::Nunca)),
      sqlCondFronteiraTerra(subDetalhe(
          sqlContorno,
          QStringLiteral(
              "SELECT C.MALID, C.NONUMERO, C.MTLID, C.CTLPOSICAO, C.CTLABSORCAO FROM CONDFRONTTERRALAGRANGEANO C "
              "WHERE C.MTLID=:MTLID AND (0=:CONID2 OR EXISTS (SELECT 1 FROM FRONTEIRA F WHERE F.MALID=C.MALID "
              "AND F.NONUMERO=C.NONUMERO AND F.CONID=:CONID)) ORDER BY C.CTLPOSICAO"),
          InvalidaQuando::PostEDelete)),
      servicos_(servicos)
{
    QWidget* w = aba("tabFronteira");
    auto* lay = new QHBoxLayout(w);
    grdContorno = grade(w, "grdContorno", fonte(w, sqlContorno),
                        {coluna("CONTITULO", QT_TRANSLATE_NOOP("Corvane", "Nome do Segmento"))});
    grdContorno->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(grdContorno, 1);
    auto* direita = new QVBoxLayout;
    grdFronteiraTerra = grade(w, "grdFronteiraTerra", fonte(w, sqlCondFronteiraTerra),
                              {coluna("CTLPOSICAO", QT_TRANSLATE_NOOP("Corvane", "Ordem")),
                               coluna("NONUMERO", QT_TRANSLATE_NOOP("Corvane", "Nó")),
                               coluna("CTLABSORCAO", QT_TRANSLATE_NOOP("Corvane", "Coef. de Absorção"))});
    grdFronteiraTerra->setMinimumHeight(150);
    EnterAvanca(grdFronteiraTerra);
    // The grid's first column is the position along the boundary: the
    // node number is read from the "Nó" column.
    AdicionaExportaComXYRh(
        *grdFronteiraTerra, [this] { return janela.IdMalha(); },
        [this] {
            // The index is looked up at each call instead of being kept, so it stays right when
            // the shown columns change.
            return int(grdFronteiraTerra->dataModel()->shownFieldNames().indexOf(
                QLatin1String(col::CONDFRONTTERRALAGRANGEANO::NONUMERO)));
        });
    direita->addWidget(grdFronteiraTerra, 1);
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Busca o nó número:")), w));
    txtBuscaNo = nomeado<QSpinBox>(w, "txtBuscaNo");
    txtBuscaNo->setRange(1, 999999);
    txtBuscaNo->setValue(1);
    busca->addWidget(txtBuscaNo);
    btnBuscaNo = botao(
        w, "btnBuscaNo", QT_TRANSLATE_NOOP("Corvane", "Busca"),
        QT_TRANSLATE_NOOP("Corvane", "Busca na tabela acima o nó indicado ao lado"),
        [this] { protegido([this] { btnBuscaNoClick(); }); }, busca);
    // The search finds a node in the grid, also on a model that ran.
    MarcaLeitura(txtBuscaNo);
    MarcaLeitura(btnBuscaNo);
    busca->addStretch(1);
    direita->addLayout(busca);
    auto* botoes = new QHBoxLayout;
    btnEditaNo = botao(
        w, "btnEditaNo", QT_TRANSLATE_NOOP("Corvane", "Edita"),
        QT_TRANSLATE_NOOP("Corvane", "Edita o nó de terra selecionado"),
        [this] { protegido([this] { btnEditaNoClick(); }); }, botoes);
    btnSelecionaNos = botao(
        w, "btnSelecionaNos", QT_TRANSLATE_NOOP("Corvane", "Seleciona"),
        QT_TRANSLATE_NOOP("Corvane", "Seleciona nós da fronteira de terra"),
        [this] { protegido([this] { btnSelecionaNosClick(); }); }, botoes);
    botoes->addStretch(1);
    direita->addLayout(botoes);
    lay->addLayout(direita, 2);
    dlgAlteraFronteiraTerra = new TDialogoFronteiraTerraML(w->window());
    dlgAlteraFronteiraTerra->aoAceitar = [this] { return btnAceitaAlterarTerraClick(); };
    // Running the dialog is a replaceable function; the default blocks in exec() until the dialog
    // is closed.
    mostraDialogo = [](TDialogoFronteiraTerraML& d) { return d.exec() == QDialog::Accepted; };
    // Rows are hidden by position, not by node. After a reload the same position may hold another
    // node, so the filter is applied again each time the query opens.
    sqlCondFronteiraTerra.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::Opened)
            aplicaFiltro();
    });
}

void TPaginaFronteiraML::abre()
{
    TPaginaEntradas::abre();
    aplicaFiltro();
}

// The chosen nodes belong to the previous record, so the filter is dropped before the rows are
// shown.
void TPaginaFronteiraML::registroAtual()
{
    filtro_.reset();
    aplicaFiltro();
}

// No value means no filter, while an empty set hides every row; the optional keeps the two cases
// apart.
void TPaginaFronteiraML::defineFiltro(std::optional<QSet<int>> nos)
{
    filtro_ = std::move(nos);
    aplicaFiltro();
}

// With the filter {12, 15} over nodes 11, 12 and 15, row 0 is hidden and rows 1 and 2 are shown.
// Each row is set either way, so rows hidden by an earlier filter come back. Grid rows and dataset
// rows must have the same order.
void TPaginaFronteiraML::aplicaFiltro()
{
    if (!sqlCondFronteiraTerra.Active())
        return;
    const int campo = sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).Index();
    for (int linha = 0; linha < sqlCondFronteiraTerra.RecordCount(); ++linha) {
        const int no = sqlCondFronteiraTerra.valueAt(linha, campo).toInt();
        grdFronteiraTerra->setRowHidden(linha, filtro_.has_value() && !filtro_->contains(no));
    }
}

// Uses the same test as aplicaFiltro(); change both together, or nodes that are hidden would be
// updated. The nodes come in boundary order, as the query sorts them, and a closed query gives
// none.
std::vector<int> TPaginaFronteiraML::nosListados() const
{
    std::vector<int> nos;
    if (!sqlCondFronteiraTerra.Active())
        return nos;
    const int campo = sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).Index();
    for (int linha = 0; linha < sqlCondFronteiraTerra.RecordCount(); ++linha) {
        const int no = sqlCondFronteiraTerra.valueAt(linha, campo).toInt();
        if (!filtro_ || filtro_->contains(no))
            nos.push_back(no);
    }
    return nos;
}

void TPaginaFronteiraML::btnBuscaNoClick()
{
    const int no = txtBuscaNo->value();
    const std::vector<int> listados = nosListados();
    // Locate alone would also find a node whose row is hidden, and leave the cursor where the user
    // can't see it. The list is therefore tested first.
    if (std::find(listados.begin(), listados.end(), no) != listados.end() &&
        sqlCondFronteiraTerra.Locate(QStringLiteral("NONUMERO"), {no})) {
        grdFronteiraTerra->setFocus();
        return;
    }
    informa(traduz(QT_TRANSLATE_NOOP("Corvane", "O nó especificado não faz parte da fronteira de terra.")));
}

void TPaginaFronteiraML::btnSelecionaNosClick()
{
    if (!servicos_.selecionaNosFrontTerra)
        return;
    // A new row that has no node yet is discarded before the selection starts; one that already
    // has its node is kept.
    if (sqlCondFronteiraTerra.State() == dsInsert &&
        sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).IsNull())
        sqlCondFronteiraTerra.Cancel();
    std::vector<int> nos;
    // A selection that is given up leaves the current filter as it was.
    if (!servicos_.selecionaNosFrontTerra(janela.IdMalha(), nos))
        return;
    TCursorEspera espera;
    defineFiltro(QSet<int>(nos.begin(), nos.end()));
}

// The value offered depends on how many nodes are listed, not on the cursor. A single node shows
// its own coefficient; several have no common value to show, so the field starts empty and must be
// filled in.
void TPaginaFronteiraML::btnEditaNoClick()
{
    const std::vector<int> nos = nosListados();
    if (nos.size() == 1 && sqlCondFronteiraTerra.Locate(QStringLiteral("NONUMERO"), {nos[0]}))
        dlgAlteraFronteiraTerra->txtCoefAbsorcao->setValue(
            sqlCondFronteiraTerra.FieldByName(QStringLiteral("CTLABSORCAO")).AsFloat());
    else
        dlgAlteraFronteiraTerra->txtCoefAbsorcao->clear();
    mostraDialogo(*dlgAlteraFronteiraTerra);
}

bool TPaginaFronteiraML::btnAceitaAlterarTerraClick()
{
    // Zero is a valid coefficient, so an empty field has to be told apart from it before the
    // number is read.
    if (dlgAlteraFronteiraTerra->txtCoefAbsorcao->text().trimmed().isEmpty())
        throw corvane::ComponentError(
            traduz(QT_TRANSLATE_NOOP("Corvane", "Especifique um valor para o coeficiente de absorção.")));
    const double coef = dlgAlteraFronteiraTerra->txtCoefAbsorcao->Value();
    // Both ends are accepted: 0 and 1 pass, 1.2 is refused.
    if (coef < 0 || coef > 1)
        throw corvane::ComponentError(
            traduz(QT_TRANSLATE_NOOP("Corvane", "O coeficiente de absorção deve estar entre 0 e 1.")));
    TCursorEspera espera;
    // An edit still open in the grid is stored first, so that the update and the reload below
    // don't collide with it.
    corvane::postPendingEdit(sqlCondFronteiraTerra);
    // The reload loses the cursor, so the node number is remembered to find the row again. With no
    // rows the value stays invalid and the search is skipped.
    const QVariant atual = sqlCondFronteiraTerra.IsEmpty()
                               ? QVariant()
                               : sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).Value();
    // The update goes straight to the database, past the dataset, so the grid shows the new values
    // only after Requery().
    AtualizaAbsorcao(janela.conexao(), janela.IdModelo(), nosListados(), coef);
    sqlCondFronteiraTerra.Requery();
    if (atual.isValid())
        sqlCondFronteiraTerra.Locate(QStringLiteral("NONUMERO"), {atual});
    // No row was posted through the dataset for this update, so the verification is invalidated by
    // hand.
    janela.InvalidaVerificacao();
    return true;
}
