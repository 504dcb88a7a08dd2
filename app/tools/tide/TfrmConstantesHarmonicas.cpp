/*
 * Fills a read-only table with the tidal constituents of the project database and shows it
 * modally. Mostra reuses a static window pointer; showing goes through showEvent to
 * formCorvaneShow, which runs the query again, and closing goes through closeEvent to
 * formCorvaneClose, which empties the table. Changes made in the database between two showings
 * therefore appear at the next opening.
 */
#include "TfrmConstantesHarmonicas.h"

#include "DelphiFormat.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString txt(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

// A read-only cell; numbers right-aligned and sorted by value.
QTableWidgetItem* celula(const QString& texto, const QVariant& ordem = {})
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (ordem.isValid()) {
        i->setData(Qt::UserRole, ordem);
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return i;
}

// Formats a field times a factor with the program's number format; a null field gives an empty
// cell instead of 0. The factor turns a stored phase correction into degrees: 0.25 cycles times
// 360 is 90.
QString numero(const char* mascara, const TField& f, double fator = 1)
{
    return f.IsNull() ? QString() : FormatFloat(QString::fromLatin1(mascara), f.AsFloat() * fator, FormatoPrograma());
}

} // namespace

TfrmConstantesHarmonicas::TfrmConstantesHarmonicas(QWidget* owner)
    : TformCorvane(txt("Lista de Constantes Harmônicas Disponíveis"), owner)
{
    setObjectName(QStringLiteral("frmConstantesHarmonicas"));
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    grdConstantes = new QTableWidget(0, 6, corpo);
    grdConstantes->setObjectName(QStringLiteral("grdConstantes"));
    grdConstantes->setHorizontalHeaderLabels({txt("Constante"), txt("Frequência (grau/h)"), txt("Periodo (h)"),
                                              txt("Amplitude (m)"), txt("Correção Fase (grau)"), txt("Análise")});
    grdConstantes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdConstantes->verticalHeader()->hide();
    grdConstantes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    v->addWidget(grdConstantes, 1);
    auto* fechar = new QPushButton(txt("Fechar"), corpo);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    v->addWidget(fechar, 0, Qt::AlignRight);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // The base window may already have a vertical layout. The table then goes in at its top,
    // because a widget can hold just one layout.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, corpo, 1);
    else
        (new QVBoxLayout(this))->addWidget(corpo);
    resize(760, 560);
}

void TfrmConstantesHarmonicas::Mostra()
{
    static TfrmConstantesHarmonicas* janela = nullptr;
    if (AppControl)
        AppControl->CriaForm(janela);
    else if (!janela)
        janela = new TfrmConstantesHarmonicas();
    janela->ShowModal();
}

void TfrmConstantesHarmonicas::showEvent(QShowEvent* e)
{
    TformCorvane::showEvent(e);
    formCorvaneShow();
}

void TfrmConstantesHarmonicas::closeEvent(QCloseEvent* e)
{
    formCorvaneClose();
    TformCorvane::closeEvent(e);
}

void TfrmConstantesHarmonicas::formCorvaneShow()
{
    if (!dmKqz)
        return;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NCMNOME,NCMFREQUENCIA,NCMAMPLITUDE,NCMCORRECAOFASE,NCMTIPO FROM "
                                 "NOMECONSTANTEMARE WHERE NCMNUMERO<>216 ORDER BY NCMFREQUENCIA"));
    q.Open();
    // With sorting on, setItem could move a row as soon as its sort cell is filled, and the
    // remaining cells would land in other rows. Sorting comes back once the rows are complete.
    grdConstantes->setSortingEnabled(false);
    grdConstantes->setRowCount(q.RecordCount());
    for (int r = 0; !q.Eof(); q.Next(), ++r) {
        const TField& freq = q.Fields(1);
        grdConstantes->setItem(r, 0, celula(q.Fields(0).AsString()));
        grdConstantes->setItem(r, 1, celula(numero("#0.0000000", freq), freq.AsFloat()));
        // The period is 360 divided by the frequency: 30 degrees per hour gives 12 hours. A null
        // or zero frequency has no period, so its cell stays blank and nothing is divided by zero.
        const bool temPeriodo = !freq.IsNull() && freq.AsFloat() != 0;
        grdConstantes->setItem(
            r, 2,
            celula(temPeriodo ? FormatFloat("#0.0000000", 360.0 / freq.AsFloat(), FormatoPrograma()) : QString(),
                   temPeriodo ? 360.0 / freq.AsFloat() : 0.0));
        grdConstantes->setItem(r, 3, celula(numero("#0.000", q.Fields(2)), q.Fields(2).AsFloat()));
        // The phase correction is stored in cycles.
        grdConstantes->setItem(r, 4, celula(numero("#0.000", q.Fields(3), 360), q.Fields(3).AsFloat()));
        // The flags set in celula lack ItemIsUserCheckable, so the mark shows the stored value and
        // a click doesn't toggle it.
        auto* usa = celula(QString());
        usa->setCheckState(q.Fields(4).AsString().trimmed().toInt() != 0 ? Qt::Checked : Qt::Unchecked);
        grdConstantes->setItem(r, 5, usa);
    }
    grdConstantes->setSortingEnabled(true);
    grdConstantes->sortByColumn(0, Qt::AscendingOrder);
}

void TfrmConstantesHarmonicas::formCorvaneClose()
{
    grdConstantes->setRowCount(0);
}
