/*
 * Builds the results-configuration page: output intervals, stations, and the levels and depths for
 * 3D maps. A station row is handled in two stages: estacaoMudou keeps node and coordinates
 * consistent while the row is typed, and sqlEstacaoBeforePost validates it and settles whether it
 * belongs to a node or to an element. Both set ajustando_, so that their own field writes do not
 * set off estacaoMudou again. Imported stations go through the same post as typed ones. The 3D tab
 * and group follow the velocity-profile field of the model.
 */
#include "PaginaEstacoes.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ElementGeometry.h"
#include "GridZv.h"
#include "ImportLine.h"
#include "MessageDlg.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TemposModelo.h"
#include "TextFileLines.h"
#include "WindowParts.h"
#include "u_str.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace {

TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = traduz(titulo);
    return c;
}

// The page's buttons show their hint as their caption.
TBitBtnZv* botao(QWidget* pai, QBoxLayout* lay, const char* nome, const char* dica)
{
    // The global qualifier is needed: inside this namespace the plain name finds only this shorter
    // overload, which hides the shared builder.
    return ::botao(pai, nome, dica, dica, lay);
}

// The level column shows and takes level names for the stored plane numbers.
class NivelDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the page, not a copy, so the page must outlive the grid that owns this
    // delegate.
    NivelDelegate(QObject* pai, const TPaginaEstacoes& pagina) : QStyledItemDelegate(pai), pagina_(pagina) {}
    QString displayText(const QVariant& v, const QLocale&) const override
    {
        // The name depends on the number of vertical points as well as on the plane, so that
        // number is read at each display. A row with no plane chosen yet shows blank.
        return v.isNull() || v.toString().isEmpty() ? QString() : NomePlano(v.toInt(), pagina_.NumPontosVertical());
    }
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The list is made anew each time an editor opens, so a level already in the grid is not
        // offered a second time.
        auto* c = new QComboBox(pai);
        c->addItems(pagina_.NiveisOferecidos());
        return c;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The cast holds because createEditor makes nothing but combo boxes. The name is empty
        // when no level was left to offer, and the stored plane then stays as it was.
        const QString nome = static_cast<QComboBox*>(editor)->currentText();
        if (!nome.isEmpty())
            model->setData(index, IndicePlano(nome, pagina_.NumPontosVertical()).toInt());
    }

private:
    const TPaginaEstacoes& pagina_;
};

// Returns the first field of the first row, or 0 when there is no row. It gives a count only
// because its callers pass SELECT COUNT(*) statements.
int contaLinhas(TADOConnectionZV& conn, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params)
{
    TADOQueryZv q(&conn, sql);
    for (const auto& [n, v] : params)
        q.SetParam(n, v);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

} // namespace

