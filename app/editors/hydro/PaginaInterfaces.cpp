/*
 * Builds two tabs of the model window and keeps them in step with the model's record: the
 * interface groups, with a mode, a count and a weight, and the wetting and drying methods with an
 * estimator of parameter limits. Changes to the record arrive through registroAtual and
 * campoAlterado, which refresh the mode buttons, the method page and the estimate. In the other
 * direction modoClick writes the chosen mode, with NotNow set so that it cannot enter itself
 * again. The estimate uses mesh values that are kept until the mesh id changes.
 */
#include "PaginaInterfaces.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "GuardedAction.h"
#include "PapelControle.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Adds a read-only result row to a form. The box is created under the layout's parent widget, so
// the layout must already be installed on a widget when this is called.
TEditZv* saida(QFormLayout* f, const char* nome, const char* rotulo)
{
    auto* e = nomeado<TEditZv>(f->parentWidget(), nome);
    e->setReadOnly(true);
    e->S()->setParentLevel(false);
    f->addRow(traduz(rotulo), e);
    return e;
}

// An absent value gives an empty text, which keeps it apart from a true zero: 1.25 gives "1.2500"
// and 0 gives "0.0000".
QString quatroCasas(const std::optional<double>& v)
{
    return v ? FormatFloat(QStringLiteral("0.0000"), *v) : QString();
}

} // namespace

TPaginaInterfaces::TPaginaInterfaces(TJanelaModelo& j) : TPaginaModelo(j)
{
    buildInterfaces(aba("tabFiltragem"));
    buildAlagaSeca(aba("tabAlagaSeca"));
}

void TPaginaInterfaces::buildInterfaces(QWidget* tab)
{
    // The layout installs itself on the tab, and buildInterface later finds it through
    // tab->layout(). It therefore has to exist before the first group is built.
    new QVBoxLayout(tab);
    buildInterface(tab, nodalElevacao, "grpNodalElevacao",
                   QT_TRANSLATE_NOOP("Corvane", "Interface de Vazão Nodal e Elevação"), "txtFiltroNodalElevacao2",
                   "txtFiltroNodalElevacao1", "txtPesoPondVazaoElevacao", "rgrnvezesNodalElevacao",
                   "rgr1vezNodalElevacao", "rgrNenhumaVezNodalElevacao");
    buildInterface(tab, elevacao, "grpElevacao", QT_TRANSLATE_NOOP("Corvane", "Interface de Elevação"),
                   "txtFiltroElevacao2", "txtFiltroElevacao1", "txtPesoPondElevacao", "rgrnvezesElevacao",
                   "rgr1vezElevacao", "rgrNenhumaVezElevacao");
    buildInterface(tab, velocidade, "grpVelocidade", QT_TRANSLATE_NOOP("Corvane", "Interface de Velocidade"),
                   "txtFiltroVelocidade2", "txtFiltroVelocidade1", "txtPesoPondVelocidade", "rgrnvezesVelocidade",
                   "rgr1vezVelocidade", "rgrNenhumavezVelocidade");
    // An Interface carries the column names of its mode and count but not of its weight, so the
    // weights are bound here, after buildInterface has created the edits.
    nodalElevacao.peso->setDataField(col::MODELOHIDRODINAMICO::MDHPESOPONDVAZAOELEV);
    elevacao.peso->setDataField(col::MODELOHIDRODINAMICO::MDHPESOPONDELEV);
    velocidade.peso->setDataField(col::MODELOHIDRODINAMICO::MDHPESOPONDVEL);
}

