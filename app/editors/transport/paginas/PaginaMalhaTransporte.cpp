/*
 * Shows the mesh and velocity choice of the current model record, writes the user's changes back
 * to it and runs a small oxygen-saturation calculator. The page fits its groups into places that
 * the parameter page has prepared, so that page has to be built first. Display runs from the
 * record to the controls through mostraMalha and mostraVelocidade; a click on a velocity button
 * runs the other way, through rgrTipoVelClick. A mesh change closes the child lists, moves the
 * model in the database, refreshes the record and opens the lists again. The mesh held in memory
 * is forgotten whenever it may be stale.
 */
#include "PaginaMalhaTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "GuardedAction.h"
#include "PaginaParametrosTransporte.h"
#include "PlainButtons.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TdlgMalhaTransporte.h"
#include "TdmKqz.h"
#include "TdmMQA.h"
#include "TrocaMalhaTransporte.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

// Column constants are plain Latin-1 text, while the dataset calls here take a QString.
QString s(const char* coluna)
{
    return QString::fromLatin1(coluna);
}

// A row being inserted counts even though the dataset is still empty, so a new model can be shown
// and changed before it is first stored.
bool temLinha(corvane::SqlDataset& t)
{
    return t.Active() && (!t.IsEmpty() || t.State() == dsInsert);
}

QLineEdit* leitura(QWidget* pai, const char* nome)
{
    auto* e = nomeado<TEditZv>(pai, nome);
    e->setReadOnly(true);
    return e;
}

// Full, read-only or denied, for the program's controls and for plain ones.
void nivel(QWidget* w, TAccessLevel n)
{
    // The depth edit stays null when the parameter page did not supply it, and it is passed here
    // without a test.
    if (!w)
        return;
    if (TExtensions* e = TExtensions::GetExtensions(w)) {
        e->setInterfaceLevel(n);
        return;
    }
    // A plain widget has no read-only level, so anything below full access disables it.
    w->setEnabled(n == alFull);
}

// Accepts a decimal comma or point: "16,50" becomes 16.5. Text that is not a number, such as an
// empty field, yields 0.
double numero(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return QLocale::c().toDouble(t);
}

// Sets a flag for a scope.
class TGuarda {
public:
    // The destructor sets the flag to false and does not restore an earlier value, so a guard
    // belongs where the flag is known to be clear; rgrTipoVelClick tests it first.
    explicit TGuarda(bool& f) : f_(f) { f_ = true; }
    ~TGuarda() { f_ = false; }
    // A copy would clear the flag when it died, while the first guard was still in scope.
    TGuarda(const TGuarda&) = delete;
    TGuarda& operator=(const TGuarda&) = delete;

private:
    bool& f_;
};

} // namespace

// Evaluates the logarithm of the saturation in absolute temperature, lowers it by the salinity
// term and then subtracts a linear altitude term. At 16 °C, salinity 0 and altitude 0, T is 289,
// the logarithm about 2.293 and the result about 9.90 mg/L; an altitude of 1000 m takes off
// 0.1148.
double ODSaturado(double temperatura, double salinidade, double altitude)
{
    const double T = temperatura + 273.0, S = salinidade;
    const double ln = 157570.1 / T - 139.34411 - 66423080 / (T * T) + 1.2438e10 / (T * T * T) -
                      8.621949e11 / (T * T * T * T) - S * (0.017674 - 10.754 / T + 2140.7 / (T * T));
    return std::exp(ln) - altitude * 1.148e-4;
}

