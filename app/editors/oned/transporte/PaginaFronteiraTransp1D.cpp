/*
 * Edits the upstream, open and lateral boundary values of the model, one constituent at a time.
 * Each boundary is a Fronteira with three linked datasets (its header, its sections and the time
 * steps of the current section) and its own tab of controls, and the same code serves the three.
 * One selector drives them all: its entry gives a set of column names, religa() re-binds grids,
 * fields and the step query to them, and mostraTipo() then chooses what is visible. Step removal,
 * file import and the lateral rebuild write through the connection, so the datasets concerned are
 * requeried afterwards.
 */
#include "PaginaFronteiraTransp1D.h"

#include "ImportTransaction.h"

#include "EditoresGrade.h"

#include "ColunasSubstancia1D.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "EntradasPradun.h"
#include "GridZv.h"
#include "PlainChoices.h"
#include "SchemaColumns.h"
#include "TADOConnectionZV.h"
#include "TextFileLines.h"

#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

QString sqlCabecalho(TFronteiraTransp1D t)
{
    // The enum's numeric value goes straight into the SQL, so the values of TFronteiraTransp1D
    // must stay equal to the FR1TIPO codes stored in the base.
    return QStringLiteral("SELECT * FROM FRONTEIRA1D WHERE MT1ID = :MT1ID AND FR1TIPO = %1").arg(static_cast<int>(t));
}

QString sqlSecoes(TFronteiraTransp1D t)
{
    // C.* also brings MT1ID, SE1ID and FR1TIPO, which the step query takes as parameters and which
    // new steps copy from this row.
    return QStringLiteral(
               "SELECT C.*, S.SE1NOME FROM CONDFRONTEIRASORVEL C INNER JOIN SECAO1D S ON S.SE1ID = C.SE1ID "
               "WHERE C.MT1ID = :MT1ID AND C.FR1TIPO = %1 ORDER BY S.SE1NOME")
        .arg(static_cast<int>(t));
}

// The steps of the current section with the time of each: the model's
// start plus (step - 1) times the boundary's interval of the constituent.
QString sqlPassos(const char* intervalo)
{
    // `intervalo` is a column name, which an SQL parameter cannot carry, so it is put into the
    // text and the query must be rebuilt for each constituent. With a start of 100 s and an
    // interval of 60 s, step 1 falls at 100 and step 3 at 220. The subquery needs a single
    // FRONTEIRA1D row for the model and type.
    return QStringLiteral(
               "SELECT V.*, (SELECT M.MT1TEMPOINICIAL + (V.CFVPASSOTEMPO - 1) * F.%1 FROM MODTRANSP1D M "
               "INNER JOIN FRONTEIRA1D F ON F.MT1ID = M.MT1ID WHERE M.MT1ID = V.MT1ID AND F.FR1TIPO = "
               "V.FR1TIPO) AS TEMPO FROM CONDFRONTSORVELVARTEMPO V WHERE V.MT1ID = :MT1ID AND V.SE1ID = "
               ":SE1ID AND V.FR1TIPO = :FR1TIPO ORDER BY V.CFVPASSOTEMPO")
        .arg(QLatin1String(intervalo));
}

const char* const kValorNegativo = QT_TRANSLATE_NOOP("Corvane", "Valor deve ser maior ou igual a 0");

} // namespace

