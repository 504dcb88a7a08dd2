/*
 * Builds the duct tab and wires its two linked data sets: the ducts of the model, and the boundary
 * node pairs of the current duct. The constructor creates the widgets first and installs the
 * data-set hooks last. New rows get their keys and defaults in OnNewRecord, and BeforePost refuses
 * a row whose nodes fail the check. A data link on the duct set refreshes the discharge and the
 * remove button, so the click handlers mostly just change the data sets and leave the refreshing
 * to it.
 */
#include "PaginaDutos.h"

#include "ConstrutorForm.h"
#include "DataSetModel.h"
#include "DutosSoleiras.h"
#include "EditNum.h"
#include "PapelControle.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTransposeProxyModel>
#include <QVBoxLayout>

namespace {

// Keeps a null field apart from a node number, so that ChecaReferenciasDuto can tell a reference
// that was left blank from one that was filled in.
std::optional<int> noOpcional(const corvane::SqlDataset& ds, const char* campo)
{
    const TField& f = ds.FieldByName(QString::fromLatin1(campo));
    if (f.IsNull())
        return std::nullopt;
    return f.AsInteger();
}

double real(const corvane::SqlDataset& ds, const char* campo)
{
    return ds.FieldByName(QString::fromLatin1(campo)).AsFloat();
}

// The card rows, in order: field and caption.
const std::pair<const char*, const char*> kCartao[] = {
    {col::DUTOMH::DUTNOME, QT_TRANSLATE_NOOP("Corvane", "Nome")},
    {col::DUTOMH::DUTCOMPRIMENTO, QT_TRANSLATE_NOOP("Corvane", "Comprimento (m)")},
    {col::DUTOMH::DUTAREAHIDRAULICA, QT_TRANSLATE_NOOP("Corvane", "Área Hidráulica (m²)")},
    {col::DUTOMH::DUTRAIOHIDRAULICO, QT_TRANSLATE_NOOP("Corvane", "Raio Hidráulico (m)")},
    {col::DUTOMH::DUTRUGOSIDADE, QT_TRANSLATE_NOOP("Corvane", "Ampl. Rug. Equiv. (m)")},
    {col::DUTOMH::DUTPERDACARGANOA, QT_TRANSLATE_NOOP("Corvane", "Perda Carga A")},
    {col::DUTOMH::DUTPERDACARGANOB, QT_TRANSLATE_NOOP("Corvane", "Perda Carga B")},
    {col::DUTOMH::DUTOUTRASPERDASCARGA, QT_TRANSLATE_NOOP("Corvane", "Outras Perdas")},
    {col::DUTOMH::DUTNIVELNOA, QT_TRANSLATE_NOOP("Corvane", "Nível Lado A - Nó n°")},
    {col::DUTOMH::DUTNIVELNOB, QT_TRANSLATE_NOOP("Corvane", "Nível Lado B - Nó n°")},
    {col::DUTOMH::DUTTEMPOTRANSICAO, QT_TRANSLATE_NOOP("Corvane", "Tempo Transição (s)")},
    {col::DUTOMH::DUTPORTABASCULANTE, QT_TRANSLATE_NOOP("Corvane", "Comporta Basculante")},
};

} // namespace