// Creates one group and fills the widget pointers of the Interface given. Mode and count columns
// must already be set in it, since the spin boxes are bound to the count here and the handlers use
// both later.
void TPaginaInterfaces::buildInterface(QWidget* tab, Interface& i, const char* grupo, const char* titulo,
                                       const char* nome2, const char* nome1, const char* nomePeso, const char* botaoN,
                                       const char* botaoU, const char* botaoO)
{
    TDataSource* src = janela.srcModelo();
    i.grupo = nomeado<TGroupBoxZv>(tab, grupo);
    i.grupo->setTitle(traduz(titulo));
    auto* g = new QGridLayout(i.grupo);
    i.nVezes = nomeado<QRadioButton>(i.grupo, botaoN);
    i.nVezes->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "                   vezes a cada passo de tempo")));
    i.umaVez = nomeado<QRadioButton>(i.grupo, botaoU);
    i.umaVez->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "uma vez a cada                       passo(s) de tempo")));
    i.nenhuma = nomeado<QRadioButton>(i.grupo, botaoO);
    i.nenhuma->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Nenhuma vez")));
    // Both spin boxes edit the same count, and the mode gives it its meaning. A count of 3 reads
    // as three times per time step in mode "N" and as once in three steps in mode "U"; mostraModo
    // leaves just the matching box open.
    for (auto** spin : {&i.txt2, &i.txt1}) {
        *spin = nomeado<TDbSpinEditzv>(i.grupo, spin == &i.txt2 ? nome2 : nome1);
        (*spin)->setRange(1, 9);
        (*spin)->setDataSource(src);
        (*spin)->setDataField(QString::fromLatin1(i.contagem));
    }
    i.peso = nomeado<TDBEditZv>(i.grupo, nomePeso);
    i.peso->setDataSource(src);
    i.peso->setMaxLength(10);
    g->addWidget(i.txt2, 0, 0);
    g->addWidget(i.nVezes, 0, 1);
    g->addWidget(i.umaVez, 1, 1);
    g->addWidget(i.txt1, 1, 2);
    g->addWidget(i.nenhuma, 2, 1);
    auto* f = new QFormLayout;
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Peso de Ponderação:")), i.peso);
    g->addLayout(f, 3, 0, 1, 3);
    tab->layout()->addWidget(i.grupo);
    // The lambda holds a reference to i, which works because the groups are members of the page
    // and not locals. With clicked, the setChecked of mostraModo does not come back here as a
    // choice of the user.
    for (QRadioButton* b : {i.nVezes, i.umaVez, i.nenhuma})
        QObject::connect(b, &QRadioButton::clicked, i.grupo, corvane::guarded(b, [this, &i] { modoClick(i); }));
}

