#include "TfrmCTParametro.h"

#include "DBLookupCombo.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "LookupStatement.h"
#include "PlainButtons.h"
#include "QueryHelp.h"
#include "TADOConnectionZV.h"
#include "TField.h"
#include "TMetaConsulta.h"
#include "TfrmLookupTreeArray.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace {

const QString kConsultaSql = QStringLiteral(" [Consulta SQL] ");

bool isDateType(int tipo)
{
    return tipo == 5 || tipo == 7;
}

bool flag(const TField& f)
{
    const QString t = f.AsString().trimmed().toUpper();
    return t == QLatin1String("T") || t == QLatin1String("Y") || t == QLatin1String("S") || t == QLatin1String("-1") ||
           t == QLatin1String("1") || t == QLatin1String("TRUE");
}

QString field(const TADOQueryZv& q, const char* name)
{
    TField* f = q.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

// A typed value that cannot be read as its parameter's type: `tipo` says
// what was expected.
[[noreturn]] void recusa(const char* tipo, const QString& text, const QString& rotulo)
{
    throw corvane::ComponentError(QCoreApplication::translate("Corvane", "'%1' não é %2 para o parâmetro %3.")
                                      .arg(text, QCoreApplication::translate("Corvane", tipo), rotulo));
}

[[noreturn]] void notADate(const QString& text, const QString& rotulo)
{
    recusa(QT_TRANSLATE_NOOP("Corvane", "uma data válida (dd/mm/aaaa)"), text, rotulo);
}

} // namespace

QDate readPromptDate(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() && d != QDate(1899, 12, 30) ? d : QDate();
}

