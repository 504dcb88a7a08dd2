/*
 * Builds named, translated controls for the editors and runs single SQL statements. The control
 * helpers go through nomeado and traduz, and comBotoes reads the object names again to tell which
 * buttons belong to a grid, so renaming a button can change how it behaves. ValorSql and
 * ExecutaSql make a query of their own and bind by name, while VinculaValores binds by position on
 * a statement the caller holds.
 */
#include "ConstrutorForm.h"

#include "DBControls.h"
#include "DataPrograma.h"
#include "DataSource.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "PlainButtons.h"
#include "PlainEdits.h"
#include "SqliteStatement.h"
#include "TADOQueryZv.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>

#include <algorithm>
#include <iterator>

QString traduz(const char* texto)
{
    return QCoreApplication::translate("Corvane", texto);
}

TDBRadioGroupZv* radios(QWidget* pai, TDataSource* fonte, const char* nome, const char* coluna, const char* titulo,
                        const QStringList& itens, const QStringList& valores)
{
    auto* r = nomeado<TDBRadioGroupZv>(pai, nome);
    r->setTitle(traduz(titulo));
    // Only the title is translated here; itens are shown as given, so the caller passes them
    // translated.
    r->setItems(itens);
    r->Values() = valores;
    r->setDataSource(fonte);
    r->setDataField(QString::fromLatin1(coluna));
    return r;
}

TBitBtnZv* botao(QWidget* pai, const char* nome, const char* texto, const char* dica, QLayout* lay)
{
    auto* b = nomeado<TBitBtnZv>(pai, nome);
    // A null texto or dica leaves the button's own caption or hint untouched.
    if (texto)
        b->setText(traduz(texto));
    if (dica)
        b->setToolTip(traduz(dica));
    if (lay)
        lay->addWidget(b);
    return b;
}

TBitBtnZv* botao(QWidget* pai, const char* nome, const char* texto, const char* dica, std::function<void()> acao,
                 QLayout* lay)
{
    TBitBtnZv* b = botao(pai, nome, texto, dica, lay);
    // A button given no action (nullptr, the caller connecting its own) runs
    // nothing; an action runs under the program's guard, so an exception shows
    // its message and the window keeps what was typed.
    if (acao)
        QObject::connect(b, &QPushButton::clicked, b, corvane::guarded(b, std::move(acao)));
    return b;
}

bool botaoDeLinhas(const QWidget* botao)
{
    static const char* const prefixos[] = {"btnIns", "btnRemov", "btnDeleta", "btnExclui", "btnInclui"};
    const QString nome = botao->objectName();
    // True only for a QAbstractButton, which is what makes the static_cast in comBotoes valid.
    // Case is ignored: "BtnInsLinha" matches "btnIns", "btnOrdena" matches none.
    return qobject_cast<const QAbstractButton*>(botao) &&
           std::any_of(std::begin(prefixos), std::end(prefixos),
                       [&nome](const char* p) { return nome.startsWith(QLatin1String(p), Qt::CaseInsensitive); });
}

QHBoxLayout* comBotoes(QWidget* grade, std::initializer_list<QWidget*> botoes)
{
    auto* l = new QHBoxLayout();
    l->addWidget(grade, 1);
    auto* b = new QVBoxLayout();
    // Null when grade is another kind of widget; the buttons are then laid out but not registered
    // with it.
    auto* g = qobject_cast<TGridZv*>(grade);
    for (QWidget* w : botoes) {
        b->addWidget(w);
        if (g && botaoDeLinhas(w))
            g->addOwnButton(static_cast<QAbstractButton*>(w));
    }
    // Takes the spare height, so the buttons stay together at the top.
    b->addStretch(1);
    l->addLayout(b);
    return l;
}

namespace {

void vinculaNomes(TADOQueryZv& q, const TParametrosSql& parametros)
{
    for (const auto& [nome, valor] : parametros)
        q.SetParam(nome, valor);
}

} // namespace

QVariant ValorSql(TADOConnectionZV& conexao, const QString& sql, const TParametrosSql& parametros)
{
    TADOQueryZv q(&conexao, sql);
    // The values must be bound before the query is opened.
    vinculaNomes(q, parametros);
    q.Open();
    // Eof straight after opening means no row, and Fields(0) is read only when there is one.
    return q.Eof() ? QVariant() : q.Fields(0).Value();
}

int ExecutaSql(TADOConnectionZV& conexao, const QString& sql, const TParametrosSql& parametros)
{
    TADOQueryZv q(&conexao, sql);
    vinculaNomes(q, parametros);
    return q.ExecSQL();
}

void VinculaValores(corvane::SqliteStatement& st, const QVariantList& valores)
{
    // Markers count from 1 and the list from 0: valores[0] goes to ?1.
    for (qsizetype i = 0; i < valores.size(); ++i)
        st.bind(static_cast<int>(i + 1), valores[i]);
}

QLineEdit* campoCalculado(QFormLayout* f, const char* nome, const char* rotulo)
{
    // parentWidget() is null while f is not yet on a widget, so f should be installed first or the
    // edit starts without a parent.
    auto* e = nomeado<TEditZv>(f->parentWidget(), nome);
    e->setReadOnly(true);
    f->addRow(traduz(rotulo), e);
    return e;
}

TCamposRodadaHidro camposRodadaHidro(QFormLayout* a, QFormLayout* b)
{
    // A braced list is evaluated left to right, so with one layout for both the rows stand as
    // start, end, interval, date. The order must also match the struct's fields.
    return {campoCalculado(a, "txtInstanteInicialKelvra", QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)")),
            campoCalculado(a, "txtInstanteFinalKelvra", QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)")),
            campoCalculado(b, "txtPassotempoKelvra", QT_TRANSLATE_NOOP("Corvane", "Int. de Tempo (s)")),
            campoCalculado(b, "txtDataInicialModelo", QT_TRANSLATE_NOOP("Corvane", "Data Inicial"))};
}

void mostraRodadaHidro(const TCamposRodadaHidro& c, const QString& inicio, const QString& fim, const QString& intervalo,
                       const QDateTime& data)
{
    c.inicio->setText(inicio);
    c.fim->setText(fim);
    c.intervalo->setText(intervalo);
    // An invalid date clears the field, so the date of a run shown before does not linger.
    c.data->setText(data.isValid() ? TextoDataPrograma(data, false) : QString());
}
