/*
 * Lays out the parameter page and keeps the hydrodynamic run shown there in step with the model's
 * row. The constructor also makes two boxes and a depth edit that the mesh page fills or places,
 * so it has to run before that page's constructor. When the record changes, the run list is read
 * first and the run's values are taken from it; events of the list itself and changes of the run
 * field refresh the same values. Before a save the chosen run is checked against a freshly opened
 * list.
 */
#include "PaginaParametrosTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DBLookupCombo.h"
#include "DataSource.h"
#include "Extensions.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "TdmMQA.h"
#include "TiposModeloTransporte.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace c = col::MODELOTRANSPORTE2DH;
namespace h = col::MODELOHIDRODINAMICO;

namespace {

TGroupBoxZv* grupo(QWidget* pai, const char* nome, const char* titulo)
{
    auto* g = nomeado<TGroupBoxZv>(pai, nome);
    g->setTitle(traduz(titulo));
    return g;
}

// True for an active dataset with a row, or with one being inserted while the set is still empty.
bool temLinha(corvane::SqlDataset& t)
{
    return t.Active() && (!t.IsEmpty() || t.State() == dsInsert);
}

// MontaCampos hands back the form and not its controls, so a control is found by name below the
// form's parent widget. The result is null when the name is not there.
QWidget* achado(QFormLayout* f, const char* nome)
{
    return f->parentWidget()->findChild<QWidget*>(QString::fromLatin1(nome));
}

} // namespace

TPaginaParametrosTransporte::TPaginaParametrosTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* tab = aba("tabParametros");
    // Installed without looking for an existing layout, so nothing may have given the tab one
    // earlier; the mesh page later picks this one up.
    auto* lay = new QVBoxLayout(tab);
    TDataSource* src = janela.srcModelo();
    auto* linha = new QHBoxLayout;

    auto* grpSimulacao = grupo(tab, "grpSimulacao", QT_TRANSLATE_NOOP("Corvane", "Simulação"));
    MontaCampos(
        grpSimulacao, src,
        {{"txtInstanteInicial", c::MT2TEMPOINICIALSIMULACAOTRANSP,
          QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)")},
         {"txtInstanteFinal", c::MT2TEMPOFINALSIMULACAOTRANSP, QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)")},
         {"txtPassoTempo", c::MT2INTTEMPOSIMULACAOTRANSP, QT_TRANSLATE_NOOP("Corvane", "Passo de Tempo (s)")}});
    auto* fo =
        MontaCampos(grpSimulacao, src,
                    {{"txtsubDiretorio", c::MT2DIRETORIO, QT_TRANSLATE_NOOP("Corvane", "Subdiretório de Resultados")},
                     {"txtNumPeclet", c::MT2NUMPECLETMAX, QT_TRANSLATE_NOOP("Corvane", "Num. Peclet Máximo")},
                     {"chkUsaEspessura", c::MT2USAESPESSURA, QT_TRANSLATE_NOOP("Corvane", "Usa Espessura da Camada")}});
    txtsubDiretorio = achado(fo, "txtsubDiretorio");
    linha->addWidget(grpSimulacao, 1);

    auto* grpModelo = grupo(tab, "grpModeloHidrodinamico", QT_TRANSLATE_NOOP("Corvane", "Modelo Hidrodinâmico"));
    auto* gm = new QGridLayout(grpModelo);
    TdmMQA& dm = dados();
    cmbMDHID = nomeado<TDBLookupComboBoxZv>(grpModelo, "cmbMDHID");
    // The combo lists the runs in sqlKelvra, the same dataset whose events are followed below, and
    // stores the chosen key in the model's MDHID.
    cmbMDHID->setListSource(new TDataSource(cmbMDHID, &dm.sqlKelvra));
    cmbMDHID->setKeyField(QString::fromLatin1(h::MDHID));
    cmbMDHID->setListField(QString::fromLatin1(h::MDHTITULORODADAMH));
    cmbMDHID->setDataSource(src);
    cmbMDHID->setDataField(QString::fromLatin1(c::MDHID));
    auto* fm = new QFormLayout;
    fm->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Modelo")), cmbMDHID);
    gm->addLayout(fm, 0, 0, 1, 2);
    auto* sim =
        grupo(grpModelo, "grpSimulacaoKelvra", QT_TRANSLATE_NOOP("Corvane", "Simulação do Modelo Hidrodinâmico"));
    auto* fs = new QFormLayout(sim);
    rodadaHidro = camposRodadaHidro(fs, fs);
    gm->addWidget(sim, 1, 0, 2, 1);
    // A plain holder, so that the check box gets a form of its own and can stand above the cycle
    // group in the grid.
    auto* ciclo = new QWidget(grpModelo);
    auto* fc0 =
        MontaCampos(ciclo, src, {{"chkCicloVelocidade", c::MT2CICLOVELOCIDADE, QT_TRANSLATE_NOOP("Corvane", "Ciclo")}});
    chkCicloVelocidade = achado(fc0, "chkCicloVelocidade");
    gm->addWidget(ciclo, 1, 1);
    grpCicloVelocidade = grupo(grpModelo, "grpCicloVelocidade", QT_TRANSLATE_NOOP("Corvane", "Ciclo de Velocidade"));
    MontaCampos(grpCicloVelocidade, src,
                {{"txtInicioCiclo", c::MT2TEMPOINICIALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Início (s)")},
                 {"txtFimCiclo", c::MT2TEMPOFINALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Fim (s)")}});
    gm->addWidget(grpCicloVelocidade, 2, 1);
    // A click changes the access to the cycle's start and end at once. The cast also covers a null
    // or non-button control, which is simply left unconnected.
    if (auto* k = qobject_cast<QAbstractButton*>(chkCicloVelocidade))
        QObject::connect(k, &QAbstractButton::clicked, k, [this] { chkCicloVelocidadeClick(); });
    linha->addWidget(grpModelo, 1);
    // Beside the two groups, the mesh and the layer thickness; below them,
    // the flow kind, the saturation oxygen and the parameter sheets side by
    // side (the later pages place their groups), so that the page fits a
    // small screen.
    colunaMalha = new QVBoxLayout;
    // Left empty here; the mesh page puts its group at the top of this column.
    linha->addLayout(colunaMalha, 1);
    lay->addLayout(linha);
    linhaInferior = new QHBoxLayout;
    lay->addLayout(linhaInferior, 1);

    // The depth of a 3D velocity: the velocity group places it.
    auto* profundidade = nomeado<TDBEditZv>(tab, "cmbProfundidade");
    // Bound to its column here but put in no layout. The mesh page moves it into the velocity
    // group and opens it when 3D by depth is chosen.
    profundidade->setDataSource(src);
    profundidade->setDataField(QString::fromLatin1(c::MT2PROFVEL));
    cmbProfundidade = profundidade;

    // The chosen run's values follow the run list as it is read.
    dm.sqlKelvra.AddDataLink([this](corvane::DataEvent e, int) {
        // Field edits and state changes leave the shown values alone; any other event, such as a
        // move to another row or a reopened list, reads them again.
        if (e != corvane::DataEvent::FieldChanged && e != corvane::DataEvent::StateChanged)
            mostraHidro();
    });
    // The mesh page inserts its two groups at positions 0 and 1 of this row, which pushes the
    // sheets to the right; the stretch gives the sheets the spare width.
    linhaInferior->addWidget(abasDe("tabParametros"), 1);
}

void TPaginaParametrosTransporte::aplicaTipo(int tipo)
{
    // Kinds 0, 4 and 20 have no kinetics sheet. For them just the hydrodynamic sheet remains and
    // the tab row is hidden.
    QTabWidget* sub = abasDe("tabParametros");
    // The salinity model has no kinetics.
    const bool cinetica = !TipoEm(tipo, {0, 4, 20});
    sub->setTabVisible(sub->indexOf(aba("tabParamReacaoCinetica")), cinetica);
    // The hydrodynamic sheet alone needs no tab row.
    if (sub->tabBar()->isHidden() == cinetica)
        sub->tabBar()->setVisible(cinetica);
    // Brings the hydrodynamic sheet forward on each change of kind, so the kinetics sheet is not
    // left current when it has been hidden.
    sub->setCurrentWidget(aba("tabParamHidro"));
}

void TPaginaParametrosTransporte::registroAtual()
{
    // The run list of the row's mesh, read before the row shows its run.
    dados().AbreKelvra();
    // Takes its values from the list opened just before; in the opposite order it could show a run
    // from the previous record's list.
    mostraHidro();
    // Called here as a refresh: it reads the row and sets the access, and writes nothing.
    chkCicloVelocidadeClick();
}

// An empty field name stands for a change of any field, so both parts are refreshed.
void TPaginaParametrosTransporte::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MDHID), Qt::CaseInsensitive) == 0)
        mostraHidro();
    if (campo.isEmpty() || campo.compare(QLatin1String(c::MT2CICLOVELOCIDADE), Qt::CaseInsensitive) == 0)
        chkCicloVelocidadeClick();
}