TPaginaFronteiraTransp1D::TPaginaFronteiraTransp1D(TJanelaModelo& j) : TPaginaEntradas(j)
{
    escolheArquivo = ArquivoDeEntrada;
    // The types must be set before the loop, which builds each boundary's SQL from them.
    montante.tipo = TFronteiraTransp1D::Montante;
    aberta.tipo = TFronteiraTransp1D::Aberta;
    lateral.tipo = TFronteiraTransp1D::Lateral;
    // The generic substance's interval only gives the query a valid first text; religa() replaces
    // it with that of the constituent shown.
    const char* intervalo = ColunasSubstancia1D(TTipoSubstancia::Euleriano).intervalo;
    for (Fronteira* f : {&montante, &aberta, &lateral}) {
        f->cabecalho = &detalhe(sqlCabecalho(f->tipo), InvalidaQuando::SoPost);
        f->secoes = &detalhe(sqlSecoes(f->tipo), InvalidaQuando::SoPost);
        f->passos = &subDetalhe(*f->secoes, sqlPassos(intervalo), InvalidaQuando::PostEDelete);
        // TEMPO is worked out by the query, so a step just saved has no time to show until it is
        // read again.
        recalculaAposGravar(*f->passos);
        // A new step row follows the last of its section.
        f->passos->OnNewRecord = [this, f](corvane::SqlDataset& ds) {
            // The new step takes its key from the current section row. The two tables name these
            // three columns alike, so the same constants serve both.
            for (const char* c :
                 {col::CONDFRONTEIRASORVEL::MT1ID, col::CONDFRONTEIRASORVEL::SE1ID, col::CONDFRONTEIRASORVEL::FR1TIPO})
                ds.FieldByName(nome(c)).setValue(f->secoes->FieldByName(nome(c)).Value());
            const TParametrosSql chave = {
                {QStringLiteral("MT1ID"), ds.FieldByName(nome(col::CONDFRONTEIRASORVEL::MT1ID)).Value()},
                {QStringLiteral("SE1ID"), ds.FieldByName(nome(col::CONDFRONTEIRASORVEL::SE1ID)).Value()},
                {QStringLiteral("FR1TIPO"), ds.FieldByName(nome(col::CONDFRONTEIRASORVEL::FR1TIPO)).Value()}};
            // Counted in the base, where a row not yet posted is missing; inserePasso() therefore
            // posts first. Four stored steps give number 5, which is free only as long as the
            // steps run from 1 without gaps.
            const int n = ValorSql(janela.conexao(),
                                   QStringLiteral("SELECT COUNT(*) FROM CONDFRONTSORVELVARTEMPO WHERE MT1ID = :MT1ID "
                                                  "AND SE1ID = :SE1ID AND FR1TIPO = :FR1TIPO"),
                                   chave)
                              .toInt();
            ds.FieldByName(nome(col::CONDFRONTSORVELVARTEMPO::CFVPASSOTEMPO)).setValue(n + 1);
        };
        // The column is looked up at each post and not when the handler is attached, since the
        // selector changes during the page's life.
        encadeia(f->secoes->BeforePost, [this, f](corvane::SqlDataset& ds) {
            recusaNegativo(ds, ColunasSubstancia1D(constituinte()).constante, f->grade);
        });
        encadeia(f->passos->BeforePost, [this, f](corvane::SqlDataset& ds) {
            recusaNegativo(ds, ColunasSubstancia1D(constituinte()).serie, f->gradePassos);
        });
        // The times follow a change of the interval at once.
        encadeia(f->cabecalho->AfterPost, [f](corvane::SqlDataset&) {
            if (f->passos->Active())
                f->passos->Requery();
        });
        // mostraTipo() uses the tab, radio group and label created further down, so the header
        // must raise no data event before the constructor has finished.
        f->cabecalho->AddDataLink([this, f](corvane::DataEvent, int) { mostraTipo(*f); });
        // The section's name and the step's time are shown, never typed.
        encadeia(f->secoes->AfterOpen, [](corvane::SqlDataset& ds) {
            if (TField* c = ds.FindField(QStringLiteral("SE1NOME")))
                c->setReadOnly(true);
        });
        // Done after each opening and not once, because religa() closes this dataset and opens it
        // again with another text.
        encadeia(f->passos->AfterOpen, [](corvane::SqlDataset& ds) {
            if (TField* c = ds.FindField(QStringLiteral("TEMPO")))
                c->setReadOnly(true);
        });
    }

    QWidget* tab = aba("tabFronteira");
    QTabWidget* abas = ColocaNaAba(abasDe("tabFronteira"), 1);
    // The cast relies on the tab having a QVBoxLayout at this point; another kind of layout would
    // make the insertion below undefined.
    auto* lay = static_cast<QVBoxLayout*>(tab->layout());
    rgrTipoConstituinteFronteira = nomeado<TRadioGroupZv>(tab, "rgrTipoConstituinteFronteira");
    rgrTipoConstituinteFronteira->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Constituinte")));
    rgrTipoConstituinteFronteira->setColumns(3);
    // As the list is refilled, montando_ keeps half-made states from re-binding the three
    // boundaries.
    QObject::connect(rgrTipoConstituinteFronteira, &TRadioGroupZv::itemIndexChanged, tab, [this] {
        if (!montando_)
            rgrTipoConstituinteFronteiraClick();
    });
    // Inserted at the position of the tabs, which puts the selector above them and makes it common
    // to the three boundaries.
    lay->insertWidget(lay->indexOf(abas), rgrTipoConstituinteFronteira);

    const QStringList permanente = {traduz(QT_TRANSLATE_NOOP("Corvane", "Permanente")),
                                    traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"))};
    monta(montante, "tabMontante", "Montante", permanente);
    // Only the wording differs for the open boundary: monta() ties both sets of labels to the same
    // stored values, 0 and 1.
    monta(aberta, "tabAberta", "Aberta",
          {traduz(QT_TRANSLATE_NOOP("Corvane", "Apenas valores permanentes")),
           traduz(QT_TRANSLATE_NOOP("Corvane", "Valores dados ou importados de arquivo"))});
    monta(lateral, "tabLateral", "Lateral", permanente);
    // A coupled model's distribution over the 2DH boundary, by its code in
    // the user's language ("Nó", "Lado").
    aberta.grade->setItemDelegateForColumn(
        3, new TDelegadoLista(
               aberta.grade, [] { return ItensCodigos(QStringLiteral("TPDISTFA1D"), col::CODIGOSINTERNOS::CISEQ); },
               true));
    // Takes the place of the type radio group on a coupled model; mostraTipo() shows one or the
    // other.
    lblAcoplamento = new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Acoplamento com modelo 2DH")), aberta.aba);
    lblAcoplamento->setObjectName(QStringLiteral("lblAcoplamento"));
    lblAcoplamento->hide();
    static_cast<QVBoxLayout*>(aberta.aba->layout())->insertWidget(0, lblAcoplamento);
}

// Builds the tab of one boundary, bound at first to the generic substance's columns. The button
// and signal handlers keep `f` by reference, so it must be one of the page's own boundaries and
// never a temporary.
void TPaginaFronteiraTransp1D::monta(Fronteira& f, const char* nomeAba, const char* sufixo, const QStringList& tipos)
{
    const QString s = QLatin1String(sufixo);
    f.aba = aba(nomeAba);
    auto* lay = new QVBoxLayout(f.aba);
    auto* srcCabecalho = fonte(f.aba, *f.cabecalho);
    f.rgrTipo = radios(f.aba, srcCabecalho, "", ColunasSubstancia1D(TTipoSubstancia::Euleriano).distribuicao,
                       QT_TRANSLATE_NOOP("Corvane", "Tipo"), tipos, {QStringLiteral("0"), QStringLiteral("1")});
    f.rgrTipo->setObjectName(QStringLiteral("rgrTipoDist%1").arg(s));
    lay->addWidget(f.rgrTipo);
    // The column order is fixed by use: religa() rewrites column 1 as the value, and mostraTipo()
    // hides and shows columns 1 and 3 by index.
    f.grade =
        grade(f.aba, "", fonte(f.aba, *f.secoes),
              {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
               coluna(col::CONDFRONTEIRASORVEL::CT1CONC, QT_TRANSLATE_NOOP("Corvane", "Concentração")),
               coluna(col::CONDFRONTEIRASORVEL::CT1TEMPOTRANSICAO, QT_TRANSLATE_NOOP("Corvane", "Tempo Transição (s)")),
               coluna(col::CONDFRONTEIRASORVEL::CT1TIPODISTRIBACOPLAMENTO,
                      QT_TRANSLATE_NOOP("Corvane", "Tipo Distribuição"))});
    f.grade->setObjectName(QStringLiteral("grdFront%1").arg(s));
    f.grade->setColumnHidden(3, true);
    lay->addWidget(f.grade, 1);

    f.subPaginas = new QStackedWidget(f.aba);
    f.subPaginas->setObjectName(QStringLiteral("bokTipo%1").arg(s));
    // Page 0 is left blank for constant values and page 1 holds the series; mostraTipo() selects
    // them by these indexes.
    f.subPaginas->addWidget(new QWidget(f.subPaginas));
    auto* w = new QWidget(f.subPaginas);
    auto* lw = new QVBoxLayout(w);
    auto* fi = new QFormLayout;
    f.txtIntervalo = new TDBEditZv(w);
    f.txtIntervalo->setObjectName(QStringLiteral("txtIntervalo%1").arg(s));
    f.txtIntervalo->setDataSource(srcCabecalho);
    f.txtIntervalo->setDataField(nome(ColunasSubstancia1D(TTipoSubstancia::Euleriano).intervalo));
    fi->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)")), f.txtIntervalo);
    lw->addLayout(fi);
    // As in the section grid, the value must stay at index 1, where religa() re-binds it.
    f.gradePassos = grade(w, "", fonte(w, *f.passos),
                          {coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
                           coluna(col::CONDFRONTSORVELVARTEMPO::CFVVALOR, QT_TRANSLATE_NOOP("Corvane", "Valor"))});
    f.gradePassos->setObjectName(QStringLiteral("grdPassos%1").arg(s));
    f.btnInsere =
        botao(w, "btnInserePasso", QT_TRANSLATE_NOOP("Corvane", "Insere"),
              QT_TRANSLATE_NOOP("Corvane", "Insere um valor"), [this, &f] { protegido([&] { inserePasso(f); }); });
    f.btnRemove = botao(w, "btnRemovePasso", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                        QT_TRANSLATE_NOOP("Corvane", "Remove o valor selecionado"),
                        [this, &f] { protegido([&] { removePasso(f); }); });
    f.btnImporta = botao(w, "btnImportaValores", QT_TRANSLATE_NOOP("Corvane", "Importa..."),
                         QT_TRANSLATE_NOOP("Corvane", "Importa os valores da seção de um arquivo"),
                         [this, &f] { protegido([&] { ImportaValoresFronteira(f); }); });
    for (TBitBtnZv* b : {f.btnInsere, f.btnRemove, f.btnImporta}) {
        // The three tabs create their buttons with the same names, so the suffix tells them apart:
        // btnInserePasso becomes btnInserePassoMontante on the upstream tab.
        b->setObjectName(b->objectName() + s);
        b->setProperty("ActionType", atChange);
    }
    lw->addLayout(comBotoes(f.gradePassos, {f.btnInsere, f.btnRemove, f.btnImporta}), 1);
    f.subPaginas->addWidget(w);
    lay->addWidget(f.subPaginas, 1);
    QObject::connect(f.rgrTipo, &TRadioGroupZv::itemIndexChanged, f.aba, [this, &f] { mostraTipo(f); });
}