// Builds the method choice and a stack with one page per method. Pages are chosen by widget
// pointer in rgrTipoAlagaSecaChange, so their order in the stack is free and need not follow the
// order of the buttons.
void TPaginaInterfaces::buildAlagaSeca(QWidget* tab)
{
    TDataSource* src = janela.srcModelo();
    auto* lay = new QVBoxLayout(tab);
    rgrTipoAlagaSeca = nomeado<TDBRadioGroupZv>(tab, "rgrTipoAlagaSeca");
    rgrTipoAlagaSeca->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Método")));
    rgrTipoAlagaSeca->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Meio Poroso-Rugoso")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Meio Poroso")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Filme Superficial"))});
    // The codes follow the order of the items above and not their own: the first button, Meio
    // Poroso-Rugoso, stores "3". Reordering the items calls for the same change here.
    rgrTipoAlagaSeca->Values() = {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")};
    rgrTipoAlagaSeca->setDataSource(src);
    rgrTipoAlagaSeca->setDataField(col::MODELOHIDRODINAMICO::MDHTIPOALAGASECA);
    lay->addWidget(rgrTipoAlagaSeca);
    bokAlagaSeca = nomeado<QStackedWidget>(tab, "bokAlagaSeca");
    lay->addWidget(bokAlagaSeca, 1);

    tabMeioPoroso = nomeado<QWidget>(bokAlagaSeca, "tabMeioPoroso");
    auto* lm = new QHBoxLayout(tabMeioPoroso);
    auto* poroso = nomeado<TGroupBoxZv>(tabMeioPoroso, "grpMeioPoroso");
    poroso->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Meio Poroso (Se estiver amarelo, ajuste parâmetros)  ")));
    auto* fp = new QFormLayout(poroso);
    txtPermeabilidadeMeioPoroso =
        campo(fp, src, "txtPermeabilidadeMeioPoroso", col::MODELOHIDRODINAMICO::MDHPERMEABILIDMEIOPOROSO,
              QT_TRANSLATE_NOOP("Corvane", "Permeabilidade"));
    txtEspessuraCamadaTransicao =
        campo(fp, src, "txtEspessuraCamadaTransicao", col::MODELOHIDRODINAMICO::MDHESPESSURAZONATRANSICAO,
              QT_TRANSLATE_NOOP("Corvane", "De Transição (ET)"));
    txtEspessuraMeioPoroso = campo(fp, src, "txtEspessuraMeioPoroso", col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSO,
                                   QT_TRANSLATE_NOOP("Corvane", "Meio Poroso (EMP)"));
    txtAssimetria = campo(fp, src, "txtAssimetria", col::MODELOHIDRODINAMICO::MDHASSIMETRIATRANSICAO,
                          QT_TRANSLATE_NOOP("Corvane", "Assimetria"));
    txtCalibraCeleridade = campo(fp, src, "txtCalibraCeleridade", col::MODELOHIDRODINAMICO::MDHCALIBRADORCELERIADE,
                                 QT_TRANSLATE_NOOP("Corvane", "Calibra Celeridade"));
    lm->addWidget(poroso);
    auto* estimador = nomeado<TGroupBoxZv>(tabMeioPoroso, "GroupBoxZv5");
    estimador->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estimador de Parâmetros")));
    auto* fe = new QFormLayout(estimador);
    txtZminimo = saida(fe, "txtZminimo", QT_TRANSLATE_NOOP("Corvane", "Z=-h (mínimo)"));
    txtNivelAgua = nomeado<TEditZv>(estimador, "txtNivelAgua");
    txtNivelAgua->S()->setParentLevel(false); // an estimate, not an input of the model
    fe->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "NA mín. esperado")), txtNivelAgua);
    // textEdited is emitted for typing and not for setText, so the level that the calculation
    // itself fills in does not start another calculation.
    QObject::connect(txtNivelAgua, &QLineEdit::textEdited, estimador, [this] { CalculaExemploAlagaSeca(); });
    txtHTotal = saida(fe, "txtHTotal", QT_TRANSLATE_NOOP("Corvane", "H com meio poroso"));
    auto* limites = nomeado<TGroupBoxZv>(estimador, "grpLimiteParametros");
    limites->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Limites dos Parâmetros ")));
    auto* fl = new QFormLayout(limites);
    txtEMPMaxima = saida(fl, "txtEMPMaxima", QT_TRANSLATE_NOOP("Corvane", "EMP Máxima"));
    txtPermeabilidadeMaxima =
        saida(fl, "txtPermeabilidadeMaxima", QT_TRANSLATE_NOOP("Corvane", "Permeabilidade Máxima"));
    txtETMaxima = saida(fl, "txtETMaxima", QT_TRANSLATE_NOOP("Corvane", "ET Máxima"));
    txtETMinima = saida(fl, "txtETMinima", QT_TRANSLATE_NOOP("Corvane", "ET Mínima"));
    fe->addRow(limites);
    lm->addWidget(estimador);
    bokAlagaSeca->addWidget(tabMeioPoroso);

    tabFilmeSuperficial = nomeado<QWidget>(bokAlagaSeca, "tabFilmeSuperficial");
    bokAlagaSeca->addWidget(tabFilmeSuperficial);

    tabMeioPorosoRugoso = nomeado<QWidget>(bokAlagaSeca, "tabMeioPorosoRugoso");
    auto* fr = new QFormLayout(tabMeioPorosoRugoso);
    rgrTipoVelMeioRugoso = nomeado<TDBRadioGroupZv>(tabMeioPorosoRugoso, "rgrTipoVelMeioRugoso");
    rgrTipoVelMeioRugoso->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidades no meio poroso rugoso")));
    rgrTipoVelMeioRugoso->setItems({traduz(QT_TRANSLATE_NOOP("Corvane", "Admite velocidades residuais")),
                                    traduz(QT_TRANSLATE_NOOP("Corvane", "Velocidades nulas"))});
    rgrTipoVelMeioRugoso->setDataSource(src);
    rgrTipoVelMeioRugoso->setDataField(col::MODELOHIDRODINAMICO::MDHVELNULAMEIOPOROSORUG);
    fr->addRow(rgrTipoVelMeioRugoso);
    txtEspessuraMeioPorosoRugoso =
        campo(fr, src, "txtEspessuraMeioPorosoRugoso", col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSORUGOSO,
              QT_TRANSLATE_NOOP("Corvane", "Espessura Meio Poroso Rugoso (m)"));
    txtFatorDeRugosidade = campo(fr, src, "txtFatorDeRugosidade", col::MODELOHIDRODINAMICO::MDHFATORRUGOSIDADE,
                                 QT_TRANSLATE_NOOP("Corvane", "Fator de Rugosidade"));
    // Bound to the same column as txtCalibraCeleridade on the porous medium page, so a value given
    // on one page is also that of the other.
    txtCalibraCeleridadeMPR =
        campo(fr, src, "txtCalibraCeleridadeMPR", col::MODELOHIDRODINAMICO::MDHCALIBRADORCELERIADE,
              QT_TRANSLATE_NOOP("Corvane", "Calibra Celeridade"));
    bokAlagaSeca->addWidget(tabMeioPorosoRugoso);
}

