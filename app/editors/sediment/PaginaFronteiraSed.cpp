/*
 * Edits the solid discharge prescribed at the boundary nodes of a sediment model, steady or
 * varying in time. Three linked datasets carry the page: the segment chosen selects the boundary
 * rows, and the boundary row chosen selects its time series. Facts of the hydrodynamic model and
 * the class names are read into memory by leHidro and turned into text by the grid columns. Bulk
 * edits, imports and step changes go straight to the database, so they post a pending row first,
 * then invalidate the check of the model and reread the rows. The dialogs and the file reader are
 * held in replaceable functions, which the actions call.
 */
#include "PaginaFronteiraSed.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "DialogoFronteiraSed.h"
#include "EditNum.h"
#include "FiltroGradeDialogo.h"
#include "GuardedAction.h"
#include "MenuCoordMalha.h"
#include "PapelControle.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"
#include "TextFileLines.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <cmath>

namespace C = col::MODELOSEDIMENTO;
namespace V = col::VAZAOMODSED;
namespace F = col::CONDFRONTMODSED;

namespace {

QString nome(const char* campo)
{
    return QString::fromLatin1(campo);
}

// The segments of the mesh but the inner ones, and "_Todos" (CONID 0) for
// every segment; the model's key goes along for the boundary rows.
const char* const kContorno =
    "SELECT CONTITULO, MALID, CONID, CONID AS CONID2, CONTIPOCONTORNO, :MSDID AS MSDID FROM CONTORNO "
    "WHERE MALID = :MALID AND CONTIPOCONTORNO<>'IU' "
    "UNION SELECT '_Todos', 0, 0, 0, 'TT', :MSDID "
    "ORDER BY CONTIPOCONTORNO, CONTITULO";

// One row per boundary node and class (the step-0 value) of the segment, or
// of every segment under "_Todos" (CONID2 0 matches ZERO).
const char* const kCondFronteira =
    "SELECT V.*, C.FTSTIPONO, C.FTSPOSICAO, ZERO "
    "FROM VAZAOMODSED V LEFT JOIN (SELECT C1.*, 0 AS ZERO FROM CONDFRONTMODSED C1) C "
    "ON (V.MSDID = C.MSDID AND V.CONID = C.CONID AND V.NONUMERO = C.NONUMERO AND V.MALID = C.MALID) "
    "WHERE V.MSDID = :MSDID AND ((V.CONID = :CONID) OR (ZERO = :CONID2)) AND V.VTSPASSOTEMPO = 0 "
    "ORDER BY FTSPOSICAO";

// The time series of one node, segment and class. Step 0 is left out because it is the steady
// value, shown in the boundary grid.
const char* const kSerie =
    "SELECT CONID, CLSID, MSDID, MALID, NONUMERO, VTSVAZAOSOLIDA, VTSPASSOTEMPO FROM VAZAOMODSED "
    "WHERE MSDID = :MSDID AND MALID = :MALID AND NONUMERO = :NONUMERO AND CONID = :CONID AND VTSPASSOTEMPO > 0 "
    "AND CLSID = :CLSID ORDER BY VTSPASSOTEMPO";

// Display delegate: the text comes from the function given, and the test passed as last argument
// answers false whatever it is asked.
TDelegadoTexto* soLeitura(QObject* dono, TDelegadoTexto::Texto texto)
{
    return new TDelegadoTexto(dono, std::move(texto), [](int) { return false; });
}

} // namespace