// Whatever is neither Montante nor Aberta gives the lateral boundary.
TPaginaFronteiraTransp1D::Fronteira& TPaginaFronteiraTransp1D::fronteira(TFronteiraTransp1D t)
{
    return t == TFronteiraTransp1D::Montante ? montante : t == TFronteiraTransp1D::Aberta ? aberta : lateral;
}

// Gives -1 without a record. One being inserted is read although the table is still empty, so a
// new model already has its constituents.
int TPaginaFronteiraTransp1D::tipo() const
{
    auto& r = janela.tblModelo();
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert))
        return -1;
    return r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOMODELO)).AsInteger();
}

void TPaginaFronteiraTransp1D::abre()
{
    // The base call comes first because religa() and mostraTipo() act by which datasets are open
    // and what they hold.
    TPaginaEntradas::abre();
    registroAtual();
}

void TPaginaFronteiraTransp1D::registroAtual()
{
    MontaListaConstituintes();
}

// Only the first save reads the headers and sections again; later saves leave them, and the rows
// the user is on, as they are. The steps are not in the list because they depend on the current
// section.
void TPaginaFronteiraTransp1D::depoisDeGravar(bool primeira)
{
    if (!primeira)
        return;
    for (Fronteira* f : {&montante, &aberta, &lateral})
        for (TADOQueryZv* ds : {f->cabecalho, f->secoes})
            if (ds->Active())
                ds->Requery();
}