// The level list reads only planes below the model's number of vertical points: with 5 points it
// shows planes 0 to 4, and a stored plane 6 stays in the table but out of the list.
TPaginaEstacoes::TPaginaEstacoes(TJanelaModelo& j)
    : TPaginaModelo(j),
      sqlEstacao(detalhe(QStringLiteral("SELECT * FROM ESTACAO WHERE MDHID = :MDHID ORDER BY ESTNOME"),
                         InvalidaQuando::PostEDelete, true)),
      sqlPlanoresultado3D(detalhe(QStringLiteral("SELECT * FROM PLANORESULTADO3D WHERE MDHID = :MDHID AND PLAPLANO < "
                                                 ":MDHNUMPONTOSVERTICAL ORDER BY PLAPLANO"),
                                  InvalidaQuando::PostEDelete, true)),
      sqlProfundidadeResultado3D(
          detalhe(QStringLiteral("SELECT * FROM PROFUNDIDADERESULTADO3D WHERE MDHID = :MDHID ORDER BY PROPROFUNDIDADE"),
                  InvalidaQuando::PostEDelete, true))
{
    sqlEstacao.setIdField(QStringLiteral("ESTID"));
    sqlProfundidadeResultado3D.setIdField(col::PROFUNDIDADERESULTADO3D::PROID);
    sqlEstacao.BeforePost = [this](corvane::SqlDataset&) { sqlEstacaoBeforePost(); };
    // A field change is compared with the values last seen. On any other event, such as a move to
    // another row, those values are forgotten first, so that the new row's values are not taken
    // for edits of the old one. The comma keeps both steps in the else branch.
    sqlEstacao.AddDataLink([this](corvane::DataEvent e, int) {
        if (e == corvane::DataEvent::FieldChanged)
            estacaoMudou();
        else
            noVisto_ = xVisto_ = yVisto_ = QVariant(), estacaoMudou();
    });
    // Wraps the AfterPost handler already installed on the data set. It is captured before the
    // assignment replaces it and must still be called at the end, or posting a level would lose
    // what that handler does.
    sqlPlanoresultado3D.AfterPost = [this, invalida = sqlPlanoresultado3D.AfterPost](corvane::SqlDataset& ds) {
        // Planes count from 0, so the bottom is the last one: with 5 points it is plane 4.
        if (ds.FieldByName(QStringLiteral("PLAPLANO")).AsInteger() == NumPontosVertical() - 1)
            janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Atenção: No fundo a velocidade é sempre nula.")),
                            mtInformation);
        invalida(ds);
    };
    // The row's own PROID is left out of the count, so posting a row again with its depth
    // unchanged does not find itself as a duplicate.
    sqlProfundidadeResultado3D.BeforePost = [this](corvane::SqlDataset& ds) {
        // One row per depth: the check comes before the post (no key of the
        // table holds it).
        if (contaLinhas(janela.conexao(),
                        QStringLiteral("SELECT COUNT(*) FROM PROFUNDIDADERESULTADO3D WHERE MDHID = :MDHID AND "
                                       "PROPROFUNDIDADE = :P AND PROID <> :PROID"),
                        {{QStringLiteral("MDHID"), janela.IdModelo()},
                         {QStringLiteral("P"), ds.FieldByName(col::PROFUNDIDADERESULTADO3D::PROPROFUNDIDADE).Value()},
                         {QStringLiteral("PROID"), ds.FieldByName(col::PROFUNDIDADERESULTADO3D::PROID).AsInteger()}}) >
            0) {
            // The message comes before the exception because EAbort carries no text for the user;
            // the exception is what stops the post.
            janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Já foi cadastra esta profundidade.")), mtError);
            throw corvane::EAbort();
        }
    };
    for (TADOQueryZv* ds : {&sqlEstacao, &sqlPlanoresultado3D, &sqlProfundidadeResultado3D})
        ds->AddDataLink([this](corvane::DataEvent, int) { niveisBotoes(); });
    // The links just added use the remove buttons without a null test, so the buttons have to be
    // created before the data sets start sending events.
    buildConfiguracao();
}

