#include "AcoesResultadosTransporte.h"
#include "ConstrutorForm.h"
#include "PaginasEntradaTransporte.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TemposResultadoTransporte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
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
    auto* lay = qobject_cast<QVBoxLayout*>(p->layout());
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
    if (lay) {
        lay->addWidget(grp);
        lay->addWidget(vieResult, 1);
    }
    acoes = new TAcoesResultadosTransporte(janela, p, lay, vieResult, fonteTempos);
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
}