void TPaginaFronteiraTransp1D::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo == nome(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE) ||
        campo == nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA))
        MontaListaConstituintes();
    // The start time is a term of every step's TEMPO, so the times shown are stale until the steps
    // are read again. The list of constituents does not depend on it.
    if (campo == nome(col::MODTRANSP1D::MT1TEMPOINICIAL))
        for (Fronteira* f : {&montante, &aberta, &lateral})
            if (f->passos->Active())
                f->passos->Requery();
}

void TPaginaFronteiraTransp1D::MontaListaConstituintes()
{
    const int k = tipo();
    // Must be read before entradas_ is cleared, since constituinte() finds the tag there;
    // afterwards it could only answer with the generic substance.
    const TTipoSubstancia antes = constituinte();
    entradas_.clear();
    if (k > 0) {
        auto& r = janela.tblModelo();
        entradas_ = EntradasSeletor1D(TSeletorTransp1D::Fronteira, k,
                                      r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE)).AsInteger(),
                                      r.FieldByName(nome(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA)).AsInteger());
    }
    QStringList itens;
    // Stays 0, the first entry, when the substance shown before is not in the new list.
    int escolhida = 0;
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
        itens << traduz(entradas_[i].legenda);
        if (entradas_[i].tag == antes)
            escolhida = static_cast<int>(i);
    }
    montando_ = true;
    rgrTipoConstituinteFronteira->setItems(itens);
    rgrTipoConstituinteFronteira->setVisible(!itens.isEmpty());
    if (!itens.isEmpty())
        rgrTipoConstituinteFronteira->setItemIndex(escolhida);
    montando_ = false;
    // Needed even when the index has not changed: the entry behind it may be another substance,
    // and the signal was held back by montando_.
    rgrTipoConstituinteFronteiraClick();
}