// sqlNosDuto is built from sqlDuto, so the header must go on declaring sqlDuto first: members are
// initialised in declaration order, whatever the order written here.
TPaginaDutos::TPaginaDutos(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlDuto(detalhe(QStringLiteral("SELECT * FROM DUTOMH WHERE MDHID = :MDHID ORDER BY DUTID"),
                      InvalidaQuando::PostEDelete)),
      sqlNosDuto(subDetalhe(sqlDuto, QStringLiteral("SELECT * FROM NOSDUTOMH WHERE DUTID = :DUTID ORDER BY NDTNOA"),
                            InvalidaQuando::PostEDelete))
{
    sqlDuto.setIdField(QStringLiteral("DUTID"));
    tabDutos = aba("tabDutos");
    auto* lay = new QVBoxLayout(tabDutos);
    // The caption's "&&" is one ampersand on the screen.
    lay->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Composição dos Dutos && Galerias"))
                                  .replace(QStringLiteral("&&"), QStringLiteral("&")),
                              tabDutos));
    auto* topo = new QHBoxLayout();
    grdDuto = new QTableView(tabDutos);
    grdDuto->setObjectName(QStringLiteral("grdDuto"));
    // The model itself has one row per duct and one column per field; the transposing proxy set
    // further down turns it into cards.
    vieDuto = new TDataSetModel(grdDuto);
    vieDuto->setObjectName(QStringLiteral("vieDuto"));
    vieDuto->setDataSource(fonte(tabDutos, sqlDuto));
    QStringList campos, titulos;
    // The position in kCartao becomes the row number in the cards, and the formats and delegates
    // below use those numbers: 8 and 9 are the reference nodes, 10 the transition time, 11 the
    // gate. Moving or inserting an entry means renumbering them.
    for (const auto& [campo, titulo] : kCartao) {
        campos << QString::fromLatin1(campo);
        titulos << traduz(titulo);
    }
    vieDuto->setFieldNames(campos);
    vieDuto->setCaptions(titulos);
    // Swaps rows and columns: field 5 of the third duct, at row 2 and column 5 in vieDuto, shows
    // at row 5 and column 2 in the grid.
    auto* cartoes = new QTransposeProxyModel(grdDuto);
    cartoes->setSourceModel(vieDuto);
    grdDuto->setModel(cartoes);
    EnterAvanca(grdDuto, true);
    // Cards: one row per field, so the look-ups and formats go by row.
    const QString quatro = QStringLiteral("#0.0000");
    // Row 0 is text and rows 8, 9 and 11 have list delegates, so they get no numeric format.
    FormataColunas(
        grdDuto,
        {{1, quatro}, {2, quatro}, {3, quatro}, {4, quatro}, {5, quatro}, {6, quatro}, {7, quatro}, {10, quatro}},
        true);
    // The reference nodes are picked from nosMalha(), whereas the pairs in the lower grid are
    // picked from nosTerra().
    grdDuto->setItemDelegateForRow(8, new TDelegadoLista(grdDuto, nosMalha(), false));
    grdDuto->setItemDelegateForRow(9, new TDelegadoLista(grdDuto, nosMalha(), false));
    grdDuto->setItemDelegateForRow(11, new TDelegadoLista(grdDuto, PalavrasComporta, true));
    topo->addWidget(grdDuto, 1);
    auto* bd = new QVBoxLayout();
    btnInsereDuto = botao(tabDutos, "btnInsereDuto", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um duto ou soleira"),
                          [this] { protegido([this] { btnInsereDutoClick(); }); });
    btnRemoveDuto = botao(tabDutos, "btnRemoveDuto", "−", QT_TRANSLATE_NOOP("Corvane", "Remove um duto ou soleira"),
                          [this] { protegido([this] { btnRemoveDutoClick(); }); });
    bd->addWidget(btnInsereDuto);
    bd->addWidget(btnRemoveDuto);
    bd->addStretch(1);
    topo->addLayout(bd);
    lay->addLayout(topo, 2);

    auto* baixo = new QHBoxLayout();
    auto* grp = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Nós de contorno do duto")), tabDutos);
    grp->setObjectName(QStringLiteral("grpComposicaoDutos"));
    auto* gl = new QHBoxLayout(grp);
    // The column order matters here too: the formats address columns 2 and 3 and the node lists
    // columns 0 and 1 by index.
    grdNosDuto =
        grade(grp, "grdNosDuto", fonte(grp, sqlNosDuto),
              {coluna(col::NOSDUTOMH::NDTNOA, QT_TRANSLATE_NOOP("Corvane", "Nós-Lado A")),
               coluna(col::NOSDUTOMH::NDTNOB, QT_TRANSLATE_NOOP("Corvane", "Nós-Lado B")),
               coluna(col::NOSDUTOMH::NDTFATORDISTNOA, QT_TRANSLATE_NOOP("Corvane", "Fator Distribuição Nó A")),
               coluna(col::NOSDUTOMH::NDTFATORDISTNOB, QT_TRANSLATE_NOOP("Corvane", "Fator Distribuição Nó B"))});
    // The distribution factors show in scientific notation: 0.25 reads 2.500000E-01.
    FormataColunas(grdNosDuto, {{2, QStringLiteral("0.000000E+00")}, {3, QStringLiteral("0.000000E+00")}});
    listaNos(grdNosDuto, 0, nosTerra());
    listaNos(grdNosDuto, 1, nosTerra());
    gl->addWidget(grdNosDuto, 1);
    auto* bn = new QVBoxLayout();
    btnInsereNosDuto = botao(grp, "btnInsereNosDuto", "+", QT_TRANSLATE_NOOP("Corvane", "Insere um novo par de nós"),
                             [this] { protegido([this] { btnInsereNosDutoClick(); }); });
    btnRemoveNosDuto = botao(grp, "btnRemoveNosDuto", "−", QT_TRANSLATE_NOOP("Corvane", "Remove um novo par de nós"),
                             [this] { protegido([this] { btnRemoveNosDutoClick(); }); });
    bn->addWidget(btnInsereNosDuto);
    bn->addWidget(btnRemoveNosDuto);
    bn->addStretch(1);
    gl->addLayout(bn);
    baixo->addWidget(grp, 2);

    auto* calc = new QGroupBox(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Calibragem de Ampl. Rug. Equiv. e Perdas de Carga")), tabDutos);
    calc->setObjectName(QStringLiteral("grpCalibragemDutosGalerias"));
    // A calculator: what is typed there is stored nowhere.
    MarcaLeitura(calc);
    auto* fc = new QFormLayout(calc);
    txtNivelADuto = EditNumerico(calc, "txtNivelADuto", 4, true);
    txtNivelBDuto = EditNumerico(calc, "txtNivelBDuto", 4, true);
    txtQDuto = new TEditZv(calc);
    txtQDuto->setObjectName(QStringLiteral("txtQDuto"));
    txtQDuto->setReadOnly(true);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nível em A (m)")), txtNivelADuto);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nível em B (m)")), txtNivelBDuto);
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)")), txtQDuto);
    baixo->addWidget(calc, 1);
    lay->addLayout(baixo, 1);
    // Connected once the three boxes exist, because reCalculaQ reads both levels without a null
    // test and writes the result to txtQDuto.
    for (auto* e : {txtNivelADuto, txtNivelBDuto})
        QObject::connect(e, &QLineEdit::textChanged, e, [this] { reCalculaQ(); });

    TJanelaModelo* jh = &janela;
    // A new duct starts with the key of the open model, a transition time of 600 s and the gate
    // field at S, so these hold even if the user never visits their rows.
    sqlDuto.OnNewRecord = [jh](corvane::SqlDataset& ds) {
        ds.FieldByName(col::DUTOMH::MDHID).setValue(jh->IdModelo());
        ds.FieldByName(col::DUTOMH::DUTTEMPOTRANSICAO).setValue(600);
        ds.FieldByName(col::DUTOMH::DUTPORTABASCULANTE).setValue(QStringLiteral("S"));
    };
    // An empty text from the check means the references are accepted. Otherwise Recusa raises,
    // which stops the post and leaves the row to be corrected.
    sqlDuto.BeforePost = [this](corvane::SqlDataset& ds) {
        const QString m = ChecaReferenciasDuto(janela.IdMalha(), noOpcional(ds, col::DUTOMH::DUTNIVELNOA),
                                               noOpcional(ds, col::DUTOMH::DUTNIVELNOB));
        if (!m.isEmpty())
            janela.Recusa(grdDuto, m);
    };
    // srcDutoDataChange: the calculator and the remove button follow the duct.
    sqlDuto.AddDataLink([this](corvane::DataEvent, int) {
        // Runs on every event of the duct set, whatever its kind, so moving to another duct and
        // editing a field of the current one both refresh the discharge.
        reCalculaQ();
        btnRemoveDuto->S()->setAccessLevel(sqlDuto.Active() && !sqlDuto.IsEmpty() ? alFull : alReadOnly);
    });
    // A pair carries the mesh key as well as the duct key, since its two nodes are numbers within
    // that mesh.
    sqlNosDuto.OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MALHA::MALID).setValue(janela.IdMalha());
        ds.FieldByName(col::DUTOMH::DUTID).setValue(ChaveAtual(sqlDuto, col::NOSDUTOMH::DUTID));
    };
    // Checks the pair against its duct and model before it is stored; as with the duct, a
    // non-empty text raises and stops the post.
    sqlNosDuto.BeforePost = [this](corvane::SqlDataset& ds) {
        const QString m = ChecaParDuto(ds.FieldByName(col::NOSDUTOMH::DUTID).AsInteger(), janela.IdModelo(),
                                       ds.FieldByName(col::NOSDUTOMH::NDTNOA).AsInteger(),
                                       ds.FieldByName(col::NOSDUTOMH::NDTNOB).AsInteger());
        if (!m.isEmpty())
            janela.Recusa(grdNosDuto, m);
    };
}