// The datasets form a chain in which each takes the one before as master, so they must be created
// in this order. The segment list does not touch the check of the model, while posts and deletions
// in the other two do.
TPaginaFronteiraSed::TPaginaFronteiraSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlContorno(detalhe(QString::fromLatin1(kContorno), InvalidaQuando::Nunca)),
      sqlCondFronteira(subDetalhe(sqlContorno, QString::fromLatin1(kCondFronteira), InvalidaQuando::PostEDelete)),
      sqlVazaoFronteiraVariavel(subDetalhe(sqlCondFronteira, QString::fromLatin1(kSerie), InvalidaQuando::PostEDelete))
{
    // The rows come from a join, so the dataset is told which table an edit belongs to: the
    // discharge is stored in VAZAOMODSED.
    sqlCondFronteira.setUniqueTable(QStringLiteral("VAZAOMODSED"));
    // The columns for class, MH and Front. draw on the maps filled by leHidro, so these are
    // refreshed when the rows open.
    encadeia(sqlCondFronteira.AfterOpen, [this](corvane::SqlDataset&) { leHidro(); });
    // Keeps the remove button in step with the series whenever it opens, closes or changes. The
    // button is created later, in montaSerie, hence the null test.
    for (corvane::SqlDataset::Notify* e : {&sqlVazaoFronteiraVariavel.AfterOpen, &sqlVazaoFronteiraVariavel.AfterDelete,
                                           &sqlVazaoFronteiraVariavel.AfterPost, &sqlVazaoFronteiraVariavel.AfterClose})
        encadeia(*e, [this](corvane::SqlDataset& ds) {
            if (btnDeletaValor)
                btnDeletaValor->setEnabled(ds.Active() && ds.RecordCount() > 0);
        });
    leLinhas = [](const QString& f, QStringList& linhas) { return readUserTextLines(f, linhas); };
    // Asks for the new type and discharge. On cancel it returns false and leaves both arguments as
    // they were, so the caller can simply stop.
    pedeAlteracao = [this](std::optional<int>& tipo, std::optional<double>& vazao) {
        TdlgAlteraFronteiraTerra d(janela.janelaWidget());
        d.mostra(tipo, vazao);
        if (d.exec() != QDialog::Accepted)
            return false;
        tipo = d.tipo();
        vazao = d.vazao();
        return true;
    };
    // Asks for one file per class. The caller's list is replaced on acceptance, and an entry
    // without a file is skipped by the import.
    pedeArquivos = [this](std::vector<TArquivoClasseSed>& arquivos) {
        TdlgImportaVazaoSolida d(janela.janelaWidget(), arquivos);
        d.mostraErro = [this](const QString& t) { erro(t); };
        if (d.exec() != QDialog::Accepted)
            return false;
        arquivos = d.arquivos();
        return true;
    };
    QWidget* p = aba("tabFronteira");
    auto* lay = new QVBoxLayout(p);
    montaGrades(p);
    // The button stores "1" or "2" in the model, and mostraSerie shows the series panel for "2".
    rgrMododeFluxo = radios(p, janela.srcModelo(), "rgrMododeFluxo", C::MDSMODODEVAZAOFRONT,
                            QT_TRANSLATE_NOOP("Corvane", "Modo de Prescrição de Vazão (ton/d/m)"),
                            {traduz(QT_TRANSLATE_NOOP("Corvane", "Permanente em todos os nós")),
                             traduz(QT_TRANSLATE_NOOP("Corvane", "Alguns nós com fluxo variável"))},
                            {QStringLiteral("1"), QStringLiteral("2")});
    // Maximum height stops the group from growing and taking space from the grids below.
    rgrMododeFluxo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    montaSerie(p);

    btnEditaNoTerra = botao(p, "btnEditaNoTerra", QT_TRANSLATE_NOOP("Corvane", "Altera..."),
                            QT_TRANSLATE_NOOP("Corvane", "Altera o tipo e a vazão sólida dos nós da tabela"),
                            [this] { protegido([this] { EditaNoTerra(); }); });
    btnImportaFrontTerra = botao(p, "btnImportaFrontTerra", QT_TRANSLATE_NOOP("Corvane", "Importar"),
                                 QT_TRANSLATE_NOOP("Corvane", "Importa a vazão sólida permanente"),
                                 [this] { protegido([this] { ImportaPermanente(); }); });
    btnImportaFrontTerra->S()->setHelpText(
        {traduz(QT_TRANSLATE_NOOP("Corvane",
                                  "Um arquivo texto por sedimento, de três colunas: o número do nó, o "
                                  "tipo do nó e a vazão sólida (ton/d/m). Uma linha de comentário deve "
                                  "começar com \"#\"."))});
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Busca o nó número:")), p));
    txtBuscaNoFronteiraTerra = EditNumerico(p, "txtBuscaNoFronteiraTerra", 0, false);
    txtBuscaNoFronteiraTerra->setValue(1);
    busca->addWidget(txtBuscaNoFronteiraTerra);
    btnBuscaNOFronteiraTerra = botao(p, "btnBuscaNOFronteiraTerra", QT_TRANSLATE_NOOP("Corvane", "Busca"), nullptr,
                                     [this] { protegido([this] { BuscaNo(); }); });
    busca->addWidget(btnBuscaNOFronteiraTerra);
    // The search finds a node in the grid, also on a model that ran.
    MarcaLeitura(txtBuscaNoFronteiraTerra);
    MarcaLeitura(btnBuscaNOFronteiraTerra);
    busca->addStretch(1);

    // The mode and the search above, the segments, the boundary rows and the
    // series side by side, so that every part shows at the top of the page.
    auto* acima = new QHBoxLayout;
    acima->addWidget(rgrMododeFluxo);
    acima->addLayout(busca, 1);
    lay->addLayout(acima);
    auto* linha = new QHBoxLayout;
    // The widths share the row as 1, 4 and 2: of 700 free pixels the boundary rows get about 400
    // and the series about 200, minimum sizes permitting.
    linha->addWidget(grdContornos, 1);
    linha->addLayout(comBotoes(vieFronteiraTerra, {btnEditaNoTerra, btnImportaFrontTerra}), 4);
    linha->addWidget(pnlVazaoSolida, 2);
    lay->addLayout(linha, 1);
    QObject::connect(rgrMododeFluxo, &TRadioGroupZv::itemIndexChanged, rgrMododeFluxo, [this] { mostraSerie(); });
    // Sets the first state of the panel, since the signal above comes only with a change.
    mostraSerie();
}

