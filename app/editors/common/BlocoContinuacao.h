// The restart and end-time block of the run dialogs: "Continua Execução",
// the output time a continued run starts from, the end of the run (a number
// in the unit of the window's time lists, or a date) and its time step. The
// dialogs build it with MontaBlocoContinuacao; the windows fill it with
// MostraContinuacao and read the end back with TempoFinalContinuacao.
#pragma once

#include "ConstrutorForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

#include <functional>

class TResultDataSource;

// The unit of a window's time lists that shows dates; 0, 1 and 2 are
// seconds, hours and days.
inline constexpr int kUnidadeData = 3;

// The seconds of one unit of a time list (a date counts in seconds).
double SegundosDaUnidade(int unidade);

// The block's controls as a dialog holds them.
struct TBlocoContinuacao {
    QCheckBox* continua = nullptr;
    QGroupBox* grupo = nullptr;
    QComboBox* recomeco = nullptr;
    QLineEdit* tempoFinal = nullptr;
    QDateTimeEdit* dataFinal = nullptr;
    QLineEdit* passo = nullptr;
};

// The captions of a dialog's rows and where its end and step rows stand.
struct TRotulosContinuacao {
    const char* recomeco;
    const char* fim;
    const char* passo;
    bool fimNoGrupo;         // the end and step rows inside the group, or below it
    const char* formatoData; // display format of the end as a date
};

// Builds the block into `lay` of `dono` with the dialog's classes of
// controls, names them as every run dialog does ("chkContinuaExec",
// "grpContinuaExec", "cmbTempoRecomeco", "txtTempoFinal", "txtDataFinal",
// "txtPassoTempoRecomeco") and hands them back through the references.
template <class Check, class Grupo, class Combo, class Edit>
TBlocoContinuacao MontaBlocoContinuacao(QWidget* dono, QVBoxLayout* lay, const TRotulosContinuacao& r, Check*& chk,
                                        Grupo*& grp, Combo*& cmb, Edit*& tempoFinal, QDateTimeEdit*& dataFinal,
                                        Edit*& passo)
{
    chk = nomeado<Check>(dono, "chkContinuaExec");
    chk->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Continua Execução")));
    lay->addWidget(chk);
    grp = nomeado<Grupo>(dono, "grpContinuaExec");
    auto* fg = new QFormLayout(grp);
    cmb = nomeado<Combo>(grp, "cmbTempoRecomeco");
    fg->addRow(traduz(r.recomeco), cmb);
    lay->addWidget(grp);
    QWidget* pai = r.fimNoGrupo ? static_cast<QWidget*>(grp) : dono;
    QFormLayout* f = fg;
    if (!r.fimNoGrupo) {
        f = new QFormLayout;
        lay->addLayout(f);
    }
    auto* fim = new QWidget(pai);
    auto* lf = new QHBoxLayout(fim);
    lf->setContentsMargins(0, 0, 0, 0);
    tempoFinal = nomeado<Edit>(fim, "txtTempoFinal");
    dataFinal = nomeado<QDateTimeEdit>(fim, "txtDataFinal");
    dataFinal->setDisplayFormat(QString::fromLatin1(r.formatoData));
    lf->addWidget(tempoFinal, 1);
    lf->addWidget(dataFinal, 1);
    f->addRow(traduz(r.fim), fim);
    passo = nomeado<Edit>(pai, "txtPassoTempoRecomeco");
    f->addRow(traduz(r.passo), passo);
    return {chk, grp, cmb, tempoFinal, dataFinal, passo};
}

// What a window shows in the block.
struct TValoresContinuacao {
    bool continua = false;       // PodeContinuarExecucao
    QStringList guardados;       // the stored output times as the window lists them
    QVariantList dadosGuardados; // each one's item data (none: no data)
    QString inicial;             // the model's initial time as the window lists it
    QVariant dadoInicial;
    int unidade = 0;
    QDateTime inicio;      // the date the times count from
    double tempoFinal = 0; // seconds
    // The end in the unit as the window writes numbers (none: a numeric
    // edit the window sets itself).
    std::function<QString(double)> textoFinal;
};

// The block's values of a window whose time list is `lista` (column
// `unidade`): its stored times when a run in state `estado` may continue,
// the model's initial time t0 counted from `inicio` and its end tf in
// seconds, numbers written as "0.####".
TValoresContinuacao ValoresDaLista(const TResultDataSource& lista, const QString& estado, int unidade, double t0,
                                   double tf, const QDateTime& inicio);

// Fills the block: the stored times with the last one chosen when the run
// may continue, else the initial time alone; the check box set to it; the
// end as a date (its whole milliseconds) or as a number in the unit, the
// one that does not apply hidden.
void MostraContinuacao(const TBlocoContinuacao& b, const TValoresContinuacao& v);

// The end the block holds, in seconds from `inicio`: a date to the nearest
// whole second, or `numero` (the end's text read as the window reads
// numbers) times the unit's seconds.
double TempoFinalContinuacao(const TBlocoContinuacao& b, int unidade, const QDateTime& inicio,
                             const std::function<double(const QString&)>& numero);