void TPaginaDutos::btnInsereDutoClick()
{
    sqlDuto.Append();
    grdDuto->setFocus();
}

void TPaginaDutos::btnRemoveDutoClick()
{
    // The empty test comes first, so with no duct there is no question and no delete.
    if (sqlDuto.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do Duto ou Galeria?"))))
        return;
    sqlDuto.Delete();
}

void TPaginaDutos::btnInsereNosDutoClick()
{
    // Posts a duct that is still being typed before a pair is appended to it, so that the pair
    // refers to a stored row and the key read below is that of the posted duct.
    corvane::postPendingEdit(sqlDuto);
    sqlNosDuto.Append();
    sqlNosDuto.FieldByName(col::DUTOMH::DUTID).setValue(ChaveAtual(sqlDuto, col::DUTOMH::DUTID));
}

void TPaginaDutos::btnRemoveNosDutoClick()
{
    if (sqlNosDuto.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do par de nós?"))))
        return;
    sqlNosDuto.Delete();
}

// Works on the current duct and the two typed levels and stores nothing. It is reached from a
// change of either level text and from the duct set's data link.
void TPaginaDutos::reCalculaQ()
{
    if (!sqlDuto.Active() || !txtQDuto)
        return;
    // Without a duct the box shows the text for zero, so the discharge of a duct just removed does
    // not stay on the screen.
    if (sqlDuto.IsEmpty()) {
        txtQDuto->setText(TextoVazaoDuto(0.0));
        return;
    }
    TDadosDuto d;
    d.area = real(sqlDuto, col::DUTOMH::DUTAREAHIDRAULICA);
    d.raio = real(sqlDuto, col::DUTOMH::DUTRAIOHIDRAULICO);
    d.comprimento = real(sqlDuto, col::DUTOMH::DUTCOMPRIMENTO);
    d.rugosidade = real(sqlDuto, col::DUTOMH::DUTRUGOSIDADE);
    // The three loss fields enter the formula as one sum: 0.5 at A, 1.0 at B and 0.2 for the
    // others give 1.7.
    d.perdas = real(sqlDuto, col::DUTOMH::DUTPERDACARGANOA) + real(sqlDuto, col::DUTOMH::DUTPERDACARGANOB) +
               real(sqlDuto, col::DUTOMH::DUTOUTRASPERDASCARGA);
    // Gravity is taken from the mesh of the model. Level A goes before level B, and swapping them
    // would reverse the direction of the flow asked for.
    txtQDuto->setText(
        TextoVazaoDuto(VazaoDuto(d, GravidadeMalha(janela.IdMalha()), txtNivelADuto->Value(), txtNivelBDuto->Value())));
}

// Hands the page over as its base type, so the caller owns it and needs no knowledge of this
// class.
std::unique_ptr<TPaginaModelo> CriaPaginaDutos(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaDutos>(janela);
}