TfrmCTParametro::TfrmCTParametro(QWidget* owner) : TFormZv(owner)
{
    setObjectName(QStringLiteral("frmCTParametro"));
    setWindowTitle(QStringLiteral("Consultas"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Definição de parâmetros"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    layout->addWidget(heading);
    group_ = new QGroupBox(this);
    grid_ = new QGridLayout(group_);
    grid_->setColumnMinimumWidth(0, 150);
    grid_->setColumnStretch(2, 1);
    grid_->setRowStretch(kMaxParams, 1);
    layout->addWidget(group_, 1);
    for (int i = 0; i < kMaxParams; ++i) {
        Row& r = rows_[static_cast<size_t>(i)];
        r.label = new QLabel(group_);
        r.label->setObjectName(QStringLiteral("ParamName%1").arg(i));
        r.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = r.label->font();
        f.setBold(true);
        r.label->setFont(f);
        r.label->setVisible(false);
        grid_->addWidget(r.label, i, 0);
        r.query = std::make_unique<TConsultaLeitura>();
        r.source = new TDataSource(this);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = new TBitBtnZv(this);
    ok->setObjectName(QStringLiteral("btnOkParams"));
    ok->setText(QStringLiteral("OK"));
    ok->setToolTip(QStringLiteral("Mostra consulta"));
    ok->setDefault(true);
    auto* cancel = new TBitBtnZv(this);
    cancel->setObjectName(QStringLiteral("btnCancelParams"));
    cancel->setText(QStringLiteral("Cancela"));
    cancel->setToolTip(QStringLiteral("Cancela"));
    auto* help = new TBitBtnZv(this);
    help->setObjectName(QStringLiteral("btnHelpParams"));
    help->setText(QStringLiteral("Ajuda"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        try {
            btnOkParamsClick();
        } catch (const std::exception& e) {
            corvane::showException(this, e);
        }
    });
    connect(cancel, &QPushButton::clicked, this, [this] { btnCancelParamsClick(); });
    connect(help, &QPushButton::clicked, this, [] { openQueryHelp(1); });
    VCallHelp = [](TFormZv*) { openQueryHelp(1); };
    resize(463, 413);
}

TfrmCTParametro::~TfrmCTParametro()
{
    // The controls let go of the lookups before the lookups go.
    for (Row& r : rows_) {
        if (r.tree)
            r.tree->setLookupDataSource(nullptr);
        if (r.combo)
            r.combo->setListSource(nullptr);
        r.source->setDataSet(nullptr);
        if (r.query)
            r.query->Close();
    }
}

QWidget* TfrmCTParametro::Row::input() const
{
    if (combo)
        return combo;
    if (tree)
        return tree;
    if (mask)
        return mask;
    return edit;
}

QLineEdit* TfrmCTParametro::textInput(int i) const
{
    const Row& r = rows_[static_cast<size_t>(i)];
    return r.mask ? r.mask : r.edit;
}

QWidget* TfrmCTParametro::place(int r, QWidget* control, int width)
{
    control->setMinimumWidth(width);
    grid_->addWidget(control, r, 1, 1, width >= 200 ? 2 : 1);
    setTabOrder(control, control);
    control->setHidden(rows_[static_cast<size_t>(r)].label->isHidden());
    return control;
}

bool TfrmCTParametro::MontaConsulta(const QStringList* parametros, int numParam, int consultaId,
                                    TParamPrint& paramPrint, TADOQueryZv& sqlMutante, TMetaConsulta& catalogue,
                                    bool silent, bool mostraParamDefinidos)
{
    TfrmCTParametro dlg;
    dlg.silent_ = silent;
    dlg.consultaId_ = consultaId;
    dlg.print_ = paramPrint;
    dlg.sqlTemp_ = &sqlMutante;
    dlg.catalogue_ = &catalogue;
    dlg.parametros_ = parametros;
    dlg.setUp(numParam, mostraParamDefinidos);

    bool shown = false;
    bool needsInput = false;
    for (int i = 0; i < kMaxParams; ++i) {
        shown = shown || !dlg.row(i).label->isHidden();
        if (i < numParam && !dlg.row(i).definido)
            needsInput = true;
    }
    bool confirmed = true;
    if (!needsInput && !shown)
        dlg.MontaParametros(parametros, dlg.print_);
    if (shown)
        confirmed = dlg.ShowModal() == mrOk;
    if (confirmed) {
        paramPrint = dlg.print_;
        sqlMutante.Close();
    }
    return confirmed;
}

void TfrmCTParametro::setUp(int numParam, bool mostraParamDefinidos)
{
    Q_UNUSED(numParam);
    TADOConnectionZV* project = catalogue_->Connection();
    if (!project)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: DatabaseName ou Connection não definida"));
    for (Row& r : rows_)
        r.query->setConnection(&catalogue_->ReadConnection());
    tblParams_ = std::make_unique<TADOQueryZv>(
        project, QStringLiteral("SELECT * FROM CT_PARAMS WHERE CONSULTAID = :CONSULTAID ORDER BY SEQPARAM"));
    tblParams_->SetParam(QStringLiteral("CONSULTAID"), consultaId_);
    tblParams_->Open();
    if (tblParams_->RecordCount() > kMaxParams)
        throw corvane::ComponentError(QStringLiteral("Número de parâmetros não pode ser maior que 10"));

    // Row r follows the r-th stored parameter; a row with a preset value is
    // hidden when presets are not to be shown.
    int r = 0;
    for (tblParams_->First(); !tblParams_->Eof(); tblParams_->Next(), ++r) {
        Row& row = rows_[static_cast<size_t>(r)];
        const QString nome = field(*tblParams_, "NOMEPARAM");
        const int tipo = field(*tblParams_, "TIPOPARAM").toInt();
        QString preset;
        bool hasPreset = false;
        QString caption = field(*tblParams_, "NOMEPARAMDISPLAY").left(20) + QLatin1Char(':');
        if (parametros_) {
            hasPreset = r < parametros_->size();
            if (hasPreset) {
                caption = parametros_->at(r).section(QLatin1Char('='), 0, 0) + QLatin1Char(':');
                preset = parametros_->at(r).section(QLatin1Char('='), 1);
            }
        } else {
            preset = catalogue_->ParamDefinido(nome);
            hasPreset = !preset.isEmpty();
        }
        const bool show = mostraParamDefinidos || !hasPreset;
        row.label->setText(caption);
        row.label->setVisible(show);
        row.label->setHidden(!show);
        if (hasPreset) {
            row.definido = true;
            QLineEdit* e = new QLineEdit(group_);
            e->setText(preset);
            if (isDateType(tipo)) {
                row.mask = e;
                place(r, e, 90);
            } else {
                row.edit = e;
                place(r, e, 261);
            }
            e->setObjectName(QStringLiteral("ParamInput%1").arg(r));
        } else if (flag(tblParams_->FieldByName(QStringLiteral("BUSCA")))) {
            makeLookup(r);
        } else if (isDateType(tipo)) {
            row.mask = new QLineEdit(group_);
            row.mask->setObjectName(QStringLiteral("ParamInput%1").arg(r));
            row.mask->setInputMask(QStringLiteral("99/99/9999"));
            place(r, row.mask, 90);
            connect(row.mask, &QLineEdit::editingFinished, this, [this, r] { checkDate(r); });
        } else {
            row.edit = new QLineEdit(group_);
            row.edit->setObjectName(QStringLiteral("ParamInput%1").arg(r));
            place(r, row.edit, 261);
        }
    }
    arrangeRows(r);
    QTimer::singleShot(0, this, [this] {
        // The input of the first line takes the focus.
        for (const Row& row : rows_)
            if (row.slot == 0 && !row.label->isHidden()) {
                QWidget* first = row.input();
                if (first && first->isVisible() && !row.tree)
                    first->setFocus();
                break;
            }
    });
}

void TfrmCTParametro::arrangeRows(int count)
{
    // The shown rows stand together from the top in the stored order; the
    // rows kept out of sight follow them. Each row keeps its index (the
    // stored order), which the binding and the lookup cascade go by.
    std::vector<int> order;
    for (const bool shown : {true, false})
        for (int i = 0; i < count; ++i)
            if (rows_[static_cast<size_t>(i)].label->isHidden() != shown)
                order.push_back(i);
    QWidget* previous = nullptr;
    for (int line = 0; line < static_cast<int>(order.size()); ++line) {
        Row& row = rows_[static_cast<size_t>(order[static_cast<size_t>(line)])];
        row.slot = line;
        moveToLine(row.label, line);
        QWidget* input = row.input();
        if (!input)
            continue;
        moveToLine(input, line);
        if (!row.label->isHidden()) {
            if (previous)
                setTabOrder(previous, input);
            previous = input;
        }
    }
}

void TfrmCTParametro::moveToLine(QWidget* w, int line)
{
    const int at = grid_->indexOf(w);
    if (at < 0)
        return;
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    grid_->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    if (row == line)
        return;
    grid_->removeWidget(w);
    grid_->addWidget(w, line, column, rowSpan, columnSpan);
}

void TfrmCTParametro::makeLookup(int r)
{
    Row& row = rows_[static_cast<size_t>(r)];
    const TCamposLookup campos =
        MontaCamposEMascaras(field(*tblParams_, "DISPLAYFIELD"), field(*tblParams_, "DISPLAYMASCARA"));
    const QString tabela = field(*tblParams_, "NOMETABELA");
    const QString chave = field(*tblParams_, "LOOKUPFIELD");
    const QString pai = field(*tblParams_, "SELFRELATIONFIELD");
    row.query->Close();
    if (tabela == kConsultaSql)
        row.query->setSQLText(field(*tblParams_, "SQLLOOKUP"));
    else
        row.query->setSQL(lookupTableStatement(catalogue_->ReadConnection(), tabela, chave, campos.campos, pai));
    row.hasParams = row.query->Parameters().Count() > 0;
    row.wait = row.query->Parameters().Count();
    if (!row.hasParams) {
        row.source->setDataSet(row.query.get());
        row.query->Open();
    }
    // Masks reach the display fields once the lookup is open.
    const QStringList names = campos.campos, masks = campos.mascaras;
    TConsultaLeitura* q = row.query.get();
    q->AfterOpen = [names, masks](corvane::SqlDataset& ds) {
        for (int i = 0; i < names.size() && i < masks.size(); ++i)
            if (!masks[i].isEmpty())
                if (TField* f = ds.FindField(names[i]))
                    f->setEditMask(masks[i]);
    };
    if (q->Active())
        q->AfterOpen(*q);

    if (!pai.isEmpty()) {
        row.tree = new TDBLookupTreeViewZv(group_);
        row.tree->setObjectName(QStringLiteral("ParamInput%1").arg(r));
        row.tree->LookupField = chave;
        row.tree->LookupParentKeyField = pai;
        row.tree->LookupDisplay = field(*tblParams_, "DISPLAYFIELD");
        row.tree->RootName = QStringLiteral("Identificação");
        row.tree->RootID = QVariant();
        row.tree->setLookupDataSource(row.source);
        // Nothing is chosen yet: the edit stands at the root.
        row.tree->txtLookUp->setText(row.tree->RootName);
        place(r, row.tree, 261);
    } else {
        row.combo = new TDBLookupComboBoxZv(group_);
        row.combo->setObjectName(QStringLiteral("ParamInput%1").arg(r));
        row.combo->setKeyField(chave);
        row.combo->setListField(field(*tblParams_, "DISPLAYFIELD"));
        row.combo->setListSource(row.source);
        if (campos.campos.size() > 1)
            row.combo->view()->setMinimumWidth(400);
        place(r, row.combo, 261);
        connect(row.combo, &QComboBox::activated, this, [this, r](int index) {
            Row& picked = rows_[static_cast<size_t>(r)];
            if (picked.query->Active() && index >= 0 && index < picked.query->RecordCount()) {
                picked.query->setRecNo(index + 1);
                picked.combo->setCurrentIndex(index);
            }
            cascade(r);
        });
    }
}

void TfrmCTParametro::cascade(int k)
{
    Row& picked = rows_[static_cast<size_t>(k)];
    picked.strLookup = picked.combo->KeyValue().toString();
    QString name = picked.label->text();
    name.chop(1);
    for (int i = k + 1; i < kMaxParams; ++i) {
        Row& later = rows_[static_cast<size_t>(i)];
        if (!later.hasParams)
            continue;
        try {
            later.query->Close();
            later.query->SetParam(name, picked.strLookup);
            later.wait = std::max(0, later.wait - 1);
            if (later.wait == 0) {
                later.source->setDataSet(later.query.get());
                later.query->Open();
            }
        } catch (const std::exception&) {
            // A lookup that does not use this pick stays closed.
        }
    }
}

bool TfrmCTParametro::checkDate(int i)
{
    QLineEdit* e = rows_[static_cast<size_t>(i)].mask;
    if (!e)
        return true;
    if (QString(e->text()).remove(QLatin1Char('/')).trimmed().isEmpty())
        return true;
    const QDate d = readPromptDate(e->text());
    if (d.isValid()) {
        e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        return true;
    }
    corvane::showMessageBox(this, mtWarning, QStringLiteral("Data inválida."), mbOK);
    e->clear();
    e->setFocus();
    return false;
}

void TfrmCTParametro::bind(const QString& name, const QString& rotulo, int tipo, const QString& text)
{
    switch (tipo) {
    case 2: {
        int v = 0;
        try {
            v = StrToInt(text.trimmed());
        } catch (const std::exception&) {
            recusa(QT_TRANSLATE_NOOP("Corvane", "um número inteiro válido"), text, rotulo);
        }
        sqlTemp_->SetParam(name, v, ftInteger);
        break;
    }
    case 3: {
        const QChar c = text.isEmpty() ? QChar() : text[0].toUpper();
        sqlTemp_->SetParam(name, c == QLatin1Char('T') || c == QLatin1Char('Y'), ftBoolean);
        break;
    }
    case 4: {
        double v = 0;
        if (!TryStrToFloat(text, v, FormatSettings()))
            recusa(QT_TRANSLATE_NOOP("Corvane", "um número válido"), text, rotulo);
        sqlTemp_->SetParam(name, v, ftFloat);
        break;
    }
    case 5: {
        const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            notADate(text, rotulo);
        sqlTemp_->SetParam(name, QDateTime(d, QTime(0, 0)), ftDateTime);
        break;
    }
    case 6: {
        QTime t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
        if (!t.isValid())
            recusa(QT_TRANSLATE_NOOP("Corvane", "uma hora válida (hh:mm ou hh:mm:ss)"), text, rotulo);
        sqlTemp_->SetParam(name, QDateTime(QDate(1899, 12, 30), t), ftDateTime);
        break;
    }
    case 7: {
        QDateTime dt = QDateTime::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                recusa(QT_TRANSLATE_NOOP("Corvane", "uma data e hora válida (dd/mm/aaaa hh:mm)"), text, rotulo);
            dt = QDateTime(d, QTime(0, 0));
        }
        sqlTemp_->SetParam(name, dt, ftDateTime);
        break;
    }
    default:
        sqlTemp_->SetParam(name, text, ftWideString);
    }
}

void TfrmCTParametro::MontaParametros(const QStringList* parametros, TParamPrint& print)
{
    int i = 0;
    for (tblParams_->First(); !tblParams_->Eof() && i < kMaxParams; tblParams_->Next(), ++i) {
        Row& row = rows_[static_cast<size_t>(i)];
        const TCamposLookup campos =
            MontaCamposEMascaras(field(*tblParams_, "DISPLAYFIELD"), field(*tblParams_, "DISPLAYMASCARA"));
        const bool busca = flag(tblParams_->FieldByName(QStringLiteral("BUSCA")));
        QString value, printed;
        if (!busca || row.definido) {
            const QLineEdit* e = textInput(i);
            value = e ? e->text() : QString();
            // An untouched date entry holds only its separators.
            if (row.mask && QString(value).remove(QLatin1Char('/')).trimmed().isEmpty())
                value.clear();
            printed = value;
        } else {
            TConsultaLeitura& q = *row.query;
            const QString chave = field(*tblParams_, "LOOKUPFIELD");
            if (row.tree && row.tree->IsInRoot())
                value = row.tree->RootID.isNull() ? QStringLiteral("0") : row.tree->RootID.toString();
            else if (q.Active() && !q.IsEmpty())
                value = q.FieldByName(chave).AsString();
            QStringList shown;
            if (q.Active() && !q.IsEmpty())
                for (const QString& c : campos.campos)
                    if (TField* f = q.FindField(c))
                        shown.append(f->AsString());
            printed = shown.join(QStringLiteral("; "));
        }
        print[static_cast<size_t>(i)] =
            QLatin1Char(' ') + field(*tblParams_, "NOMEPARAMDISPLAY") + QStringLiteral(": ") + printed;
        const QString nome = field(*tblParams_, "NOMEPARAM");
        if (parametros) {
            value.clear();
            for (const QString& pair : *parametros)
                if (pair.section(QLatin1Char('='), 0, 0).compare(nome, Qt::CaseInsensitive) == 0)
                    value = pair.section(QLatin1Char('='), 1);
        }
        bind(nome, field(*tblParams_, "NOMEPARAMDISPLAY"), field(*tblParams_, "TIPOPARAM").toInt(), value);
    }
}

void TfrmCTParametro::btnOkParamsClick()
{
    MontaParametros(nullptr, print_);
    sqlTemp_->Open();
    if (!silent_ && sqlTemp_->IsEmpty()) {
        sqlTemp_->Close();
        throw corvane::ComponentError(QStringLiteral("Consulta vazia"));
    }
    done(mrOk);
}