// Turns a click on a mode button into the stored code: "U" for once in several steps, "O" for none
// and "N" for several times per step.
void TPaginaInterfaces::modoClick(Interface& i)
{
    auto& t = janela.tblModelo();
    // When the record cannot take the change, the buttons are set back to the stored mode, which
    // undoes the click on screen. A null count is treated the same way, as there is no number for
    // the mode to apply to.
    if (NotNow || !janela.Editavel() || !t.Active() || t.FieldByName(QString::fromLatin1(i.contagem)).IsNull())
        return mostraModo(i);
    // While the flag is set, a click handler started by the changes below just redraws and does
    // not write a second time.
    NotNow = true;
    try {
        if (!corvane::isEditing(t))
            t.Edit();
        TField& modo = t.FieldByName(QString::fromLatin1(i.modo));
        if (i.umaVez->isChecked()) {
            modo.setValue(QStringLiteral("U"));
            TField& n = t.FieldByName(QString::fromLatin1(i.contagem));
            // Once in 1 step would be the same as once per step, which mode "N" with a count of 1
            // already expresses. So a count of 1 is raised to 2, while 3 stays 3.
            if (n.AsInteger() < 2)
                n.setValue(2);
        } else {
            modo.setValue(i.nenhuma->isChecked() ? QStringLiteral("O") : QStringLiteral("N"));
        }
    } catch (...) {
        // The flag must come down before the exception goes on; left set, it would make later
        // clicks redraw the old mode without storing anything.
        NotNow = false;
        throw;
    }
    NotNow = false;
    // Run after the write, so that the button and the two spin boxes follow what the record now
    // holds.
    mostraModo(i);
}