void TPaginaEstacoes::buildConfiguracao()
{
    auto* lay = new QVBoxLayout(aba("tabResultado"));
    bokResultados = abasDe("tabResultado");
    lay->addWidget(bokResultados);
    tabconfiguracao = aba("tabconfiguracao");
    tab2d = aba("tab2d");
    tab3d = aba("tab3d");
    TDataSource* src = janela.srcModelo();
    auto* cfg = new QVBoxLayout(tabconfiguracao);
    auto* intervalos = new QFormLayout;
    // Takes the member pointer by reference and fills it in. These boxes edit the model's own
    // record through srcModelo, unlike the grids below, which have data sets of this page.
    const auto edit = [&](TDBEditZv*& e, const char* nome, const char* col, const char* rotulo) {
        e = new TDBEditZv(tabconfiguracao);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(src);
        e->setDataField(QString::fromLatin1(col));
        intervalos->addRow(traduz(rotulo), e);
    };
    edit(txtPassoTempoResultado, "txtPassoTempoResultado", col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTESP,
         QT_TRANSLATE_NOOP("Corvane", "Intervalo dos mapas (s)"));
    edit(txtTempoResultadoTemporal, "txtTempoResultadoTemporal", col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTTEMP,
         QT_TRANSLATE_NOOP("Corvane", "Intervalo das estações (s)"));
    cfg->addLayout(intervalos);

    auto* grupos = new QHBoxLayout;
    cfg->addLayout(grupos, 1);
    auto* grpEstacao = new TGroupBoxZv(tabconfiguracao);
    grpEstacao->setObjectName(QStringLiteral("grpEstacao"));
    grpEstacao->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estações")));
    auto* le = new QVBoxLayout(grpEstacao);
    srcEstacao = new TDataSource(grpEstacao, &sqlEstacao);
    grdEstacao = new TGridZv(grpEstacao);
    grdEstacao->setObjectName(QStringLiteral("grdEstacao"));
    grdEstacao->setDataSource(srcEstacao);
    grdEstacao->setColumns({coluna(col::ESTACAO::ESTNOME, QT_TRANSLATE_NOOP("Corvane", "Estação")),
                            coluna(col::ESTACAO::ESTELEMENTO, QT_TRANSLATE_NOOP("Corvane", "Elemento")),
                            coluna(col::ESTACAO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                            coluna(col::ESTACAO::ESTCOORDENADAX, "Coordenada_X"),
                            coluna(col::ESTACAO::ESTCOORDENADAY, "Coordenada_Y"),
                            coluna(col::ESTACAO::ESTNUMERO, QT_TRANSLATE_NOOP("Corvane", "Num."))});
    le->addWidget(grdEstacao, 1);
    auto* be = new QHBoxLayout;
    btnInsereEstacao = botao(grpEstacao, be, "btnInsereEstacao", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"));
    btnRemoveEstacao = botao(grpEstacao, be, "btnRemoveEstacao",
                             QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada na tabela ao lado"));
    btnImportaEstacoes = botao(grpEstacao, be, "btnImportaEstacoes",
                               QT_TRANSLATE_NOOP("Corvane", "Importa as coordenadas das estações"));
    le->addLayout(be);
    grupos->addWidget(grpEstacao, 2);

    auto* grpPlano3D = new TGroupBoxZv(tabconfiguracao);
    // campoAlterado looks this group up by its object name, so the two strings must stay equal.
    grpPlano3D->setObjectName(QStringLiteral("grpPlano3D"));
    grpPlano3D->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Geração de resultados para mapas")));
    auto* lp = new QVBoxLayout(grpPlano3D);
    srcPlano3D = new TDataSource(grpPlano3D, &sqlPlanoresultado3D);
    grdPlano3D = new TGridZv(grpPlano3D);
    grdPlano3D->setObjectName(QStringLiteral("grdPlano3D"));
    grdPlano3D->setDataSource(srcPlano3D);
    grdPlano3D->setColumns({coluna("PLAPLANO", QT_TRANSLATE_NOOP("Corvane", "Nível Z"))});
    // The column stores plane numbers; the delegate turns them into level names for display and
    // back again on editing.
    grdPlano3D->setItemDelegateForColumn(0, new NivelDelegate(grdPlano3D, *this));
    lp->addWidget(grdPlano3D, 1);
    auto* bp = new QHBoxLayout;
    btnInsereNivel3d = botao(grpPlano3D, bp, "btnInsereNivel3d", QT_TRANSLATE_NOOP("Corvane", "Insere um novo nível"));
    btnRemoveNivel3D =
        botao(grpPlano3D, bp, "btnRemoveNivel3D", QT_TRANSLATE_NOOP("Corvane", "Remove o nível selecionado"));
    lp->addLayout(bp);
    // The depths share the group of the levels, so the access level that campoAlterado sets on the
    // group concerns both grids.
    srcProf3D = new TDataSource(grpPlano3D, &sqlProfundidadeResultado3D);
    grdProf3d = new TGridZv(grpPlano3D);
    grdProf3d->setObjectName(QStringLiteral("grdProf3d"));
    grdProf3d->setDataSource(srcProf3D);
    grdProf3d->setColumns(
        {coluna(col::PROFUNDIDADERESULTADO3D::PROPROFUNDIDADE, QT_TRANSLATE_NOOP("Corvane", "Profundidade (m)"))});
    lp->addWidget(grdProf3d, 1);
    auto* bd = new QHBoxLayout;
    btnInsereProfundidade3D =
        botao(grpPlano3D, bd, "btnInsereProfundidade3D", QT_TRANSLATE_NOOP("Corvane", "Insere uma nova profundidade"));
    btnRemoveProfundidade3D = botao(grpPlano3D, bd, "btnRemoveProfundidade3D",
                                    QT_TRANSLATE_NOOP("Corvane", "Remove a profundidade selecionada"));
    lp->addLayout(bd);
    grupos->addWidget(grpPlano3D, 1);

    QWidget* janelaWidget = bokResultados->window();
    // The button is also the context object of the connection, so the connection ends with the
    // button.
    const auto liga = [janelaWidget](TBitBtnZv* b, auto acao) {
        QObject::connect(b, &QPushButton::clicked, b, corvane::guarded(janelaWidget, acao));
    };
    // The grids' own buttons act on a row being typed before it is posted.
    for (auto [grade, insere, remove] : {std::tuple{grdEstacao, btnInsereEstacao, btnRemoveEstacao},
                                         std::tuple{grdPlano3D, btnInsereNivel3d, btnRemoveNivel3D},
                                         std::tuple{grdProf3d, btnInsereProfundidade3D, btnRemoveProfundidade3D}}) {
        grade->addOwnButton(insere);
        grade->addOwnButton(remove);
    }
    liga(btnInsereEstacao, [this] { btnInsereEstacaoClick(); });
    liga(btnRemoveEstacao, [this] { btnRemoveEstacaoClick(); });
    liga(btnImportaEstacoes, [this] { btnImportaEstacoesClick(); });
    liga(btnInsereNivel3d, [this] { btnInsereNivel3dClick(); });
    liga(btnRemoveNivel3D, [this] { btnRemoveNivel3DClick(); });
    liga(btnInsereProfundidade3D, [this] { btnInsereProfundidade3DClick(); });
    liga(btnRemoveProfundidade3D, [this] { btnRemoveProfundidade3DClick(); });
}

// Gives 0 while no model is open or the table is empty. NiveisOferecidos then offers no level at
// all.
int TPaginaEstacoes::NumPontosVertical() const
{
    auto& t = janela.tblModelo();
    return t.Active() && !t.IsEmpty() ? t.FieldByName(col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL).AsInteger() : 0;
}

// Treats a newly shown model as if its profile field had just changed, so the 3D part is set up by
// the same code in both cases.
void TPaginaEstacoes::registroAtual()
{
    campoAlterado(col::MODELOHIDRODINAMICO::MDHCALCULOPERFILVELOCIDADE);
    niveisBotoes();
}

void TPaginaEstacoes::campoAlterado(const QString& campo)
{
    // An empty name passes the filter, as it does not say which field changed; any other field is
    // of no concern to this page.
    if (!campo.isEmpty() && campo != QLatin1String(col::MODELOHIDRODINAMICO::MDHCALCULOPERFILVELOCIDADE))
        return;
    auto& t = janela.tblModelo();
    // Every value other than NC turns the 3D part on; with no model open it is off.
    const bool perfil =
        t.Active() && !t.IsEmpty() &&
        t.FieldByName(col::MODELOHIDRODINAMICO::MDHCALCULOPERFILVELOCIDADE).AsString() != QLatin1String("NC");
    const int i3d = bokResultados->indexOf(tab3d);
    // Acts only when the visibility really changes, so the user's current tab is otherwise left
    // alone. The configuration tab is selected first, so that the tab being hidden is not the
    // current one.
    if (bokResultados->isTabVisible(i3d) != perfil) {
        bokResultados->setCurrentWidget(tabconfiguracao);
        bokResultados->setTabVisible(i3d, perfil);
    }
    if (auto* g = tabconfiguracao->findChild<TGroupBoxZv*>(QStringLiteral("grpPlano3D")))
        g->S()->setInterfaceLevel(perfil ? alFull : alReadOnly);
}

// Each remove button follows its own data set and is denied when that set is closed or empty. The
// data links call this on every event of the three sets.
void TPaginaEstacoes::niveisBotoes()
{
    const auto nivel = [](const corvane::SqlDataset& ds) { return ds.Active() && !ds.IsEmpty() ? alFull : alDenied; };
    btnRemoveEstacao->S()->setInterfaceLevel(nivel(sqlEstacao));
    btnRemoveNivel3D->S()->setInterfaceLevel(nivel(sqlPlanoresultado3D));
    btnRemoveProfundidade3D->S()->setInterfaceLevel(nivel(sqlProfundidadeResultado3D));
}

// ---- stations

void TPaginaEstacoes::btnInsereEstacaoClick()
{
    // Counted before Append, so that the new row is not included. With 3 stations stored the new
    // one gets number 4 and, as 4 + 64 is the code of that letter, the name D.
    const int n = sqlEstacao.RecordCount() + 1;
    janela.PermiteInserir();
    sqlEstacao.Append();
    sqlEstacao.FieldByName(col::ESTACAO::MDHID).setValue(janela.IdModelo());
    sqlEstacao.FieldByName(col::ESTACAO::ESTNUMERO).setValue(n);
    sqlEstacao.FieldByName(col::ESTACAO::ESTNOME).setValue(QString(QChar(n + 64)));
    grdEstacao->setFocus();
}

void TPaginaEstacoes::btnRemoveEstacaoClick()
{
    if (sqlEstacao.IsEmpty() ||
        !janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação?"))))
        return;
    // Must be read before the delete, after which the current row is another station.
    const int numero = sqlEstacao.FieldByName(col::ESTACAO::ESTNUMERO).AsInteger();
    sqlEstacao.Delete();
    // Closes the gap in the numbering: removing number 3 of 5 turns 4 and 5 into 3 and 4. New
    // stations are numbered by the row count plus one, so a gap left here would lead to a repeated
    // number.
    TADOQueryZv q(
        &janela.conexao(),
        QStringLiteral("UPDATE ESTACAO SET ESTNUMERO = ESTNUMERO - 1 WHERE MDHID = :MDHID AND ESTNUMERO > :N"));
    q.SetParam(QStringLiteral("MDHID"), janela.IdModelo());
    q.SetParam(QStringLiteral("N"), numero);
    q.ExecSQL();
    // The update went straight to the table, so the grid shows the new numbers only after the rows
    // are read again.
    sqlEstacao.Requery();
}

// Finds out what the user just changed by comparing the row with the values last seen. A new node
// takes over the coordinates, and new coordinates drop the node. Outside editing it only records
// the values for the next comparison.
void TPaginaEstacoes::estacaoMudou()
{
    // The field writes below raise data events of their own; without the flag they would come back
    // here and be taken for user edits.
    if (ajustando_ || !sqlEstacao.Active() || sqlEstacao.IsEmpty())
        return;
    const QVariant no = sqlEstacao.FieldByName(col::ESTACAO::NONUMERO).Value();
    const QVariant x = sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAX).Value();
    const QVariant y = sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAY).Value();
    const bool editando = corvane::isEditing(sqlEstacao);
    ajustando_ = true;
    try {
        if (editando && no != noVisto_ && !no.isNull()) {
            // A node gives the station its coordinates; they are no user edit.
            TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT NOCOORDENADAX, NOCOORDENADAY FROM [NO] WHERE "
                                                            "MALID = :MALID AND NONUMERO = :NO"));
            q.SetParam(QStringLiteral("MALID"), janela.IdMalha());
            q.SetParam(QStringLiteral("NO"), no);
            q.Open();
            // A node that is not in the mesh leaves the coordinates untouched.
            if (!q.Eof()) {
                sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAX).setValue(q.Fields(0).Value());
                sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAY).setValue(q.Fields(1).Value());
            }
            // A station belongs to a node or to an element, not to both, so choosing a node drops
            // the element and its mesh key.
            sqlEstacao.FieldByName(col::ESTACAO::ESTELEMENTO).Clear();
            sqlEstacao.FieldByName(QStringLiteral("MALID_ELEMENTO")).Clear();
        } else if (editando && no == noVisto_ && (x != xVisto_ || y != yVisto_) && !xVisto_.isNull()) {
            // Coordinates typed over those of a node mean that the station no longer stands on it:
            // if node 12 gave x = 100 and the user types 105, the node is cleared and the post
            // will look for the element. The null test on the last x keeps the first coordinates
            // of a row from counting as such a change.
            sqlEstacao.FieldByName(col::ESTACAO::NONUMERO).Clear();
            sqlEstacao.FieldByName(col::NO::MALID).Clear();
        }
    } catch (...) {
        // Resets the flag on the way out of an error too; left set, it would make later edits go
        // unnoticed.
        ajustando_ = false;
        throw;
    }
    ajustando_ = false;
    // Read again from the fields, because the branches above may have changed them. Recording the
    // earlier copies would make the page's own writes look like an edit at the next event.
    noVisto_ = sqlEstacao.FieldByName(col::ESTACAO::NONUMERO).Value();
    xVisto_ = sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAX).Value();
    yVisto_ = sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAY).Value();
}