// The fallback is the substance whose columns the controls are first bound to, so an empty or
// unselected list keeps them on existing columns.
TTipoSubstancia TPaginaFronteiraTransp1D::constituinte() const
{
    const int i = rgrTipoConstituinteFronteira->ItemIndex();
    if (entradas_.empty() || i < 0 || i >= static_cast<int>(entradas_.size()))
        return TTipoSubstancia::Euleriano;
    return entradas_[static_cast<std::size_t>(i)].tag;
}

void TPaginaFronteiraTransp1D::rgrTipoConstituinteFronteiraClick()
{
    for (Fronteira* f : {&montante, &aberta, &lateral})
        religa(*f);
}

// Moves one boundary to the columns of the chosen constituent. The section and step rows stay the
// same, as each constituent has its own columns in them; only the step query needs a new text, for
// its times.
void TPaginaFronteiraTransp1D::religa(Fronteira& f)
{
    const TColunasSubstancia1D& c = ColunasSubstancia1D(constituinte());
    // Pending rows are stored from the innermost dataset outwards, before the fields are re-bound
    // and the steps closed, so that no row is left in edit under other columns.
    corvane::postPendingEdit(*f.passos);
    corvane::postPendingEdit(*f.secoes);
    corvane::postPendingEdit(*f.cabecalho);
    const int i = rgrTipoConstituinteFronteira->ItemIndex();
    // The legend's ampersand marks a shortcut key on the radio button and is dropped for the
    // column headers.
    const QString legenda = entradas_.empty() || i < 0
                                ? traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração"))
                                : traduz(entradas_[static_cast<std::size_t>(i)].legenda).remove(QLatin1Char('&'));
    std::vector<TGridColumn> cols = f.grade->Columns();
    cols[1].FieldName = nome(c.constante);
    cols[1].Caption = legenda;
    f.grade->setColumns(cols);
    cols = f.gradePassos->Columns();
    cols[1].FieldName = nome(c.serie);
    cols[1].Caption = legenda;
    f.gradePassos->setColumns(cols);
    f.rgrTipo->setDataField(nome(c.distribuicao));
    f.txtIntervalo->setDataField(nome(c.intervalo));
    // The times follow the interval of the constituent shown.
    const bool ativo = f.passos->Active();
    // Closed while its text is replaced and reopened only if it was open, so that a call made
    // before the page opens does not open the steps early.
    f.passos->Close();
    f.passos->setSQLText(sqlPassos(c.intervalo));
    if (ativo)
        f.passos->Open();
    // One constituent may be constant and the next variable on the same boundary, so the sub-page
    // is chosen again.
    mostraTipo(f);
}