TPaginaMalhaTransporte::TPaginaMalhaTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* tab = aba("tabParametros");
    // A widget holds one layout. The parameter page has normally installed it already, so it is
    // reused, and a new one is made only when none is there.
    auto* lay = qobject_cast<QVBoxLayout*>(tab->layout());
    if (!lay)
        lay = new QVBoxLayout(tab);
    // The mesh over the layer thickness beside the simulation groups; the
    // flow kind and the oxygen at the left of the parameter sheets.
    const TPaginaParametrosTransporte* parametros = paginaCriada<TPaginaParametrosTransporte>();
    // If the parameter page or its boxes are missing, both groups of places fall back to the tab's
    // own layout.
    QBoxLayout* coluna = parametros && parametros->colunaMalha ? parametros->colunaMalha : lay;
    QBoxLayout* inferior = parametros && parametros->linhaInferior ? parametros->linhaInferior : lay;

    auto* grpMalha = nomeado<TGroupBoxZv>(tab, "grpMalha");
    grpMalha->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Malha")));
    auto* fm = new QFormLayout(grpMalha);
    txtMalha = leitura(grpMalha, "txtMalha");
    btnEditaMalha = botao(grpMalha, "btnEditaMalha", QT_TRANSLATE_NOOP("Corvane", "..."),
                          QT_TRANSLATE_NOOP("Corvane", "Altera a malha do modelo"), [this] { btnEditaMalhaClick(); });
    auto* nomeMalha = new QHBoxLayout;
    nomeMalha->addWidget(txtMalha, 1);
    nomeMalha->addWidget(btnEditaMalha);
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nome")), nomeMalha);
    txtTotalNos = leitura(grpMalha, "txtTotalNos");
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Total de Nós")), txtTotalNos);
    txtTotalElementos = leitura(grpMalha, "txtTotalElementos");
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Total de Elementos")), txtTotalElementos);
    coluna->insertWidget(0, grpMalha);

    auto* grpVel = nomeado<TGroupBoxZv>(tab, "rgrTipoEscoamento");
    grpVel->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo de Escoamento")));
    auto* gv = new QVBoxLayout(grpVel);
    rgrVel2DH = nomeado<TRadioButtonZv>(grpVel, "rgrVel2DH");
    rgrVel2DH->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "2DH")));
    rgrVel3D = nomeado<TRadioButtonZv>(grpVel, "rgrVel3D");
    rgrVel3D->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "3D")));
    grpVel3D = nomeado<TGroupBoxZv>(grpVel, "grpVel3D");
    auto* g3 = new QGridLayout(grpVel3D);
    rgrNivelZ3d = nomeado<TRadioButtonZv>(grpVel3D, "rgrNivelZ3d");
    rgrNivelZ3d->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Nível Z")));
    rgrProfundidade3d = nomeado<TRadioButtonZv>(grpVel3D, "rgrProfundidade3d");
    rgrProfundidade3d->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Profundidade")));
    cmbNivelZ = nomeado<TDBEditZv>(grpVel3D, "cmbNivelZ");
    cmbNivelZ->setDataSource(janela.srcModelo());
    cmbNivelZ->setDataField(s(c::MT2NIVELVEL));
    g3->addWidget(rgrNivelZ3d, 0, 0);
    g3->addWidget(cmbNivelZ, 0, 1);
    g3->addWidget(rgrProfundidade3d, 1, 0);
    // The depth edit belongs to the parameter page, which bound it to its column but gave it no
    // place. Without that page the pointer stays null.
    if (auto* p = paginaCriada<TPaginaParametrosTransporte>(); p && p->cmbProfundidade) {
        cmbProfundidade = p->cmbProfundidade;
        g3->addWidget(cmbProfundidade, 1, 1);
    }
    gv->addWidget(rgrVel2DH);
    gv->addWidget(rgrVel3D);
    gv->addWidget(grpVel3D);
    // Two exclusive pairs: the flow kind, and the 3D reference.
    for (auto [a, b] : {std::pair{rgrVel2DH, rgrVel3D}, std::pair{rgrNivelZ3d, rgrProfundidade3d}}) {
        // The group is a child of the buttons' parent and is deleted with it. Each pair gets its
        // own group, so choosing a 3D reference does not disturb the flow kind.
        auto* par = new QButtonGroup(a->parentWidget());
        par->addButton(a);
        par->addButton(b);
    }
    // The clicked signal comes from the user and not from setChecked, so showing a record does not
    // write the choice back.
    for (QRadioButton* r : {rgrVel2DH, rgrVel3D, rgrNivelZ3d, rgrProfundidade3d})
        QObject::connect(r, &QRadioButton::clicked, r, corvane::guarded(r, [this] { rgrTipoVelClick(); }));
    inferior->insertWidget(0, grpVel, 0, Qt::AlignTop);

    auto* grpOD = nomeado<TGroupBoxZv>(tab, "grpODSat");
    grpOD->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "OD de Saturação")));
    auto* fo = new QFormLayout(grpOD);
    // Captures by reference because it runs only inside this constructor; the connection it makes
    // outlives the call and captures just the page.
    const auto entrada = [&](const char* nome, const char* rotulo, const char* valor) {
        auto* e = nomeado<TEditZv>(grpOD, nome);
        e->setText(QString::fromLatin1(valor));
        fo->addRow(traduz(rotulo), e);
        QObject::connect(e, &QLineEdit::editingFinished, e, [this] { AlteraODSat(); });
        return e;
    };
    txtTemperaturaCalc = entrada("txtTemperaturaCalc", QT_TRANSLATE_NOOP("Corvane", "Temperatura (°C)"), "16.00");
    txtSalinidadeCalc = entrada("txtSalinidadeCalc", QT_TRANSLATE_NOOP("Corvane", "Salinidade"), "0.00");
    txtAltitudeCalc = entrada("txtAltitudeCalc", QT_TRANSLATE_NOOP("Corvane", "Altitude (m)"), "0.00");
    txtODSat = leitura(grpOD, "txtODSat");
    fo->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "OD Sat. (mg/L)")), txtODSat);
    inferior->insertWidget(1, grpOD, 0, Qt::AlignTop);
    // Fills the result from the starting values. It reads the three inputs and writes txtODSat, so
    // all four have to exist by now.
    AlteraODSat();
}

