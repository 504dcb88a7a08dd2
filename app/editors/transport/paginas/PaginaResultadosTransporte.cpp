/*
 * Builds the results sheet of a transport model: the list of stored times with its unit choice,
 * the 2DH result groups and the 3D tab. When a record becomes current, the stored times are read
 * from the results folder, put in the 2D list and handed to the 3D part, and then the node and
 * station lists are started. During a run, PreparaTempos() and AdicionaTempo() fill the same time
 * sources. The helper objects acoes and resultados3D do the work of the result groups, while this
 * page decides which tab shows and whether results are enabled.
 */
#include "AcoesResultadosTransporte.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "GuardedAction.h"
#include "JanelaTransporte.h"
#include "MalhaModeloTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "PapelControle.h"
#include "ResultDataSource.h"
#include "Resultados3DTransporte.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TemposResultado.h"
#include "TemposResultadoTransporte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace c = col::MODELOTRANSPORTE2DH;

TPaginaResultadosTransporte::TPaginaResultadosTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* p = aba("tabResultados");
    MontaCampos(p, janela.srcModelo(),
                {{"txtPassoTempoResultado", c::MT2INTTEMPORESULTESP,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo dos resultados espaciais (s)")},
                 {"txtTempoResultadoTemporal", c::MT2INTTEMPORESULTTEMP,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo dos resultados temporais (s)")}});
    auto* layFolha = qobject_cast<QVBoxLayout*>(p->layout());
    // The 2DH sheet and the 3D one of a water-quality model coupled to a 3D
    // hydrodynamic run.
    pgcResultados = abasDe("tabResultados");
    QWidget* tab2d = aba("tab2d");
    // The time list down the sheet's left column under its unit choice, the
    // result groups to its right.
    auto* colunas = new QHBoxLayout(tab2d);
    auto* lay = new QVBoxLayout;
    auto* grupos = new QVBoxLayout;
    colunas->addLayout(lay);
    colunas->addLayout(grupos, 1);
    tab3d = aba("tab3d");
    pgcResultados->setUsesScrollButtons(false);
    if (layFolha)
        layFolha->addWidget(pgcResultados, 1);
    // From here on p is the 2DH tab, so the controls below belong to it and not to the outer
    // sheet.
    p = tab2d;
    auto* grp = nomeado<QGroupBox>(p, "grpListagem");
    // The unit the times are listed in, also on a model that ran.
    MarcaLeitura(grp);
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    auto* radios = new QGridLayout(grp);
    const auto radio = [&](QRadioButton*& r, const char* nome, const char* texto) {
        r = nomeado<QRadioButton>(grp, nome);
        r->setText(traduz(texto));
        // The count before adding gives the cell, two per row: buttons 0 and 1 go to row 0,
        // buttons 2 and 3 to row 1.
        radios->addWidget(r, radios->count() / 2, radios->count() % 2);
        QObject::connect(r, &QRadioButton::toggled, r, corvane::guarded(r, [this](bool marcado) {
                             if (marcado)
                                 rgrResultClick();
                         }));
    };
    radio(rgrSegResult, "rgrSegResult", QT_TRANSLATE_NOOP("Corvane", "Segundos"));
    radio(rgrHorasResult, "rgrHorasResult", QT_TRANSLATE_NOOP("Corvane", "Horas"));
    radio(rgrDiasResult, "rgrDiasResult", QT_TRANSLATE_NOOP("Corvane", "Dias"));
    radio(rgrDataHoraResult, "rgrDataHoraResult", QT_TRANSLATE_NOOP("Corvane", "Data/Hora"));
    vieResult = nomeado<QTableView>(p, "vieResult");
    fonteTempos = new TResultDataSource(vieResult);
    vieResult->setModel(fonteTempos);
    // Must follow setModel(), because that is when Qt gives the view a new selection model; one
    // taken earlier would not be the one in use.
    fonteTempos->setSelectionModel(vieResult->selectionModel());
    vieResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResult->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(grp);
    lay->addWidget(vieResult, 1);
    // Made before the 3D part, which takes a reference to it.
    acoes = new TAcoesResultadosTransporte(janela, p, grupos, vieResult, fonteTempos);
    resultados3D = new TResultados3DTransporte(janela, tab3d, *acoes);
    // Fires toggled and so rgrResultClick(), which needs all four buttons and the view with its
    // model; hence its place after them.
    rgrSegResult->setChecked(true);
    QWidget* dono = janela.janelaWidget();
    // Both starters keep the receiver they get back, so that a later request can detach the
    // earlier one. They are function members, so the way the lists are read can be replaced.
    iniciaListaNos = [this, dono](int totalNos) { receptorNos_ = IniciaListaNos(dono, totalNos); };
    iniciaListaEstacao = [this, dono](const TPedidoListaEstacao& p) { receptorEstacao_ = IniciaListaEstacao(dono, p); };
}

void TPaginaResultadosTransporte::listaNos()
{
    // The node boxes list the nodes of the model's mesh, read off the
    // window thread once per mesh.
    const int malid = janela.IdMalha();
    if (malid <= 0 || malid == malhaListada_)
        return;
    // Noted before the reading starts, so a second call for the same mesh returns at once, even
    // while the first list is still on its way.
    malhaListada_ = malid;
    // Detaches the receiver of the previous mesh, so its late answer does not fill the boxes with
    // the wrong nodes.
    if (receptorNos_)
        receptorNos_->desliga();
    iniciaListaNos(ResumoMalha(janela.conexao(), malid).totalNos);
}

void TPaginaResultadosTransporte::PreencheNos(const QStringList& nos)
{
    acoes->PreencheNos(nos);
    resultados3D->PreencheNos(nos);
}

void TPaginaResultadosTransporte::PreencheTemposEstacao(const QStringList& tempos)
{
    resultados3D->PreencheTemposEstacao(tempos);
}

bool TPaginaResultadosTransporte::tresD() const
{
    return janela.abas.mostrada(QStringLiteral("tab3d"));
}

// On false, with no open record, t0 and dt are left untouched, so callers must test the result
// before using them.
bool TPaginaResultadosTransporte::intervaloResultados(double& t0, double& dt) const
{
    auto& m = janela.tblModelo();
    if (!m.Active() || m.IsEmpty())
        return false;
    t0 = m.FieldByName(QString::fromLatin1(c::MT2TEMPOINICIALSIMULACAOTRANSP)).AsFloat();
    dt = m.FieldByName(QString::fromLatin1(c::MT2INTTEMPORESULTESP)).AsFloat();
    return true;
}

void TPaginaResultadosTransporte::AdicionaTempo(double t)
{
    double t0 = 0, dt = 0;
    if (!intervaloResultados(t0, dt))
        return;
    // Adds t only when it lies beyond the last listed time, so a repeated time is not listed
    // twice. With t0 = 0, dt = 3600 and 3 rows the last is 7200: t = 7200 is skipped and t = 10800
    // is added. The 3D list takes part only while its tab is shown.
    for (TResultDataSource* f : {fonteTempos, tresD() ? resultados3D->fonteTempos3D : nullptr})
        if (f && t0 + (f->RecordCount() - 1) * dt < t)
            f->SetValue(f->AppendRecord(), 0, t);
}

// Both lists need the same start date, since their date column is counted from it.
void TPaginaResultadosTransporte::defineDataInicial()
{
    const QDateTime d = Transporte(janela).dataInicialResultados();
    fonteTempos->setInitialDate(d);
    resultados3D->fonteTempos3D->setInitialDate(d);
}

// Lists the n expected times from the record's start and interval; without a record the lists stay
// as they are.
void TPaginaResultadosTransporte::PreparaTempos(int n)
{
    double t0 = 0, dt = 0;
    if (!intervaloResultados(t0, dt))
        return;
    // A coupled model's list is made by its hydrodynamic run.
    defineDataInicial();
    fonteTempos->TimeSeries(t0, dt, n);
    if (tresD())
        resultados3D->fonteTempos3D->TimeSeries(t0, dt, n);
}

void TPaginaResultadosTransporte::rgrResultClick()
{
    // The order must be that of the columns in the time source: seconds, hours, days, date. All
    // four columns stay in the model, and only the chosen one is visible.
    const QRadioButton* r[] = {rgrSegResult, rgrHorasResult, rgrDiasResult, rgrDataHoraResult};
    for (int i = 0; i < 4; ++i)
        vieResult->setColumnHidden(i, !r[i]->isChecked());
}

void TPaginaResultadosTransporte::aplicaTipo(int tipo)
{
    acoes->aplicaTipo(tipo);
    resultados3D->aplicaTipo(tipo);
    // The tab depends on the model type as well as on the field, so it is checked again after a
    // type change.
    MostraFolha3D();
}

void TPaginaResultadosTransporte::campoAlterado(const QString& campo)
{
    if (campo.compare(QLatin1String(c::MT2BAROCLINICO), Qt::CaseInsensitive) == 0)
        MostraFolha3D();
}

void TPaginaResultadosTransporte::MostraFolha3D()
{
    // Only water-quality runs coupled to a 3D hydrodynamic model write 3D files.
    auto& t = janela.tblModelo();
    const int tipo = Transporte(janela).tipoEditado();
    // The tab needs a type from 1 to 10 and MT2BAROCLINICO equal to 1; the row tests come first so
    // that the field is read only when there is a record.
    const bool tresD = tipo >= 1 && tipo <= 10 && t.Active() && !t.IsEmpty() &&
                       t.FieldByName(QString::fromLatin1(c::MT2BAROCLINICO)).AsInteger() == 1;
    janela.abas.mostra(QStringLiteral("tab3d"), tresD);
}

void TPaginaResultadosTransporte::registroAtual()
{
    ListaTempos();
}

void TPaginaResultadosTransporte::ListaTempos()
{
    auto& t = janela.tblModelo();
    // A model not run ("NT") or only verified ("VE") lists no stored
    // results (files left by an earlier run are not its results), unless it
    // is running now.
    const bool semLinha = !t.Active() || t.IsEmpty() || t.State() == dsInsert;
    const QString estado =
        semLinha ? QString() : t.FieldByName(QString::fromLatin1(c::MT2ESTADOEXECUCAO)).AsString().trimmed();
    // An empty list also goes to the 3D part, so times of the previously shown model do not remain
    // there.
    if (semLinha || (!EstadoTemResultados(estado) && !janela.Executando())) {
        fonteTempos->TimeSeries(0, 0, 0);
        Transporte(janela).HabilitaResultados(false);
        resultados3D->ListaTempos({});
        MostraFolha3D();
        return;
    }
    const auto num = [&t](const char* coluna) { return t.FieldByName(QString::fromLatin1(coluna)).AsFloat(); };
    const QString pasta = DiretorioResultados(t.FieldByName(QString::fromLatin1(c::MT2DIRETORIO)).AsString());
    // A time is listed only when its field holds every node of the mesh.
    const TTemposResultado tempos = TemposResultadoTransporte(
        pasta, num(c::MT2TEMPOINICIALSIMULACAOTRANSP), num(c::MT2TEMPOFINALSIMULACAOTRANSP),
        num(c::MT2INTTEMPORESULTESP), num(c::MT2INTTEMPOSIMULACAOTRANSP), NosMalhaResultado(janela.IdMalha()));
    defineDataInicial();
    PreencheTemposResultado(*fonteTempos, tempos);
    janela.AvisaTemposInterrompidos(tempos.problema);
    // A single stored time is listed but does not enable the results; at least two are needed.
    Transporte(janela).HabilitaResultados(tempos.numTempos > 1);
    rgrResultClick();
    // Selects the first time, so the result groups have one to work on; an empty list has no row
    // to select.
    if (tempos.numTempos > 0)
        vieResult->selectRow(0);
    resultados3D->ListaTempos(tempos);
    MostraFolha3D();
    listaNos();
    // The station times up to the last stored field, every printed step.
    const double passo = num(c::MT2INTTEMPOSIMULACAOTRANSP);
    // The step is a divisor below, so a zero or unset one starts no station list. An earlier
    // request is detached first, as its times may belong to another model.
    if (tempos.numTempos > 0 && passo > 0) {
        if (receptorEstacao_)
            receptorEstacao_->desliga();
        TPedidoListaEstacao p;
        p.tempoInicial = num(c::MT2TEMPOINICIALSIMULACAOTRANSP);
        // The last stored time, counted from the first: a start of 0 with 5 times every 3600 s
        // gives 4 * 3600 = 14400.
        p.tUltimo = tempos.inicial + (tempos.numTempos - 1) * tempos.intervalo;
        p.dt = passo;
        // Turns the output interval into a number of simulation steps: 600 s with a 60 s step
        // gives 10. The floor of 1 covers an interval of zero or well below one step.
        p.passoTemp = std::max(1, static_cast<int>(RoundHalfEven(num(c::MT2INTTEMPORESULTTEMP) / passo)));
        iniciaListaEstacao(p);
    }
}
