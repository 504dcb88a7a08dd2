#include "MenuCoordMalha.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "Extensions.h"
#include "GuardedAction.h"
#include "TMalha.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

int PrimeiraColunaVisivel(const QTableView& view)
{
    const QAbstractItemModel* m = view.model();
    if (!m)
        return 0;
    for (int v = 0; v < m->columnCount(); ++v) {
        const int c = view.horizontalHeader()->logicalIndex(v);
        if (!view.isColumnHidden(c))
            return c;
    }
    return 0;
}

QString TMenuComCoordMalhaEventHandler::TextoComXYRh(const QTableView& view, int malid)
{
    return TextoComXYRh(view, malid, -1);
}

QString TMenuComCoordMalhaEventHandler::TextoComXYRh(const QTableView& view, int malid, int colunaNo)
{
    const QAbstractItemModel* m = view.model();
    if (!m)
        return {};
    std::vector<int> colunas;
    for (int v = 0; v < m->columnCount(); ++v)
        if (const int c = view.horizontalHeader()->logicalIndex(v); !view.isColumnHidden(c))
            colunas.push_back(c);
    QString texto;
    for (int c : colunas)
        texto += m->headerData(c, Qt::Horizontal).toString() + QLatin1Char('\t');
    for (const char* r : {QT_TRANSLATE_NOOP("Corvane", "Coordenada X"), QT_TRANSLATE_NOOP("Corvane", "Coordenada Y"),
                          QT_TRANSLATE_NOOP("Corvane", "Coordenada Z")})
        texto += traduz(r).replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1Char('\t');
    texto += traduz(QT_TRANSLATE_NOOP("Corvane", "Rugosidade")) + QStringLiteral("\r\n");

    const TMalha malha(malid);
    const TDadosNos& nos = malha.nos;
    if (colunaNo < 0 || colunaNo >= m->columnCount())
        colunaNo = colunas.empty() ? -1 : colunas.front();
    // The stored values of the last node located.
    double x = 0, y = 0, z = 0, rugosidade = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        if (view.isRowHidden(r) || colunas.empty())
            continue;
        bool ok = false;
        const int numero = m->index(r, colunaNo).data().toString().trimmed().toInt(&ok);
        if (const int k = ok ? malha.IndiceNo(numero) : -1; k >= 0) {
            x = nos.XOriginal[k];
            y = nos.YOriginal[k];
            z = nos.Profundidade[k];
            rugosidade = nos.Rugosidade[k];
        }
        for (int c : colunas)
            texto += m->index(r, c).data().toString() + QLatin1Char('\t');
        texto += FormatFloat(QStringLiteral("0.00000000"), x) + QLatin1Char('\t') +
                 FormatFloat(QStringLiteral("0.00000000"), y) + QLatin1Char('\t') +
                 FormatFloat(QStringLiteral("0.00"), z) + QLatin1Char('\t') +
                 FormatFloat(QStringLiteral("0.00"), rugosidade) + QStringLiteral("\r\n");
    }
    return texto;
}

void TMenuComCoordMalhaEventHandler::ExportaComXYRh(const QTableView& view, int malid)
{
    ExportaComXYRh(view, malid, -1);
}

void TMenuComCoordMalhaEventHandler::ExportaComXYRh(const QTableView& view, int malid, int colunaNo)
{
    QApplication::clipboard()->clear();
    TCursorEspera espera;
    QApplication::clipboard()->setText(TextoComXYRh(view, malid, colunaNo));
}

QMenu* AdicionaExportaComXYRh(QTableView& grade, std::function<int()> malid)
{
    return AdicionaExportaComXYRh(grade, std::move(malid), [] { return -1; });
}

QMenu* AdicionaExportaComXYRh(QTableView& grade, std::function<int()> malid, std::function<int()> colunaNo)
{
    TExtensions* s = TExtensions::GetExtensions(&grade);
    QMenu* menu = s ? s->PopupMenu() : nullptr;
    if (!menu) {
        menu = new QMenu(&grade);
        if (s)
            s->setPopupMenu(menu);
    }
    auto* item = new QAction(QCoreApplication::translate("Corvane", "Copiar tabela com &x,y,h,rh"), menu);
    item->setObjectName(QStringLiteral("popExportaComCoordMalha"));
    menu->insertAction(menu->actions().value(0), item);
    QObject::connect(item, &QAction::triggered, &grade,
                     corvane::guarded(item, [&grade, malid = std::move(malid), colunaNo = std::move(colunaNo)] {
                         TMenuComCoordMalhaEventHandler::ExportaComXYRh(grade, malid(), colunaNo());
                     }));
    return menu;
}