void TPaginaParametrosTransporte::mostraHidro()
{
    const TdmMQA& dm = dados();
    // A null value gives empty text rather than 0. Numbers keep up to 15 significant digits with a
    // decimal point, so 86400 reads "86400" and 0.1 reads "0.1".
    const auto texto = [&dm](const char* coluna) {
        const QVariant v = dm.Kelvra(coluna);
        return v.isNull() ? QString() : QLocale::c().toString(v.toDouble(), 'g', 15);
    };
    // A null date is passed on as an invalid QDateTime and not converted.
    const QVariant data = dm.Kelvra(h::MDHDATAINICIALMODELO);
    mostraRodadaHidro(rodadaHidro, texto(h::MDHTEMPOINICIALSIMULACAO), texto(h::MDHTEMPOFINALSIMULACAO),
                      texto(h::MDHINTTEMPORESULTESP), data.isNull() ? QDateTime() : data.toDateTime());
}

void TPaginaParametrosTransporte::chkCicloVelocidadeClick()
{
    auto& t = janela.tblModelo();
    // The text is trimmed, so a padded "T " still counts as on. Without a row the cycle counts as
    // off and the group becomes read-only.
    const bool ciclo =
        temLinha(t) && t.FieldByName(QString::fromLatin1(c::MT2CICLOVELOCIDADE)).AsString().trimmed() == "T";
    if (TExtensions* e = TExtensions::GetExtensions(grpCicloVelocidade))
        e->setInterfaceLevel(ciclo ? alFull : alReadOnly);
}

void TPaginaParametrosTransporte::antesDeGravar()
{
    auto& t = janela.tblModelo();
    if (!temLinha(t))
        return;
    // Opens the list again for the row as it stands now, since its mesh may have changed after the
    // run was chosen.
    dados().AbreKelvra();
    // Empty text means that the run is accepted; otherwise it is the reason, which goes to the
    // window together with the run combo it concerns.
    const QString recusa = dados().RecusaKelvra(t.FieldByName(QString::fromLatin1(c::MDHID)).Value());
    if (!recusa.isEmpty())
        janela.Recusa(cmbMDHID, recusa);
}