// Chooses what the boundary shows from the state of its header: no tab without a header row, the
// coupling view for a coupled open boundary, and otherwise the series page only for a variable
// constituent. It can be called at any data event, since repeating it changes nothing.
void TPaginaFronteiraTransp1D::mostraTipo(Fronteira& f)
{
    const bool existe = f.cabecalho->Active() && !f.cabecalho->IsEmpty();
    if (auto* abas = abasDe("tabFronteira")) {
        const int i = abas->indexOf(f.aba);
        // Acts only when the visibility really changes. Otherwise each data event of a missing
        // boundary would pull the user to another tab.
        if (i >= 0 && abas->isTabVisible(i) != existe) {
            abas->setTabVisible(i, existe);
            // The other boundary end takes the place of the one hidden.
            if (!existe && &f != &lateral)
                abas->setCurrentWidget(&f == &aberta ? montante.aba : aberta.aba);
        }
    }
    // Only the open boundary can be coupled, and `acoplado` is tested first because it may not
    // have been assigned.
    const bool acopla = &f == &aberta && acoplado && acoplado();
    if (&f == &aberta) {
        lblAcoplamento->setVisible(acopla);
        f.rgrTipo->setVisible(!acopla);
        // Columns 1 and 3 exclude each other: a coupled model shows the distribution type, any
        // other the constant value.
        f.grade->setColumnHidden(1, acopla);
        f.grade->setColumnHidden(3, !acopla);
    }
    // The order of the tests keeps the field from being read when the header is closed or empty.
    // The distribution code is 0 for constant and 1 for variable.
    const bool variavel =
        existe && !acopla &&
        f.cabecalho->FieldByName(nome(ColunasSubstancia1D(constituinte()).distribuicao)).AsInteger() == 1;
    f.subPaginas->setCurrentIndex(variavel ? 1 : 0);
}

// Null and 0 are accepted, and so is a dataset that lacks the column; -0.5 is refused with the
// message at the grid `g`.
void TPaginaFronteiraTransp1D::recusaNegativo(corvane::SqlDataset& ds, const char* coluna, TGridZv* g)
{
    TField* campo = ds.FindField(nome(coluna));
    if (campo && !campo->IsNull() && campo->AsFloat() < 0)
        janela.Recusa(g, traduz(kValorNegativo));
}