void TPaginaMalhaTransporte::aplicaTipo(int tipo)
{
    (void)tipo;
    // Each showing reads the mesh again (it may have been edited meanwhile).
    malha.esquece();
    mostraMalha();
    mostraVelocidade();
}

void TPaginaMalhaTransporte::registroAtual()
{
    mostraMalha();
    mostraVelocidade();
}

// An empty field name means that any field may have changed, so both groups are refreshed. A
// change of hydrodynamic run matters to the velocity group because it decides whether 3D is
// offered.
void TPaginaMalhaTransporte::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.compare(s(c::MALID), Qt::CaseInsensitive) == 0)
        mostraMalha();
    if (campo.isEmpty() || campo.compare(s(c::MT2TIPOVELOCIDADE), Qt::CaseInsensitive) == 0 ||
        campo.compare(s(c::MDHID), Qt::CaseInsensitive) == 0)
        mostraVelocidade();
}

void TPaginaMalhaTransporte::mostraMalha()
{
    auto& t = janela.tblModelo();
    // Zero stands for no mesh: the name and counts are then emptied and the geographic setting is
    // cleared.
    const int malid = temLinha(t) ? t.FieldByName(s(c::MALID)).AsInteger() : 0;
    const TResumoMalhaTransporte r = malid > 0 ? ResumoMalha(janela.conexao(), malid) : TResumoMalhaTransporte{};
    // The program's coordinate formats and map writers follow the mesh of
    // the current model.
    setMalhaGeografica(malid > 0 && r.longLat);
    txtMalha->setText(r.nome);
    txtTotalNos->setText(malid > 0 ? QString::number(r.totalNos) : QString());
    txtTotalElementos->setText(malid > 0 ? QString::number(r.totalElementos) : QString());
    // The calculator starts from the mesh's altitude.
    if (malid > 0) {
        // Replaces whatever altitude the user had typed, with two decimals: 812.5 is shown as
        // 812.50. Setting text from code does not emit editingFinished, so the result has to be
        // recalculated by an explicit call.
        txtAltitudeCalc->setText(QString::number(r.altitude, 'f', 2));
        AlteraODSat();
    }
}

void TPaginaMalhaTransporte::mostraVelocidade()
{
    auto& t = janela.tblModelo();
    // 1 selects 2DH, 2 selects 3D at a Z level and 3 selects 3D by depth. Any other value is shown
    // as 2DH, and without a row 1 is assumed.
    const int v = temLinha(t) ? t.FieldByName(s(c::MT2TIPOVELOCIDADE)).AsInteger() : 1;
    // Signals are held so that showing the record is not announced as a change of the buttons.
    const QSignalBlocker b1(rgrVel2DH), b2(rgrVel3D), b3(rgrNivelZ3d), b4(rgrProfundidade3d);
    (v == 2 || v == 3 ? rgrVel3D : rgrVel2DH)->setChecked(true);
    (v == 3 ? rgrProfundidade3d : rgrNivelZ3d)->setChecked(true);
    // Reads the buttons' checked states, so it has to follow them.
    niveisVelocidade();
}

void TPaginaMalhaTransporte::niveisVelocidade()
{
    // At most one of the two level edits is open. With 3D by depth chosen, the depth edit is full
    // and the Z level read-only; with 2DH both are read-only.
    const bool d3 = rgrVel3D->isChecked();
    nivel(cmbProfundidade, d3 && rgrProfundidade3d->isChecked() ? alFull : alReadOnly);
    nivel(cmbNivelZ, d3 && rgrNivelZ3d->isChecked() ? alFull : alReadOnly);
    // A run that computed no vertical velocity profile ("NC") offers no 3D.
    const bool semPerfis =
        dados().Kelvra(col::MODELOHIDRODINAMICO::MDHCALCULOPERFILVELOCIDADE).toString() == QLatin1String("NC");
    nivel(rgrVel3D, semPerfis ? alReadOnly : alFull);
    nivel(grpVel3D, d3 && !semPerfis ? alFull : alReadOnly);
}