// Does not return. The code after each call relies on this and treats the value just tested as
// accepted.
void TPaginaEstacoes::recusaEstacao(const QString& texto)
{
    janela.Recusa(grdEstacao, texto);
    throw corvane::ComponentError(texto); // Recusa raises; this only tells the compiler
}

// malhaCarregada_ holds the id of the mesh kept in malha_, with 0 for none, so that complete
// meshes can be kept from one post to the next.
void TPaginaEstacoes::carregaMalha()
{
    CarregaMalha(janela.IdMalha(), malhaCarregada_, malha_);
    if (malhaCarregada_ != janela.IdMalha()) // an incomplete mesh is read each time
        malhaCarregada_ = 0;
}

// Leaves the station with either a node or an element, each with its own mesh key, MALID or
// MALID_ELEMENTO, and with the other pair cleared. The field checks come first, then the mesh is
// loaded, then a station without a node is snapped or located, and last the node is checked for a
// second station. Any refusal raises, so the row is not posted.
void TPaginaEstacoes::sqlEstacaoBeforePost()
{
    auto f = [this](const char* nome) -> TField& { return sqlEstacao.FieldByName(QString::fromLatin1(nome)); };
    const int malid = janela.IdMalha();
    ajustando_ = true;
    // The destructor clears the flag on every way out, including the refusals that raise halfway
    // through.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{ajustando_};
    if (f(col::ESTACAO::NONUMERO).IsNull()) {
        f(col::ESTACAO::MALID).Clear();
        if (f(col::ESTACAO::ESTCOORDENADAX).IsNull() || f(col::ESTACAO::ESTCOORDENADAY).IsNull())
            recusaEstacao(traduz(QT_TRANSLATE_NOOP(
                "Corvane", "As coordenadas da estação ou o número do nó são de preenchimento obrigatório.")));
        if (!f(col::ESTACAO::ESTELEMENTO).IsNull())
            f("MALID_ELEMENTO").setValue(malid);
    } else {
        f("MALID_ELEMENTO").Clear();
        const int no = f(col::ESTACAO::NONUMERO).AsInteger();
        if (no == 0)
            recusaEstacao(traduz(QT_TRANSLATE_NOOP("Corvane", "O número do nó não pode ser 0.")));
        // The count serves as the highest node number, which supposes nodes numbered from 1
        // without gaps: in a mesh of 500 nodes, 501 is refused.
        const int total =
            contaLinhas(janela.conexao(), QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID = :MALID"),
                        {{QStringLiteral("MALID"), malid}});
        if (no > total)
            recusaEstacao(Format(traduz(QT_TRANSLATE_NOOP(
                                     "Corvane", "O Número do nó não pode ser maior que o total de nós da malha (%s).")),
                                 {QString::number(total)}));
        f(col::ESTACAO::MALID).setValue(malid);
    }
    carregaMalha();
    setMalhaGeografica(malha_.Georeferencia().geografica);
    if (f(col::ESTACAO::NONUMERO).IsNull()) {
        // The conversion to metres works on local copies used for the search, so the fields keep
        // the coordinates as they were given.
        double px = f(col::ESTACAO::ESTCOORDENADAX).AsFloat(), py = f(col::ESTACAO::ESTCOORDENADAY).AsFloat();
        malha_.Georeferencia().ParaMetrico(px, py);
        // For an empty mesh both iterators are the end iterator and must not be dereferenced,
        // hence the empty tests on the next lines.
        const auto [xmin, xmax] = std::minmax_element(malha_.nos.X.begin(), malha_.nos.X.end());
        const auto [ymin, ymax] = std::minmax_element(malha_.nos.Y.begin(), malha_.nos.Y.end());
        // The tolerance is 0.05 % of the mesh's extent on each axis: a mesh 10000 m wide gives 5 m
        // in x.
        const double dx = malha_.nos.X.empty() ? 0 : 0.0005 * (*xmax - *xmin);
        const double dy = malha_.nos.Y.empty() ? 0 : 0.0005 * (*ymax - *ymin);
        for (size_t i = 0; i < malha_.nos.X.size(); ++i) {
            // Each axis is tested on its own, so the node's neighbourhood is a rectangle. The
            // first node in number order that falls inside is the one proposed, even if a later
            // one is closer.
            if (std::fabs(malha_.nos.X[i] - px) > dx || std::fabs(malha_.nos.Y[i] - py) > dy)
                continue;
            if (janela.Pergunta(
                    Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                    "A posição definida para a estação está muito próxima da posição "
                                                    "do nó %d. Escolha este nó para definir a estação. Confirma o "
                                                    "posicionamento da estação neste nó?")),
                           {static_cast<int>(i + 1)}))) {
                // The arrays start at 0 and node numbers at 1, so index 11 is node 12. Taking the
                // node also drops any element left from an earlier post.
                f(col::ESTACAO::NONUMERO).setValue(static_cast<int>(i + 1));
                f(col::NO::MALID).setValue(malid);
                f("MALID_ELEMENTO").Clear();
                f(col::ESTACAO::ESTELEMENTO).Clear();
            }
            // The user is asked about one node at most; after a refusal the station goes on to the
            // element search.
            break;
        }
        // Tested again because the loop may just have set a node. Only a station still without one
        // needs an element.
        if (f(col::ESTACAO::NONUMERO).IsNull()) {
            const int elemento =
                LocalizaElemento(malha_.NumElementos, px, py, malha_.nos.X, malha_.nos.Y, malha_.Elementos);
            // An element number of 0 means that no element contains the point.
            if (elemento == 0)
                recusaEstacao(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                       "As coordenadas dadas são de um ponto fora da "
                                                       "malha! De coordenadas de ponto dentro da malha.")));
            f(col::ESTACAO::ESTELEMENTO).setValue(elemento);
            f("MALID_ELEMENTO").setValue(malid);
        }
    }
    // One station per node: checked here, as no key of the table holds it.
    if (!f(col::ESTACAO::NONUMERO).IsNull() &&
        contaLinhas(janela.conexao(),
                    QStringLiteral("SELECT COUNT(*) FROM ESTACAO WHERE MDHID = :MDHID AND NONUMERO = :NO AND ESTID <> "
                                   ":ESTID"),
                    {{QStringLiteral("MDHID"), janela.IdModelo()},
                     {QStringLiteral("NO"), f(col::NO::NONUMERO).AsInteger()},
                     {QStringLiteral("ESTID"), f("ESTID").AsInteger()}}) > 0) {
        // This check comes last so that it also covers a node accepted in the question above. The
        // station's own ESTID is left out of the count, so it can be posted again on its own node.
        janela.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Já existe uma estação no nó especificado.")), mtError);
        throw corvane::EAbort();
    }
}