// Brings the stored mode to the buttons and opens the spin box that belongs to it. It only reads
// the record, so it can be called at any time once the widgets exist.
void TPaginaInterfaces::mostraModo(Interface& i)
{
    auto& t = janela.tblModelo();
    const QString modo = t.Active() && !t.IsEmpty() ? t.FieldByName(QString::fromLatin1(i.modo)).AsString() : QString();
    // The former value is restored at the end instead of false, so a call made while modoClick is
    // still writing does not lift its guard too early.
    const bool guarda = NotNow;
    NotNow = true;
    // A code other than "U" or "O", including an empty one or no record, falls to the several
    // times per step button.
    QRadioButton* b = modo == QLatin1String("U") ? i.umaVez : modo == QLatin1String("O") ? i.nenhuma : i.nVezes;
    b->setChecked(true);
    // In mode "O" neither comparison holds, so both spin boxes become read-only.
    i.txt2->S()->setInterfaceLevel(b == i.nVezes ? alFull : alReadOnly);
    i.txt1->S()->setInterfaceLevel(b == i.umaVez ? alFull : alReadOnly);
    NotNow = guarda;
}

// Refreshes both tabs from the current record: the three modes, the page of the method and the
// estimate.
void TPaginaInterfaces::registroAtual()
{
    for (Interface* i : {&nodalElevacao, &elevacao, &velocidade})
        mostraModo(*i);
    rgrTipoAlagaSecaChange();
    CalculaExemploAlagaSeca();
}

void TPaginaInterfaces::bloqueio(bool editavel)
{
    // The mode buttons are plain buttons: the lock reaches them here.
    for (Interface* i : {&nodalElevacao, &elevacao, &velocidade})
        for (QRadioButton* b : {i->nVezes, i->umaVez, i->nenhuma})
            b->setEnabled(editavel);
}

// Refreshes what depends on the named column. An empty name stands for the whole record and does
// the same work as registroAtual.
void TPaginaInterfaces::campoAlterado(const QString& campo)
{
    for (Interface* i : {&nodalElevacao, &elevacao, &velocidade})
        if (campo.isEmpty() || campo == QLatin1String(i->modo))
            mostraModo(*i);
    if (campo.isEmpty() || campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHTIPOALAGASECA))
        rgrTipoAlagaSecaChange();
    // These are the inputs of the estimate that live in the record. The mesh id is among them
    // because the lowest Z and its roughness are read from the mesh.
    if (campo.isEmpty() || campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHPERMEABILIDMEIOPOROSO) ||
        campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSO) ||
        campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHESPESSURAZONATRANSICAO) ||
        campo == QLatin1String(col::MODELOHIDRODINAMICO::MALID))
        CalculaExemploAlagaSeca();
}

void TPaginaInterfaces::rgrTipoAlagaSecaChange()
{
    auto& t = janela.tblModelo();
    const QString tipo =
        t.Active() && !t.IsEmpty() ? t.FieldByName(col::MODELOHIDRODINAMICO::MDHTIPOALAGASECA).AsString() : QString();
    // The rough porous page serves as the fallback, so it appears for "3", for an empty or unknown
    // code and when there is no record.
    bokAlagaSeca->setCurrentWidget(tipo == QLatin1String("1")   ? tabMeioPoroso
                                   : tipo == QLatin1String("2") ? tabFilmeSuperficial
                                                                : tabMeioPorosoRugoso);
}

// Reads the smallest Z of the mesh and the roughness there, keeping them in Zf_, R_ and temMalha_.
// CalculaExemploAlagaSeca calls it on each run, also while the user types, so the query is
// repeated only when the mesh id changes.
void TPaginaInterfaces::leNoMaisRaso()
{
    const int malid = janela.IdMalha();
    if (malid == malidLido_)
        return;
    // Noted before the query runs, so a mesh without nodes is not queried again on each keystroke.
    // temMalha_ stays false until a value has actually been found.
    malidLido_ = malid;
    temMalha_ = false;
    if (malid < 1)
        return;
    // Several nodes may share the smallest Z; the largest roughness among them is taken. For Z of
    // 1.5, 1.5 and 4 with roughness 0.02, 0.03 and 0.05, the result is 1.5 and 0.03, and Zf_
    // becomes -1.5.
    TADOQueryZv q(&janela.conexao(),
                  QStringLiteral("SELECT MIN(NOCOORDENADAZ), (SELECT MAX(NORUGOSIDADE) FROM [NO] N2 WHERE N2.MALID = "
                                 ":MALID AND N2.NOCOORDENADAZ = (SELECT MIN(NOCOORDENADAZ) FROM [NO] N3 WHERE "
                                 "N3.MALID = :MALID)) FROM [NO] WHERE MALID = :MALID"));
    q.SetParam(QStringLiteral("MALID"), malid);
    q.Open();
    // MIN over no rows still returns one row holding null, so the null test is what detects a mesh
    // without nodes.
    if (q.Eof() || q.Fields(0).IsNull())
        return;
    temMalha_ = true;
    Zf_ = -q.Fields(0).AsFloat();
    R_ = q.Fields(1).AsFloat();
}