void TPaginaFronteiraTransp1D::inserePasso(Fronteira& f)
{
    // The new step copies its key from the section row, so that row is stored first; without a
    // section there is nothing to attach a step to.
    corvane::postPendingEdit(*f.secoes);
    if (!f.secoes->Active() || f.secoes->IsEmpty())
        return;
    // A step still in edit must reach the base before the next is numbered. With three stored and
    // a fourth pending, the count would give 4 to both.
    corvane::postPendingEdit(*f.passos);
    f.passos->Append();
    // A lateral step is stored at once, still without a value; on the other two boundaries the row
    // stays in insertion until the user's entry is posted.
    if (&f == &lateral)
        f.passos->Post();
    f.gradePassos->setFocus();
}

void TPaginaFronteiraTransp1D::removePasso(Fronteira& f)
{
    if (!f.passos->Active() || f.passos->IsEmpty())
        return;
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do valor?"))))
        return;
    // Section and step number are read from the current row to name the step to the removal
    // function, which works on the base and not on this dataset; hence the requery after it.
    const int se1id = f.passos->FieldByName(nome(col::CONDFRONTSORVELVARTEMPO::SE1ID)).AsInteger();
    const int passo = f.passos->FieldByName(nome(col::CONDFRONTSORVELVARTEMPO::CFVPASSOTEMPO)).AsInteger();
    RemovePassoFronteiraTransp1D(janela.conexao(), janela.IdModelo(), se1id, f.tipo, passo);
    f.passos->Requery();
    janela.InvalidaVerificacao();
}

void TPaginaFronteiraTransp1D::ImportaValoresFronteira(Fronteira& f)
{
    corvane::postPendingEdit(*f.secoes);
    if (!f.secoes->Active() || f.secoes->IsEmpty())
        return;
    // Taken before the file dialog, so the values go to the section that was current at the click.
    const int se1id = f.secoes->FieldByName(nome(col::CONDFRONTEIRASORVEL::SE1ID)).AsInteger();
    const QString arquivo = escolheArquivo();
    if (arquivo.isEmpty())
        return;
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        return erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível abrir o arquivo.")));
    TImportacaoFronteira1D r;
    {
        TCursorEspera espera;
        // A step still being edited is stored before the import, so that it cannot be posted later
        // over an imported value.
        corvane::postPendingEdit(*f.passos);
        // Only the series column of the constituent shown is passed, with the section and boundary
        // type that limit the import.
        r = ImportaValoresFronteiraTransp1D(janela.conexao(), linhas, janela.IdModelo(), se1id, f.tipo,
                                            nome(ColunasSubstancia1D(constituinte()).serie));
        f.passos->Requery();
    }
    if (r.linhaErro) {
        const QString texto = !r.erroBase.isEmpty() ? r.erroBase : TextoFormatoIncorreto(r.linhaErro);
        uiImportacao().addLog(texto);
        return erro(texto);
    }
    janela.InvalidaVerificacao();
    // Lines beyond the last step of an existing series are not imported.
    if (r.semPasso)
        informa(Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                "%d linhas do arquivo não têm passo correspondente e não "
                                                "foram importadas.")),
                       {r.semPasso}));
}

// Pending edits are stored before the rebuild, so that none is posted afterwards onto rows that
// have been replaced. When the rebuild returns false nothing is read again.
void TPaginaFronteiraTransp1D::RecriaFronteiraLateral(int mt1id, int mh1id)
{
    corvane::postPendingEdit(*lateral.passos);
    corvane::postPendingEdit(*lateral.secoes);
    corvane::postPendingEdit(*lateral.cabecalho);
    if (!RecriaFronteiraLateralTransp1D(janela.conexao(), mt1id, mh1id))
        return;
    for (TADOQueryZv* ds : {lateral.cabecalho, lateral.secoes})
        if (ds->Active())
            ds->Requery();
    // The lateral tab depends on whether its header row exists, which the rebuild can change.
    mostraTipo(lateral);
}
