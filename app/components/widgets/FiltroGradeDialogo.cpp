/*
 * Lets the user edit a grid filter in a modal dialog whose table holds one row of input widgets
 * per criterion. EditaFiltroGrade fills the table from the given filter and the buttons add or
 * remove rows. On acceptance lido turns the widgets back into criteria, with ValorDoFiltro
 * choosing the type of each value. The table is the only working copy, so the caller's filter
 * stays as it was until the dialog is accepted.
 */
#include "FiltroGradeDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Looks the text up at run time; callers wrap each literal in QT_TRANSLATE_NOOP with the same
// context so that the translation tools can collect it.
QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

// Must agree with the list that confere checks in FiltroGrade.cpp: an operator offered here but
// absent there makes the filter throw when used.
const QStringList kOperadores{"=", "<>", "<", "<=", ">", ">="};

void adicionaLinha(QTableWidget* t, const TColunasFiltro& colunas, const TCriterioFiltro& c)
{
    const int r = t->rowCount();
    t->insertRow(r);
    auto* coluna = new QComboBox(t);
    for (const auto& [nome, legenda] : colunas)
        coluna->addItem(legenda.isEmpty() ? nome : legenda, nome);
    // The search is by stored name, not caption. A name that is not offered gives -1, raised to 0,
    // which selects the first column.
    coluna->setCurrentIndex(std::max(0, coluna->findData(c.coluna)));
    t->setCellWidget(r, 0, coluna);
    auto* op = new QComboBox(t);
    op->addItems(kOperadores);
    op->setCurrentIndex(std::max(0, int(kOperadores.indexOf(c.operador))));
    t->setCellWidget(r, 1, op);
    auto* valor = new QLineEdit(c.valor.toString(), t);
    t->setCellWidget(r, 2, valor);
}

TFiltroGrade lido(QTableWidget* t, const QCheckBox* ou)
{
    TFiltroGrade f;
    f.ou = ou->isChecked();
    for (int r = 0; r < t->rowCount(); ++r) {
        // The casts are unchecked and rely on adicionaLinha having put a combo box in columns 0
        // and 1 and a line edit in column 2.
        const auto* coluna = static_cast<QComboBox*>(t->cellWidget(r, 0));
        const auto* op = static_cast<QComboBox*>(t->cellWidget(r, 1));
        const QString v = static_cast<QLineEdit*>(t->cellWidget(r, 2))->text().trimmed();
        if (v.isEmpty())
            continue; // a row without a value is no criterion
        f.criterios.push_back({coluna->currentData().toString(), op->currentText(), ValorDoFiltro(v)});
    }
    return f;
}

} // namespace

QVariant ValorDoFiltro(const QString& texto)
{
    bool ok = false;
    double v = QLocale().toDouble(texto, &ok);
    if (!ok)
        v = QLocale::c().toDouble(texto, &ok);
    if (!ok)
        return texto;
    // Whole numbers become int, so 7 is stored as an integer and 2.5 as a double. The 2e9 bound
    // lies below the int maximum of 2147483647, which keeps the cast in range; 3000000000 stays a
    // double.
    if (std::floor(v) == v && std::abs(v) < 2e9)
        return QVariant(static_cast<int>(v));
    return QVariant(v);
}

bool EditaFiltroGrade(QWidget* pai, const TColunasFiltro& colunas, TFiltroGrade& filtro,
                      const std::function<void(QDialog&)>& prepara)
{
    QDialog d(pai);
    d.setObjectName(QStringLiteral("dlgFiltroGrade"));
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Filtro")));
    auto* lay = new QVBoxLayout(&d);
    auto* t = new QTableWidget(0, 3, &d);
    t->setObjectName(QStringLiteral("grdCriterios"));
    t->setHorizontalHeaderLabels({traduz(QT_TRANSLATE_NOOP("Corvane", "Coluna")),
                                  traduz(QT_TRANSLATE_NOOP("Corvane", "Comparação")),
                                  traduz(QT_TRANSLATE_NOOP("Corvane", "Valor"))});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    for (const TCriterioFiltro& c : filtro.criterios)
        adicionaLinha(t, colunas, c);
    lay->addWidget(t);
    auto* ou = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Basta um dos critérios (OU)")), &d);
    ou->setObjectName(QStringLiteral("chkOu"));
    ou->setChecked(filtro.ou);
    lay->addWidget(ou);
    auto* linha = new QHBoxLayout;
    auto* mais = new QPushButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Insere um critério")), &d);
    mais->setObjectName(QStringLiteral("btnInsereCriterio"));
    auto* menos = new QPushButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Remove o critério selecionado")), &d);
    menos->setObjectName(QStringLiteral("btnRemoveCriterio"));
    auto* limpa = new QPushButton(traduz(QT_TRANSLATE_NOOP("Corvane", "Limpa")), &d);
    limpa->setObjectName(QStringLiteral("btnLimpaFiltro"));
    linha->addWidget(mais);
    linha->addWidget(menos);
    linha->addWidget(limpa);
    lay->addLayout(linha);
    // Capturing locals by reference holds because the dialog runs and is destroyed inside this
    // function.
    QObject::connect(mais, &QPushButton::clicked, &d, [&] {
        adicionaLinha(t, colunas, {colunas.empty() ? QString() : colunas.front().first, QStringLiteral("="), {}});
    });
    QObject::connect(menos, &QPushButton::clicked, &d, [t] {
        // currentRow is -1 when no cell is current.
        if (t->currentRow() >= 0)
            t->removeRow(t->currentRow());
    });
    // Empties only the table; the OR box keeps its state and the caller's filter changes only on
    // acceptance.
    QObject::connect(limpa, &QPushButton::clicked, &d, [t] { t->setRowCount(0); });
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->button(QDialogButtonBox::Ok)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")));
    botoes->button(QDialogButtonBox::Cancel)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")));
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(botoes);
    // Runs once the widgets, rows and connections all exist, so the callback can find them by
    // object name and click them.
    if (prepara)
        prepara(d);
    if (d.exec() != QDialog::Accepted)
        return false;
    filtro = lido(t, ou);
    return true;
}