void TPaginaFronteiraSed::montaGrades(QWidget* p)
{
    grdContornos = grade(p, "grdContornos", fonte(p, sqlContorno),
                         {coluna("CONTITULO", QT_TRANSLATE_NOOP("Corvane", "Nome do Segmento"))});
    grdContornos->setItemDelegateForColumn(
        0, soLeitura(grdContornos, [](int, const QVariant& v) { return v.toString(); }));
    // The node number feeds three columns: 1 shows it as it is, while 5 and 6 use it as a key to
    // texts from the hydrodynamic model. The delegates and the format below go by position, so a
    // column added or moved here shifts their indexes.
    vieFronteiraTerra = grade(p, "vieFronteiraTerra", fonte(p, sqlCondFronteira),
                              {coluna(F::FTSPOSICAO, QT_TRANSLATE_NOOP("Corvane", "Ord.")),
                               coluna(V::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                               coluna(F::FTSTIPONO, QT_TRANSLATE_NOOP("Corvane", "Tipo")),
                               coluna(V::CLSID, QT_TRANSLATE_NOOP("Corvane", "Sedimento")),
                               coluna(V::VTSVAZAOSOLIDA, QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida")),
                               coluna(V::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "MH")),
                               coluna(V::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Front."))});
    // The grid's first column is the position along the boundary: the node
    // number is read from the "Nó" column.
    AdicionaExportaComXYRh(
        *vieFronteiraTerra, [this] { return janela.IdMalha(); }, [] { return 1; });
    const auto texto = [](int, const QVariant& v) { return v.toString(); };
    // Position, node and type are shown as stored and get the display delegate. The discharge in
    // column 4 is left without one, as the value to type; the type is changed through
    // EditaNoTerra.
    for (int c : {0, 1, 2})
        vieFronteiraTerra->setItemDelegateForColumn(c, soLeitura(vieFronteiraTerra, texto));
    // The row holds the class key; the name is looked up at painting time, so a new reading by
    // leHidro needs no change in the rows.
    vieFronteiraTerra->setItemDelegateForColumn(
        3, soLeitura(vieFronteiraTerra, [this](int, const QVariant& v) { return NomeClasse(v.toInt()); }));
    vieFronteiraTerra->setItemDelegateForColumn(
        5, soLeitura(vieFronteiraTerra, [this](int, const QVariant& v) { return TipoHidro(v.toInt()); }));
    vieFronteiraTerra->setItemDelegateForColumn(
        6, soLeitura(vieFronteiraTerra, [this](int, const QVariant& v) { return TipoFronteira(v.toInt()); }));
    // Four decimals on screen: 0.00004 shows as 0.0000, though the stored value is unchanged.
    FormataColunas(vieFronteiraTerra, {{4, QStringLiteral("#0.0000")}});
    vieFronteiraTerra->horizontalHeader()->setDefaultSectionSize(72);
    if (QMenu* menu = vieFronteiraTerra->popupMenu()) {
        QAction* a = menu->addAction(QCoreApplication::translate("Corvane", "&Filtro..."));
        a->setObjectName(QStringLiteral("popFiltroGrade"));
        QObject::connect(
            a, &QAction::triggered, vieFronteiraTerra, corvane::guarded(a, [this] {
                protegido([this] {
                    // The dialog works on a copy, so cancelling leaves the filter in force
                    // untouched.
                    TFiltroGrade novo = filtro;
                    if (!EditaFiltroGrade(
                            vieFronteiraTerra,
                            {{nome(F::FTSPOSICAO), traduz(QT_TRANSLATE_NOOP("Corvane", "Ord."))},
                             {nome(V::NONUMERO), traduz(QT_TRANSLATE_NOOP("Corvane", "Nó"))},
                             {nome(F::FTSTIPONO), traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo"))},
                             {nome(V::CLSID), traduz(QT_TRANSLATE_NOOP("Corvane", "Sedimento"))},
                             {nome(V::VTSVAZAOSOLIDA), traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida"))}},
                            novo))
                        return;
                    // The result is dropped; the call is there to build the expression once before
                    // the copy is accepted. If it throws, the old filter stays.
                    novo.expressao();
                    filtro = novo;
                    aplicaFiltro();
                });
            }));
    }
}

void TPaginaFronteiraSed::montaSerie(QWidget* p)
{
    // Everything about the time series sits in this panel, so mostraSerie can show or hide it as
    // one.
    pnlVazaoSolida = nomeado<QWidget>(p, "pnlVazaoSolida");
    auto* l = new QVBoxLayout(pnlVazaoSolida);
    l->setContentsMargins(0, 0, 0, 0);
    auto* f = new QFormLayout;
    txtIntTempoFrontTerra = nomeado<TDBEditZv>(pnlVazaoSolida, "txtIntTempoFrontTerra");
    // Bound to the model and not to the series: one interval holds for all nodes and classes, and
    // changing it moves the times of every series.
    txtIntTempoFrontTerra->setDataSource(janela.srcModelo());
    txtIntTempoFrontTerra->setDataField(nome(C::MSDINTTEMPOFRONT));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)")), txtIntTempoFrontTerra);
    l->addLayout(f);
    grdVazaoFrontTerraVariavel =
        grade(pnlVazaoSolida, "grdVazaoFrontTerraVariavel", fonte(pnlVazaoSolida, sqlVazaoFronteiraVariavel),
              {coluna(V::VTSPASSOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
               coluna(V::VTSVAZAOSOLIDA, QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida"))});
    // The time of step k: the model's start plus k - 1 intervals.
    grdVazaoFrontTerraVariavel->setItemDelegateForColumn(
        0, soLeitura(grdVazaoFrontTerraVariavel, [this](int, const QVariant& v) {
            corvane::SqlDataset& m = janela.tblModelo();
            // With an interval of 600 s and a start at 3600 s, step 1 falls at 3600.000 and step 4
            // at 3 * 600 + 3600 = 5400.000. The table stores the step, and the time is worked out
            // for display.
            const double t = (v.toDouble() - 1) * m.FieldByName(C::MSDINTTEMPOFRONT).AsFloat() +
                             m.FieldByName(C::MSDTEMPOINICIAL).AsFloat();
            return FormatFloat(QStringLiteral("#0.000"), t, FormatoPrograma());
        }));
    // Scientific format keeps small discharges readable: 0.00125 shows as 1.250000E-03.
    FormataColunas(grdVazaoFrontTerraVariavel, {{1, QStringLiteral("0.000000E+00")}});
    btnImportaValorFrontTerra =
        botao(pnlVazaoSolida, "btnImportaValorFrontTerra", QT_TRANSLATE_NOOP("Corvane", "Importar"),
              QT_TRANSLATE_NOOP("Corvane", "Importa a vazão sólida variável"),
              [this] { protegido([this] { ImportaVariavel(); }); });
    btnImportaValorFrontTerra->S()->setHelpText(
        {traduz(QT_TRANSLATE_NOOP("Corvane",
                                  "Um arquivo texto por sedimento: a primeira linha traz o número de nós "
                                  "N e os N nós; cada linha seguinte, um índice e os N valores de vazão "
                                  "sólida (ton/d/m) de um passo de tempo."))});
    btnInsereValor = botao(pnlVazaoSolida, "btnInsereValor", QT_TRANSLATE_NOOP("Corvane", "Insere"),
                           QT_TRANSLATE_NOOP("Corvane", "Insere um valor de vazão sólida"),
                           [this] { protegido([this] { InsereValor(); }); });
    btnDeletaValor = botao(pnlVazaoSolida, "btnDeletaValor", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                           QT_TRANSLATE_NOOP("Corvane", "Remove o valor de vazão sólida"),
                           [this] { protegido([this] { DeletaValor(); }); });
    // Off until the series reports a row through the notifications set in the constructor.
    btnDeletaValor->setEnabled(false);
    l->addLayout(comBotoes(grdVazaoFrontTerraVariavel, {btnImportaValorFrontTerra, btnInsereValor, btnDeletaValor}), 1);
}

void TPaginaFronteiraSed::abre()
{
    // The base class opens the data first; mostraSerie then reads the mode from the model.
    TPaginaEntradas::abre();
    mostraSerie();
}

void TPaginaFronteiraSed::campoAlterado(const QString& campo)
{
    // An empty name stands for a change that is not tied to one field, so it refreshes both parts.
    // Names are compared without regard to case.
    if (campo.isEmpty() || campo.compare(nome(C::MDSMODODEVAZAOFRONT), Qt::CaseInsensitive) == 0)
        mostraSerie();
    // Another hydrodynamic model means other node types, so the maps are read again.
    if (campo.isEmpty() || campo.compare(nome(C::MDHID), Qt::CaseInsensitive) == 0)
        leHidro();
}

void TPaginaFronteiraSed::mostraSerie()
{
    // Field changes can call this before montaSerie has made the panel.
    if (!pnlVazaoSolida)
        return;
    corvane::SqlDataset& m = janela.tblModelo();
    // A closed model hides the panel; testing Active first keeps the field from being read then.
    pnlVazaoSolida->setVisible(m.Active() && m.FieldByName(C::MDSMODODEVAZAOFRONT).AsString() == QStringLiteral("2"));
}

void TPaginaFronteiraSed::leHidro()
{
    // Emptied before any return, so that a closed model or one without a hydrodynamic model leaves
    // blank texts and not those of the previous one.
    hidro_.clear();
    variaveisHidro_.clear();
    nomesClasses_.clear();
    terraVariavel_ = false;
    corvane::SqlDataset& m = janela.tblModelo();
    if (!m.Active() || !dmKqz)
        return;
    TADOConnectionZV& c = janela.conexao();
    {
        // Class names belong to the sediment model and are read before the MDHID test, so the grid
        // shows them even without a hydrodynamic model.
        TADOQueryZv q(&c, QStringLiteral("SELECT CLSID, CLSNOME FROM CLASSESEDIMENTO WHERE MSDID = :MSDID"));
        q.SetParam(QStringLiteral("MSDID"), janela.IdModelo());
        q.Open();
        for (; !q.Eof(); q.Next())
            nomesClasses_[q.Fields(0).AsInteger()] = q.Fields(1).AsString();
    }
    const int mdhid = m.FieldByName(C::MDHID).AsInteger();
    // Without a linked model the node maps stay empty, and TipoHidro and TipoFronteira answer with
    // empty text.
    if (mdhid <= 0)
        return;
    TADOQueryZv q(&c, QStringLiteral("SELECT CFRTIPONO, C.NONUMERO, C.CFRVAZAO, CFRTIPOFRONTEIRA FROM "
                                     "CONDICOESFRONTEIRA C WHERE C.MDHID = :MDHID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.Open();
    // The fields do not follow the order of the query: type is field 0, boundary kind field 3 and
    // discharge field 2. The map has one entry per node, so if a node comes twice the later row
    // stays.
    for (; !q.Eof(); q.Next())
        hidro_[q.Fields(1).AsInteger()] = {q.Fields(0).AsString(), q.Fields(3).AsString(), q.Fields(2).AsFloat()};
    // Nodes that have rows in VALORFRONTEIRATERRA, on this mesh. TipoHidro needs to know whether a
    // node is among them, not the values, so a set is enough.
    TADOQueryZv v(&c, QStringLiteral("SELECT DISTINCT NONUMERO FROM VALORFRONTEIRATERRA WHERE MDHID = :MDHID AND "
                                     "MALID = :MALID"));
    v.SetParam(QStringLiteral("MDHID"), mdhid);
    v.SetParam(QStringLiteral("MALID"), janela.IdMalha());
    v.Open();
    for (; !v.Eof(); v.Next())
        variaveisHidro_.insert(v.Fields(0).AsInteger());
    // This mode holds for the whole hydrodynamic model; TipoHidro combines it with the node's own
    // data.
    terraVariavel_ = ValorSql(c,
                              QStringLiteral("SELECT MDHTIPOFRONTEIRATERRA FROM MODELOHIDRODINAMICO WHERE "
                                             "MDHID = :MDHID"),
                              {{QStringLiteral("MDHID"), mdhid}})
                         .toString() == QStringLiteral("2");
}

QString TPaginaFronteiraSed::TipoHidro(int no) const
{
    // Uses find and not the index operator, which would add an empty entry for an unknown node and
    // is not allowed in a const method.
    const auto i = hidro_.find(no);
    if (i == hidro_.end())
        return {};
    return TipoFronteiraHidroSed(i->second.tipo, i->second.vazao, variaveisHidro_.count(no) > 0, terraVariavel_);
}

QString TPaginaFronteiraSed::TipoFronteira(int no) const
{
    const auto i = hidro_.find(no);
    if (i == hidro_.end())
        return {};
    // Two texts are possible for a known node: "TE" stays, and any other stored value, an empty
    // one included, shows as "AG".
    return i->second.fronteira == QStringLiteral("TE") ? QStringLiteral("TE") : QStringLiteral("AG");
}

QString TPaginaFronteiraSed::NomeClasse(int clsid) const
{
    const auto i = nomesClasses_.find(clsid);
    // A class missing from the map shows its key, so key 7 appears as "7" and the row can still be
    // told apart.
    return i == nomesClasses_.end() ? QString::number(clsid) : i->second;
}

void TPaginaFronteiraSed::aplicaFiltro()
{
    // The text is set before the switch, so the dataset is not filtered by an old expression. An
    // empty filter clears the text and turns filtering off.
    sqlCondFronteira.setFilter(filtro.vazio() ? QString() : filtro.expressao());
    sqlCondFronteira.setFiltered(!filtro.vazio());
}

int TPaginaFronteiraSed::segmentoAtual() const
{
    // 0 has two sources: the key of the "_Todos" row and a list that is closed or empty. The
    // imports pass it on unchanged in both cases.
    return sqlContorno.Active() && sqlContorno.RecordCount() > 0 ? sqlContorno.FieldByName("CONID").AsInteger() : 0;
}

bool TPaginaFronteiraSed::SelecionaSegmento(int conid)
{
    // Moving the segment list also changes the boundary rows and, through them, the series. False
    // means that the list is closed or has no such segment.
    return sqlContorno.Active() && sqlContorno.Locate(QStringLiteral("CONID"), {conid});
}

void TPaginaFronteiraSed::MostraNos(const std::vector<int>& nos)
{
    // The nodes may lie on different segments, so the list goes to "_Todos" before the filter is
    // set. An empty list of nodes removes the filter.
    SelecionaSegmento(0);
    filtro = nos.empty() ? TFiltroGrade{} : TFiltroGrade::lista(nome(V::NONUMERO), nos);
    aplicaFiltro();
}

void TPaginaFronteiraSed::reabre()
{
    // The node is noted before the requery, which loses the current row. A node has one row per
    // class, so the return is to the node and not necessarily to the same class.
    const int no = ChaveAtual(sqlCondFronteira, nome(V::NONUMERO));
    sqlCondFronteira.Requery();
    if (no > 0)
        sqlCondFronteira.Locate(nome(V::NONUMERO), {no});
}

// Applies one type and one discharge to all the rows in the grid, so the segment and the filter
// chosen beforehand decide what is changed.
void TPaginaFronteiraSed::EditaNoTerra()
{
    if (corvane::isEditing(sqlCondFronteira))
        sqlCondFronteira.Post();
    const int n = sqlCondFronteira.RecordCount();
    const int fNo = sqlCondFronteira.FieldByName(V::NONUMERO).Index();
    const int fCon = sqlCondFronteira.FieldByName(V::CONID).Index();
    const int fCls = sqlCondFronteira.FieldByName(V::CLSID).Index();
    std::optional<int> tipo;
    std::optional<double> vazao;
    // A single row offers its present values in the dialog. With several rows there is no common
    // value to show, so both start empty; a null discharge also stays empty and is not shown as 0.
    if (n == 1) {
        tipo = sqlCondFronteira.FieldByName(F::FTSTIPONO).AsString().toInt();
        if (!sqlCondFronteira.FieldByName(V::VTSVAZAOSOLIDA).IsNull())
            vazao = sqlCondFronteira.FieldByName(V::VTSVAZAOSOLIDA).AsFloat();
    }
    if (!pedeAlteracao(tipo, vazao))
        return;
    // The rows shown, each under its own segment (every segment under "_Todos").
    std::vector<TLinhaFronteiraSed> linhas;
    // The keys are copied to a plain list before the update, which then does not depend on the
    // dataset. The class is part of the key, as a node has a row for each.
    for (int i = 0; i < n; ++i)
        linhas.push_back({sqlCondFronteira.valueAt(i, fCon).toInt(), sqlCondFronteira.valueAt(i, fNo).toInt(),
                          sqlCondFronteira.valueAt(i, fCls).toInt()});
    // Starts after the dialog, so the wait cursor covers the update and not the user's typing.
    TCursorEspera espera;
    AlteraFronteiraSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), linhas, tipo, vazao);
    janela.InvalidaVerificacao();
    reabre();
}

void TPaginaFronteiraSed::BuscaNo()
{
    // The edit box gives a double, and the node key is an integer.
    const int n = static_cast<int>(std::nearbyint(txtBuscaNoFronteiraTerra->Value()));
    // Searched in the table and not in the grid, because the grid may hold another segment. No
    // value means that the node is not on the boundary of this model.
    const QVariant conid = ValorSql(janela.conexao(),
                                    QStringLiteral("SELECT CONID FROM CONDFRONTMODSED WHERE MSDID = :MSDID AND "
                                                   "NONUMERO = :NO"),
                                    {{QStringLiteral("MSDID"), janela.IdModelo()}, {QStringLiteral("NO"), n}});
    if (!conid.isValid() || conid.isNull()) {
        informa(traduz(QT_TRANSLATE_NOOP("Corvane", "O nó %1 não faz parte da fronteira de terra.")).arg(n));
        return;
    }
    // The segment is left alone when the current row is already on the right one, which also lets
    // the search stay under "_Todos". Otherwise the list moves to the segment of the node, and the
    // new rows must be there before Locate.
    if (sqlCondFronteira.RecordCount() == 0 || ChaveAtual(sqlCondFronteira, nome(V::CONID)) != conid.toInt())
        SelecionaSegmento(conid.toInt());
    sqlCondFronteira.Locate(nome(V::NONUMERO), {n});
    vieFronteiraTerra->setFocus();
}

void TPaginaFronteiraSed::InsereValor()
{
    // The keys of the new step come from the current boundary row, so without one there is nothing
    // to add to.
    if (sqlCondFronteira.RecordCount() == 0)
        return;
    if (corvane::isEditing(sqlVazaoFronteiraVariavel))
        sqlVazaoFronteiraVariavel.Post();
    // The count stands for the last step, so steps are taken to run from 1 without gaps: after 5
    // rows the new one is step 6. Step 0 is not in this dataset and does not count.
    const int passo = sqlVazaoFronteiraVariavel.RecordCount() + 1;
    // The row is inserted without a discharge, to be typed in the grid; hence the move to it and
    // the focus below.
    ExecutaSql(janela.conexao(),
               QStringLiteral("INSERT INTO VAZAOMODSED (MSDID, MALID, NONUMERO, CONID, CLSID, VTSPASSOTEMPO) VALUES "
                              "(:MSDID, :MALID, :NO, :CONID, :CLSID, :K)"),
               {{QStringLiteral("MSDID"), janela.IdModelo()},
                {QStringLiteral("MALID"), sqlCondFronteira.FieldByName(V::MALID).AsInteger()},
                {QStringLiteral("NO"), sqlCondFronteira.FieldByName(V::NONUMERO).AsInteger()},
                {QStringLiteral("CONID"), sqlCondFronteira.FieldByName(V::CONID).AsInteger()},
                {QStringLiteral("CLSID"), sqlCondFronteira.FieldByName(V::CLSID).AsInteger()},
                {QStringLiteral("K"), passo}});
    janela.InvalidaVerificacao();
    sqlVazaoFronteiraVariavel.Requery();
    sqlVazaoFronteiraVariavel.Locate(nome(V::VTSPASSOTEMPO), {passo});
    grdVazaoFrontTerraVariavel->setFocus();
}

void TPaginaFronteiraSed::DeletaValor()
{
    if (sqlVazaoFronteiraVariavel.RecordCount() == 0 ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da vazão sólida ?"))))
        return;
    // A pending edit is closed first, so that the row is settled before its keys are read and the
    // step is removed.
    if (corvane::isEditing(sqlVazaoFronteiraVariavel))
        sqlVazaoFronteiraVariavel.Post();
    corvane::SqlDataset& s = sqlVazaoFronteiraVariavel;
    // The step is named by its full key: model, mesh, segment, node, class and step. The same step
    // of other nodes and classes has other keys.
    RemovePassoVazaoSed(janela.conexao(), janela.IdModelo(), s.FieldByName(V::MALID).AsInteger(),
                        {s.FieldByName(V::CONID).AsInteger(), s.FieldByName(V::NONUMERO).AsInteger(),
                         s.FieldByName(V::CLSID).AsInteger()},
                        s.FieldByName(V::VTSPASSOTEMPO).AsInteger());
    janela.InvalidaVerificacao();
    sqlVazaoFronteiraVariavel.Requery();
}

// Lists the classes of the model for the import dialog, finest diameter first and by key when
// diameters are equal. The file of each starts empty.
std::vector<TArquivoClasseSed> TPaginaFronteiraSed::classes() const
{
    std::vector<TArquivoClasseSed> r;
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT CLSNOME, CLSID FROM CLASSESEDIMENTO WHERE MSDID = :MSDID "
                                                    "ORDER BY CLSDIAMETROSEDIMENTO, CLSID"));
    q.SetParam(QStringLiteral("MSDID"), janela.IdModelo());
    q.Open();
    for (; !q.Eof(); q.Next())
        r.push_back({q.Fields(0).AsString(), q.Fields(1).AsInteger(), QString()});
    return r;
}

// The form without arguments asks for the files; the one with a list does the work and can be
// called without a dialog.
void TPaginaFronteiraSed::ImportaPermanente()
{
    std::vector<TArquivoClasseSed> arquivos = classes();
    if (pedeArquivos(arquivos))
        ImportaPermanente(arquivos);
}

void TPaginaFronteiraSed::ImportaVariavel()
{
    std::vector<TArquivoClasseSed> arquivos = classes();
    if (pedeArquivos(arquivos))
        ImportaVariavel(arquivos);
}

void TPaginaFronteiraSed::ImportaPermanente(const std::vector<TArquivoClasseSed>& arquivos)
{
    if (corvane::isEditing(sqlCondFronteira))
        sqlCondFronteira.Post();
    // Handles pending events, so that the closed dialog is cleared from the screen before the
    // import keeps the thread busy.
    QCoreApplication::processEvents();
    for (const TArquivoClasseSed& a : arquivos) {
        if (a.arquivo.isEmpty())
            continue;
        QStringList linhas;
        // An unreadable file ends the loop. Files before it stay imported, which is why the steps
        // after the loop still run.
        if (!leLinhas(a.arquivo, linhas)) {
            erro(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 não foi encontrado")).arg(a.arquivo));
            break;
        }
        TErroImportacaoSed e;
        {
            // The block ends the wait cursor before an error message is shown.
            TCursorEspera espera;
            // The rows go to the segment chosen in the list, with 0 when it is "_Todos", and to
            // the class of this file.
            e = ImportaVazaoPermanenteSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), segmentoAtual(),
                                          a.clsid, linhas);
        }
        // An error in the contents is reported, and the next class is still tried, unlike a file
        // that cannot be read.
        if (e.falhou())
            erro(e.texto);
    }
    janela.InvalidaVerificacao();
    reabre();
}

// Follows the same course as the steady import, file by file, but works on the time series. The
// row posted beforehand and the dataset reread at the end are therefore those of the series, and
// the boundary row chosen stays current.
void TPaginaFronteiraSed::ImportaVariavel(const std::vector<TArquivoClasseSed>& arquivos)
{
    if (corvane::isEditing(sqlVazaoFronteiraVariavel))
        sqlVazaoFronteiraVariavel.Post();
    QCoreApplication::processEvents();
    for (const TArquivoClasseSed& a : arquivos) {
        if (a.arquivo.isEmpty())
            continue;
        QStringList linhas;
        if (!leLinhas(a.arquivo, linhas)) {
            erro(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 não foi encontrado")).arg(a.arquivo));
            break;
        }
        TErroImportacaoSed e;
        {
            TCursorEspera espera;
            e = ImportaVazaoVariavelSed(janela.conexao(), janela.IdModelo(), janela.IdMalha(), segmentoAtual(), a.clsid,
                                        linhas);
        }
        if (e.falhou())
            erro(e.texto);
    }
    // Needed even when the loop stopped early, since earlier files may have changed the series.
    janela.InvalidaVerificacao();
    sqlVazaoFronteiraVariavel.Requery();
}

std::unique_ptr<TPaginaModelo> CriaPaginaFronteiraSed(TJanelaModelo& j)
{
    // The caller owns the page and sees it through the base type, so it need not know this class.
    return std::make_unique<TPaginaFronteiraSed>(j);
}
