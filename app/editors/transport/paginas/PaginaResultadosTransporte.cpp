#include "AcoesResultadosTransporte.h"
#include "ConstrutorForm.h"
#include "JanelaTransporte.h"
#include "PaginasEntradaTransporte.h"
#include "ResultDataSource.h"
#include "Resultados3DTransporte.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TemposResultadoTransporte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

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
    pgcResultados = nomeado<QTabWidget>(p, "pgcResultados");
    QWidget* tab2d = nomeado<QWidget>(pgcResultados, "tab2d");
    auto* lay = new QVBoxLayout(tab2d);
    pgcResultados->addTab(tab2d, QStringLiteral("2DH"));
    tab3d = nomeado<QWidget>(pgcResultados, "tab3d");
    tab3d->hide();
    pgcResultados->setUsesScrollButtons(false);
    if (layFolha)
        layFolha->addWidget(pgcResultados, 1);
    p = tab2d;
    auto* grp = nomeado<QGroupBox>(p, "grpListagem");
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    auto* radios = new QHBoxLayout(grp);
    const auto radio = [&](QRadioButton*& r, const char* nome, const char* texto) {
        r = nomeado<QRadioButton>(grp, nome);
        r->setText(traduz(texto));
        radios->addWidget(r);
        QObject::connect(r, &QRadioButton::toggled, r, [this](bool marcado) {
            if (marcado)
                rgrResultClick();
        });
    };
    radio(rgrSegResult, "rgrSegResult", QT_TRANSLATE_NOOP("Corvane", "Segundos"));
    radio(rgrHorasResult, "rgrHorasResult", QT_TRANSLATE_NOOP("Corvane", "Horas"));
    radio(rgrDiasResult, "rgrDiasResult", QT_TRANSLATE_NOOP("Corvane", "Dias"));
    radio(rgrDataHoraResult, "rgrDataHoraResult", QT_TRANSLATE_NOOP("Corvane", "Data/Hora"));
    vieResult = nomeado<QTableView>(p, "vieResult");
    fonteTempos = new TResultDataSource(vieResult);
    vieResult->setModel(fonteTempos);
    fonteTempos->setSelectionModel(vieResult->selectionModel());
    vieResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResult->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(grp);
    lay->addWidget(vieResult, 1);
    acoes = new TAcoesResultadosTransporte(janela, p, lay, vieResult, fonteTempos);
    resultados3D = new TResultados3DTransporte(janela, tab3d, *acoes);
    rgrSegResult->setChecked(true);
}

void TPaginaResultadosTransporte::rgrResultClick()
{
    const QRadioButton* r[] = {rgrSegResult, rgrHorasResult, rgrDiasResult, rgrDataHoraResult};
    for (int i = 0; i < 4; ++i)
        vieResult->setColumnHidden(i, !r[i]->isChecked());
}

void TPaginaResultadosTransporte::aplicaTipo(int tipo)
{
    acoes->aplicaTipo(tipo);
    resultados3D->aplicaTipo(tipo);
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
    const bool tresD = tipo >= 1 && tipo <= 10 && t.Active() && !t.IsEmpty() &&
                       t.FieldByName(QString::fromLatin1(c::MT2BAROCLINICO)).AsInteger() == 1;
    // Taken out of the tab bar rather than hidden in it (a hidden tab still
    // counts in the bar's minimum width).
    const bool mostrada = pgcResultados->indexOf(tab3d) >= 0;
    if (tresD && !mostrada)
        pgcResultados->addTab(tab3d, QStringLiteral("3D"));
    else if (!tresD && mostrada)
        pgcResultados->removeTab(pgcResultados->indexOf(tab3d));
}

void TPaginaResultadosTransporte::registroAtual()
{
    ListaTempos();
}

void TPaginaResultadosTransporte::ListaTempos()
{
    auto& t = janela.tblModelo();
    if (!t.Active() || t.IsEmpty() || t.State() == dsInsert) {
        fonteTempos->TimeSeries(0, 0, 0);
        acoes->HabilitaResultados(false);
        resultados3D->ListaTempos({});
        MostraFolha3D();
        return;
    }
    const auto num = [&t](const char* coluna) { return t.FieldByName(QString::fromLatin1(coluna)).AsFloat(); };
    const QString pasta = DiretorioResultados(t.FieldByName(QString::fromLatin1(c::MT2DIRETORIO)).AsString());
    const TTemposResultado tempos =
        TemposResultadoTransporte(pasta, num(c::MT2TEMPOINICIALSIMULACAOTRANSP), num(c::MT2TEMPOFINALSIMULACAOTRANSP),
                                  num(c::MT2INTTEMPORESULTESP), num(c::MT2INTTEMPOSIMULACAOTRANSP));
    PreencheTemposResultado(*fonteTempos, tempos);
    acoes->HabilitaResultados(tempos.numTempos > 1);
    rgrResultClick();
    if (tempos.numTempos > 0)
        vieResult->selectRow(0);
    resultados3D->ListaTempos(tempos);
    MostraFolha3D();
}