void TPaginaEstacoes::btnImportaEstacoesClick()
{
    const QString arquivo = QFileDialog::getOpenFileName(grdEstacao->window());
    if (!arquivo.isEmpty())
        ImportaEstacoes(arquivo);
}

// Each line has tab-separated fields: name, node, x and y. The coordinates are read only when the
// node field is blank, so a line with name P1, no node, 100.5 and 200 makes a station by position.
// A line that fails is reported and dropped, and the import goes on with the next.
void TPaginaEstacoes::ImportaEstacoes(const QString& arquivo)
{
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        return;
    // A row still being typed is posted first, so that it counts among the existing stations
    // before they are removed or added to.
    corvane::postPendingEdit(sqlEstacao);
    if (!sqlEstacao.IsEmpty() &&
        janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover as estações existentes?")))) {
        TADOQueryZv q(&janela.conexao(), QStringLiteral("DELETE FROM ESTACAO WHERE MDHID = :MDHID"));
        q.SetParam(QStringLiteral("MDHID"), janela.IdModelo());
        q.ExecSQL();
        // The delete bypassed the data set, which must be read again or its row count, used for
        // numbering below, would still include the old stations.
        sqlEstacao.Requery();
    }
    int numero = 0;
    for (const QString& texto : linhas) {
        // Counted before blank and comment lines are skipped, so the number handed to
        // TLinhaImportacao matches the line in the user's file.
        ++numero;
        if (texto.trimmed().isEmpty() || texto.startsWith(QLatin1Char('#')))
            continue;
        TLinhaImportacao linha(texto, numero, QLatin1Char('\t'));
        const QString nome = linha.campo(1);
        const QString no = linha.campo(2).trimmed();
        try {
            // Taken from the stored rows and not from the line number, so a failed line leaves no
            // gap: after 3 stations, a rejected line and the next good one both try number 4.
            const int n = sqlEstacao.RecordCount() + 1;
            janela.PermiteInserir();
            sqlEstacao.Append();
            sqlEstacao.FieldByName(col::ESTACAO::MDHID).setValue(janela.IdModelo());
            if (!no.isEmpty()) {
                // Only the node is set here; estacaoMudou supplies its coordinates when the field
                // change reaches it. Text that is not a whole number raises and makes the line
                // fail.
                sqlEstacao.FieldByName(col::ESTACAO::NONUMERO).setValue(StrToInt(no));
            } else {
                sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAX).setValue(linha.real(3));
                sqlEstacao.FieldByName(col::ESTACAO::ESTCOORDENADAY).setValue(linha.real(4));
            }
            sqlEstacao.FieldByName(col::ESTACAO::ESTNOME).setValue(nome);
            sqlEstacao.FieldByName(col::ESTACAO::ESTNUMERO).setValue(n);
            sqlEstacao.Post();
        } catch (const std::exception& e) {
            // The log gets the error's own text, while the user sees only which station failed.
            // The log may not exist, hence the test.
            if (AppControl)
                AppControl->AddLog(QString::fromUtf8(e.what()));
            janela.Mensagem(
                Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível incluir a estação %s.")), {nome}),
                mtError);
            // The failure may have come before Append or after it; only a row still open is
            // cancelled, so that the next line can start a new one.
            if (corvane::isEditing(sqlEstacao))
                sqlEstacao.Cancel();
        }
    }
    // Called for the whole import, since the direct DELETE above does not pass through the hooks
    // of the data set. Removing the old stations thus counts even if no line was accepted.
    janela.InvalidaVerificacao();
}