void TPaginaMalhaTransporte::rgrTipoVelClick()
{
    // The levels follow the click even when nothing can be stored, so this stands before the early
    // return.
    niveisVelocidade();
    TdmMQA& dm = dados();
    auto& t = janela.tblModelo();
    if (dm.notNow || !temLinha(t))
        return;
    // While the flag is up, a nested call of this method stops at the test above instead of
    // writing again.
    TGuarda g(dm.notNow);
    if (!corvane::isEditing(t))
        t.Edit();
    // 2DH is tested first because a 3D reference stays checked beneath it: 2DH with depth checked
    // stores 1, not 3.
    const int v = rgrVel2DH->isChecked() ? 1 : rgrProfundidade3d->isChecked() ? 3 : 2;
    t.FieldByName(s(c::MT2TIPOVELOCIDADE)).setValue(v);
    // A Z level also switches on the rgrNivelZ button, which is looked up by name across the whole
    // window; if there is none, nothing happens.
    if (v == 2 && janela.janelaWidget())
        if (auto* z = janela.janelaWidget()->findChild<QRadioButton*>(QStringLiteral("rgrNivelZ")))
            if (!z->isChecked())
                z->setChecked(true);
}

void TPaginaMalhaTransporte::AlteraODSat()
{
    txtODSat->setText(QString::number(
        ODSaturado(numero(txtTemperaturaCalc), numero(txtSalinidadeCalc), numero(txtAltitudeCalc)), 'f', 4));
}

void TPaginaMalhaTransporte::btnEditaMalhaClick()
{
    auto& t = janela.tblModelo();
    if (!temLinha(t))
        return;
    const int atual = t.FieldByName(s(c::MALID)).AsInteger();
    int nova = 0;
    // When set, this function takes the dialog's place and gets the current mesh. Either way 0
    // means that nothing was chosen.
    if (escolheMalha) {
        nova = escolheMalha(atual);
    } else {
        TdlgMalhaTransporte d(janela.janelaWidget());
        d.carrega(dmKqz ? dmKqz->EstudoID() : 0);
        // A mesh missing from the list gives index -1, which is raised to 0 so that the first
        // entry is selected.
        if (atual > 0)
            d.cmbMalha->setCurrentIndex(std::max(0, d.cmbMalha->findData(atual)));
        if (d.exec() == QDialog::Accepted)
            nova = d.malha();
    }
    if (nova > 0)
        btnAceitaMalhaClick(nova);
}

void TPaginaMalhaTransporte::btnAceitaMalhaClick(int nova)
{
    auto& t = janela.tblModelo();
    if (!temLinha(t))
        return;
    TModeloTrocaMalha m;
    m.malid = t.FieldByName(s(c::MALID)).AsInteger();
    // Choosing the same mesh ends here, before any list is closed or any edit posted.
    if (nova == m.malid)
        return;
    TCursorEspera espera;
    // A row never stored has no rows of its own yet.
    m.mt2id = t.State() == dsInsert ? 0 : t.FieldByName(s(c::MT2ID)).AsInteger();
    m.tipo = t.FieldByName(s(c::MT2TIPOMODELO)).AsInteger();
    m.diretorio =
        dados().DiretorioAntes.isEmpty() ? t.FieldByName(s(c::MT2DIRETORIO)).AsString() : dados().DiretorioAntes;
    TdmMQA& dm = dados();
    // Taken before the lists are closed, so that both ways out reopen them for the same kind.
    const int tipo = dm.tipoModelo;
    // A stored model's row changes with its rows: the record's own pending
    // edit is stored first.
    if (m.mt2id > 0)
        corvane::postPendingEdit(t);
    // The child lists are closed over the change (their pending edits
    // posted first) and read again afterwards, whatever happens.
    dm.FechaArquivos();
    TTrocaMalhaTransporte r;
    try {
        // Questions that arise during the change are put to the user through the window.
        r = AlteraMalhaTransporte(janela.conexao(), m, nova, [this](const QString& q) { return janela.Pergunta(q); });
    } catch (...) {
        // Reopens the lists before passing the error on; otherwise the window would be left with
        // its child lists closed.
        dm.AbreArquivos(tipo);
        throw;
    }
    if (r.aplicada) {
        if (m.mt2id > 0) {
            // The stored row already holds the new mesh: the record reads it.
            t.Requery();
            // The query has been run again, so the model's row is found anew by its id.
            t.Locate(s(c::MT2ID), {m.mt2id});
        } else {
            // A new model has no stored row to reread, so the mesh is set in the pending record.
            // The hydrodynamic run is emptied because the run list depends on the mesh.
            t.FieldByName(s(c::MALID)).setValue(nova);
            t.FieldByName(s(c::MDHID)).setValue(QVariant());
        }
        // The mesh in memory is still the old one and has to be dropped before anything uses it
        // again.
        malha.esquece();
    }
    // Also runs when the change was not applied, since the lists were closed in either case.
    dm.AbreArquivos(tipo);
    mostraMalha();
}