// Recalculates the limits from the record's three parameters, the mesh values and the water level
// typed by the user, then colours the parameter fields. Nothing is written to the record.
void TPaginaInterfaces::CalculaExemploAlagaSeca()
{
    auto& t = janela.tblModelo();
    const QPalette normal = QPalette();
    QPalette cor = normal;
    leNoMaisRaso();
    if (!t.Active() || t.IsEmpty()) {
        for (TEditZv* e : {txtHTotal, txtNivelAgua, txtEMPMaxima, txtPermeabilidadeMaxima, txtETMaxima, txtETMinima})
            e->clear();
    } else {
        txtZminimo->setText(temMalha_ ? FloatToStr(Zf_) : QString());
        // The level is proposed only while the box is empty, so a value typed by the user survives
        // later calculations.
        if (temMalha_ && txtNivelAgua->text().isEmpty())
            txtNivelAgua->setText(FloatToStr(Zf_));
        AlagaSecaEntrada e;
        e.K = t.FieldByName(col::MODELOHIDRODINAMICO::MDHPERMEABILIDMEIOPOROSO).AsFloat();
        e.EMP = t.FieldByName(col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSO).AsFloat();
        e.ET = t.FieldByName(col::MODELOHIDRODINAMICO::MDHESPESSURAZONATRANSICAO).AsFloat();
        e.Zf = Zf_;
        e.R = R_;
        // The text may be half typed, for instance a lone minus sign. The Try form reports that by
        // its result, ignored here, and does not raise an exception.
        TryStrToFloat(txtNivelAgua->text(), e.NA);
        // The leading colons call the free function; without them the name would mean this method.
        // The previous estimate is passed in along with the new inputs and then replaced by the
        // result.
        estimativa_ = ::CalculaExemploAlagaSeca(e, estimativa_);
        txtHTotal->setText(quatroCasas(estimativa_.HTotal));
        txtPermeabilidadeMaxima->setText(quatroCasas(estimativa_.PermeabilidadeMaxima));
        txtEMPMaxima->setText(quatroCasas(estimativa_.EMPMaxima));
        txtETMinima->setText(quatroCasas(estimativa_.ETMinima));
        txtETMaxima->setText(quatroCasas(estimativa_.ETMaxima));
        if (estimativa_.amarelo)
            cor.setColor(QPalette::Base, Qt::yellow);
    }
    // A value out of the estimator's limits shows yellow where it can be
    // adjusted; otherwise a field looks as it takes typing.
    for (TDBEditZv* e : {txtEspessuraCamadaTransicao, txtEspessuraMeioPoroso, txtPermeabilidadeMeioPoroso}) {
        // One warning colours the three parameters together, since the estimate reports a single
        // flag and not which value is out. A read-only field gives up the yellow and takes the
        // look set by MostraSoLeitura.
        e->setPalette(cor);
        if (cor == normal || e->isReadOnly())
            corvane::MostraSoLeitura(e);
    }
}

// Returns the page as its base type, so the caller owns it without needing the concrete class.
std::unique_ptr<TPaginaModelo> CriaPaginaInterfaces(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaInterfaces>(janela);
}