// ---- 3D levels and depths

QStringList TPaginaEstacoes::NiveisOferecidos() const
{
    const int n = NumPontosVertical();
    // The lower bound of 0 keeps a negative count from turning into a huge unsigned size.
    std::vector<bool> listado(static_cast<size_t>(std::max(n, 0)), false);
    // Reads the rows by index, so the grid's current row does not move while an editor is opening.
    for (int r = 0; sqlPlanoresultado3D.Active() && r < sqlPlanoresultado3D.RecordCount(); ++r) {
        const QVariant v =
            sqlPlanoresultado3D.valueAt(r, sqlPlanoresultado3D.FieldByName(QStringLiteral("PLAPLANO")).Index());
        // Skips a row just inserted with no plane yet, and planes outside the range, which would
        // index past the vector.
        if (!v.isNull() && v.toInt() >= 0 && v.toInt() < n)
            listado[static_cast<size_t>(v.toInt())] = true;
    }
    QStringList nomes;
    // With 5 points and planes 0 and 4 already listed, the names of planes 1, 2 and 3 are offered,
    // in that order.
    for (int i = 0; i < n; ++i)
        if (!listado[static_cast<size_t>(i)])
            nomes << NomePlano(i, n);
    return nomes;
}

void TPaginaEstacoes::btnInsereNivel3dClick()
{
    janela.PermiteInserir();
    sqlPlanoresultado3D.Append();
    // Only the model key is set; the plane stays null until the user picks a level through the
    // delegate.
    sqlPlanoresultado3D.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    grdPlano3D->setFocus();
}

void TPaginaEstacoes::btnRemoveNivel3DClick()
{
    // The empty test comes first, so the question is not asked when there is nothing to remove.
    if (!sqlPlanoresultado3D.IsEmpty() &&
        janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do plano?"))))
        sqlPlanoresultado3D.Delete();
}

void TPaginaEstacoes::btnInsereProfundidade3DClick()
{
    janela.PermiteInserir();
    sqlProfundidadeResultado3D.Append();
    // The depth is left for the user to type; the duplicate check waits until the row is posted.
    sqlProfundidadeResultado3D.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    grdProf3d->setFocus();
}

void TPaginaEstacoes::btnRemoveProfundidade3DClick()
{
    if (!sqlProfundidadeResultado3D.IsEmpty() &&
        janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da profundidade?"))))
        sqlProfundidadeResultado3D.Delete();
}

// Gives the window the page as its base type and hands over ownership.
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoes(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaEstacoes>(janela);
}
