// The file tools: series resampling, KML conversion and the wind dialogs.
#include "ToolDialogs.h"

#include "Aguarde.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "FormZv.h"
#include "ImportLine.h"
#include "KmlToUtm.h"
#include "SeriesResampling.h"
#include "TextFileLines.h"
#include "ToolDialogParts.h"
#include "WindRecords.h"
#include "WindSectors.h"
#include "u_str.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace corvane {

namespace {

// The parent matters beyond ownership: Qt makes radio buttons with the same parent exclude one
// another, so callers pass the group box of one choice and its buttons form a set of their own.
QRadioButton* radio(QWidget* parent, const char* name, const QString& text, QLayout* layout)
{
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QString::fromLatin1(name));
    layout->addWidget(r);
    return r;
}

// The callers test no result and simply go on to the next step, so they count on failOn not
// returning.
void requireInput(QLineEdit* edit)
{
    // A blank name is tested first to get its own message. The trimming serves this test only; the
    // existence check takes the text as typed.
    if (edit->text().trimmed().isEmpty())
        failOn(edit, trc("Especifique o nome do arquivo com os dados a serem convertidos"));
    if (!QFileInfo::exists(edit->text()))
        failOn(edit, trc("O arquivo especificado não existe"));
}

// Only a blank name is refused here. An output file that already exists is left to mayReplace,
// which the handlers call after this check.
void requireOutputName(QLineEdit* edit)
{
    if (edit->text().trimmed().isEmpty())
        failOn(edit, trc("Especifique o nome do arquivo que irá conter os dados que serão convertidos"));
}

// The hourglass and the progress of a resampling: the wait window opens at
// the first report (a short series ends before any) with its cancel button,
// and the dialog takes no second click while the events of the window run.
class ResamplingProgress {
public:
    // Works as a scope guard: what is switched here is switched back by the destructor, also when
    // the conversion throws, so the dialog is not left disabled under an hourglass.
    explicit ResamplingProgress(QDialog* dialog) : dialog_(dialog)
    {
        TFormZv::HourGlass(dialog_, true);
        dialog_->setEnabled(false);
    }
    ~ResamplingProgress()
    {
        // The pointer is null when no report ever came or the window has already been deleted.
        if (wait_)
            wait_->close();
        dialog_->setEnabled(true);
        TFormZv::HourGlass(dialog_, false);
    }
    // A copy would enable the dialog and end the hourglass a second time, at the wrong moment.
    ResamplingProgress(const ResamplingProgress&) = delete;
    ResamplingProgress& operator=(const ResamplingProgress&) = delete;

    // False once the user has cancelled in the wait window.
    bool report(long done, long total)
    {
        if (!wait_)
            wait_ = TfrmAguarde::Configura(100, true);
        // Below 100 the window stays open: the destructor closes it.
        const int percent = static_cast<int>(std::min(99L, done * 100 / std::max(total, 1L)));
        // passo is given the step since the last update, not the position. With 10 shown, a report
        // of 250 lines out of 1000 gives 25 percent and a step of 15. A total of 0 is counted as 1
        // to avoid a division by zero, and reports within the same percent leave the text alone.
        if (wait_ && percent > shown_) {
            wait_->passo(
                Format(trc("Convertendo: %d linhas de %d."), {static_cast<int>(done), static_cast<int>(total)}),
                percent - shown_);
            shown_ = percent;
        } else {
            QCoreApplication::processEvents(); // a click on the cancel button
        }
        // Without a wait window there is nothing to cancel, so the work goes on.
        return !(wait_ && wait_->Cancelado());
    }

private:
    // Not owned. The guard lives inside a click handler of this dialog.
    QDialog* dialog_;
    // Turns null by itself when the window is deleted elsewhere, so no dead window is touched.
    QPointer<TfrmAguarde> wait_;
    // The percentage already passed on; the steps given to passo add up to it.
    int shown_ = 0;
};

} // namespace

// Only builds the form. The values are read and checked together in btnConverteClick, which the
// button row calls.
TdlgConverteIntervaloTempo::TdlgConverteIntervaloTempo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgConverteIntervaloTempo"));
    setWindowTitle(trc("Muda Intervalo de Tempo entre Dados"));
    auto* layout = new QVBoxLayout(this);
    auto* in = new QGroupBox(trc("Dados de Entrada (no mínimo duas colunas)"), this);
    auto* inForm = new QFormLayout(in);
    txtArqEntrada = addFileRow(this, inForm, trc("Arquivo"), "txtArqEntrada", dmResources().dlgAbreArquivo);
    chkPrimLinhaTitulosMudaTempoEntreDados = new QCheckBox(trc("Primeira Linha contém títulos"), in);
    chkPrimLinhaTitulosMudaTempoEntreDados->setObjectName(QStringLiteral("chkPrimLinhaTitulosMudaTempoEntreDados"));
    inForm->addRow(chkPrimLinhaTitulosMudaTempoEntreDados);
    auto* out = new QGroupBox(trc("Dados de Saída (mesma unidade de Entrada)"), this);
    auto* outForm = new QFormLayout(out);
    txtArqSaida = addFileRow(this, outForm, trc("Arquivo"), "txtArqSaida", dmResources().dlgAbreArquivo);
    txtIntTempoSaida = addNumber(this, outForm, trc("Intervalo de Tempo"), "txtIntTempoSaida", 7, false, 0);
    rgrInterpolacao = new QComboBox(out);
    rgrInterpolacao->setObjectName(QStringLiteral("rgrInterpolacao"));
    // The order is part of the contract: btnConverteClick passes on the position and not the text,
    // 0 for Linear up to 3 for Quadrática, so sorting or inserting entries would change the method
    // that is used.
    rgrInterpolacao->addItems({trc("Linear"), trc("Harmônica"), trc("Quadrática Limitada"), trc("Quadrática")});
    outForm->addRow(trc("Interpolação"), rgrInterpolacao);
    layout->addWidget(in);
    layout->addWidget(out);
    addButtons(this, layout, trc("Converte"), [this] { btnConverteClick(); });
}

// All checks run before the output is touched, and the question about replacing a file comes last,
// so it is not asked for input that would be refused anyway.
void TdlgConverteIntervaloTempo::btnConverteClick()
{
    requireInput(txtArqEntrada);
    // The negated comparison also refuses a NaN, which a plain test for <= 0 would let through.
    if (!(txtIntTempoSaida->Value() > 0))
        failOn(txtIntTempoSaida,
               trc("O intervalo de tempo dos dados de saida deve ser preechido com um valor maior que 0"));
    requireOutputName(txtArqSaida);
    // Returning without accept keeps the dialog open with its entries.
    if (!mayReplace(this, txtArqSaida->text()))
        return;
    {
        // The inner block ends the guard before accept, so the wait window is closed and the
        // dialog enabled again by the time it finishes.
        ResamplingProgress progress(this);
        LeArquivoColunas(txtArqEntrada->text(), txtArqSaida->text(), txtIntTempoSaida->Value(),
                         rgrInterpolacao->currentIndex(), chkPrimLinhaTitulosMudaTempoEntreDados->isChecked(),
                         FormatSettings(), [&](long done, long total) { return progress.report(done, total); });
    }
    accept();
}

TdlgTransKml2Txt::TdlgTransKml2Txt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgTransKml2Txt"));
    setWindowTitle(trc("Limpa o arquivo .kml e transforma para .txt"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The open dialog offers the Google Earth type for this one use.
    txtArqKml = addFileRow(this, form, trc("Arquivo KML"), "txtArqKml", dmResources().dlgAbreArquivo,
                           [saved = std::make_shared<QStringList>()](TFileDialogZv& d, bool before) {
                               // The dialog is shared with other windows, so the added type has to
                               // be taken out again after use. The two calls, before and after
                               // showing, pass the old list through the shared pointer, because
                               // the captures of a lambda that is not mutable cannot be
                               // reassigned.
                               if (before) {
                                   *saved = d.Filters();
                                   d.setFilters(*saved + QStringList{trc("Arquivos do Google Earth") + " (*.kml)"});
                                   // The index counts from 1 and the new type stands last: with 2
                                   // saved types it is the third, 2 + 1.
                                   d.setFilterIndex(static_cast<int>(saved->size()) + 1);
                               } else {
                                   d.setFilters(*saved);
                                   // The added type no longer exists, so the selection goes back
                                   // to the first one.
                                   d.setFilterIndex(1);
                               }
                           });
    txtArqTXT = addFileRow(this, form, trc("Arquivo Texto"), "txtArqTXT", dmResources().dlgSalvaArquivo);
    auto* hemi = new QGroupBox(trc("Hemisfério"), this);
    auto* hemiRow = new QHBoxLayout(hemi);
    rgrNorte = radio(hemi, "rgrNorte", trc("Norte"), hemiRow);
    rgrSul = radio(hemi, "rgrSul", trc("Sul"), hemiRow);
    // With one button checked from the start, one of the pair stays checked, and the conversion
    // can read rgrSul alone and take unchecked as north.
    rgrSul->setChecked(true);
    form->addRow(hemi);
    txtZonaUtm = addNumber(this, form, trc("Zona UTM"), "txtZonaUtm", 0, false, 0);
    layout->addLayout(form);
    addButtons(this, layout, trc("Converte"), [this] { btnRealizaConversaoClick(); });
}

void TdlgTransKml2Txt::btnRealizaConversaoClick()
{
    if (txtArqKml->text().trimmed().isEmpty())
        failOn(txtArqKml, trc("Especifique o nome do arquivo com os dados a serem convertidos"));
    if (!QFileInfo::exists(txtArqKml->text()))
        failOn(txtArqKml, trc("O arquivo especificado não existe"));
    requireOutputName(txtArqTXT);
    if (!mayReplace(this, txtArqTXT->text()))
        return;
    // Rounds to the nearest whole number, halves to the even one in the default rounding mode:
    // 22.6 gives 23 and 22.5 gives 22. A plain cast would cut 22.6 down to 22.
    const int zone = static_cast<int>(std::nearbyint(txtZonaUtm->Value()));
    // The last argument is true for the southern hemisphere. An exception from the conversion
    // skips accept, so the dialog stays open.
    ConverteKmlParaUtm(txtArqKml->text(), txtArqTXT->text(), zone, rgrSul->isChecked());
    accept();
}

// The common part of the wind dialogs: file, kind of wind and the two columns. Derived
// constructors append their own rows and buttons below, to the vertical layout installed here.
TWindFileDialog::TWindFileDialog(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtArquivo = addFileRow(this, form, trc("Arquivo"), "txtArquivo", dmResources().dlgAbreArquivo);
    chkTitulos = new QCheckBox(trc("Primeira Linha contém títulos"), this);
    form->addRow(chkTitulos);
    auto* kinds = new QGroupBox(trc("Tipo do Vento"), this);
    auto* kindRow = new QHBoxLayout(kinds);
    rgrUV = radio(kinds, "rgrUV", trc("U e V"), kindRow);
    rgrAzimute = radio(kinds, "rgrAzimute", trc("Azimute"), kindRow);
    rgrAnguloX = radio(kinds, "rgrAnguloX", trc("Angulo X"), kindRow);
    rgrUV->setChecked(true);
    form->addRow(kinds);
    lblPrimeiraColuna = new QLabel(this);
    lblSegundaColuna = new QLabel(this);
    cmbPrimeiraColuna = new QComboBox(this);
    cmbSegundaColuna = new QComboBox(this);
    form->addRow(lblPrimeiraColuna, cmbPrimeiraColuna);
    form->addRow(lblSegundaColuna, cmbSegundaColuna);
    layout->addLayout(form);
    // Called by hand because rgrUV was checked before its signal was connected.
    updateLabels();
    // A change of kind toggles two buttons, so the labels are set twice, both times from the
    // present state.
    for (QRadioButton* r : {rgrUV, rgrAzimute, rgrAnguloX})
        connect(r, &QRadioButton::toggled, this, [this] { updateLabels(); });
    connect(chkTitulos, &QCheckBox::toggled, this, [this] { PreencheColunas(); });
    // Fires at each keystroke, so PreencheColunas has to cope with half-typed names.
    connect(txtArquivo, &QLineEdit::textChanged, this, [this] { PreencheColunas(); });
}

// 0 for U and V, 1 for azimuth, 2 for the angle with X. The number indexes the label tables of
// updateLabels and is cast to TipoVento in readRecords, so all three must keep the same order.
int TWindFileDialog::kind() const
{
    return rgrUV->isChecked() ? 0 : rgrAzimute->isChecked() ? 1 : 2;
}

void TWindFileDialog::updateLabels()
{
    static const char* const first[] = {"U", "Intensidade", "Intensidade"};
    static const char* const second[] = {"V", "Azimute", "Ângulo X"};
    lblPrimeiraColuna->setText(trc(first[kind()]));
    lblSegundaColuna->setText(trc(second[kind()]));
}

void TWindFileDialog::PreencheColunas()
{
    // This label exists only in TdlgTipoVento, so the base looks it up by object name and finds
    // nothing in the other dialog. A result worked out from the former file or titles setting must
    // not stay on show.
    if (auto* result = findChild<QLabel*>(QStringLiteral("lblVentoDominante")))
        result->clear();
    // A name that matches no file yet leaves the column choices as they were.
    if (!QFileInfo::exists(txtArquivo->text()))
        return;
    const QStringList entries = windColumnEntries(txtArquivo->text(), chkTitulos->isChecked());
    for (QComboBox* c : {cmbPrimeiraColuna, cmbSegundaColuna}) {
        c->clear();
        c->addItems(entries);
    }
    // The first two columns are preselected. With a single entry the second box stays at -1, no
    // selection.
    cmbPrimeiraColuna->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    cmbSegundaColuna->setCurrentIndex(entries.size() > 1 ? 1 : -1);
}

// Appends one entry per line that is not blank, so equal positions in the lists belong to the same
// line. The lists are not cleared here; callers pass empty ones. fields may be null.
void TWindFileDialog::readRecords(std::vector<double>& speeds, std::vector<double>& azimuths,
                                  std::vector<QStringList>* fields)
{
    if (!QFileInfo::exists(txtArquivo->text()))
        failOn(txtArquivo, Format(trc("O arquivo %s não foi encontrado"), {txtArquivo->text()}));
    QStringList lines;
    readUserTextLines(txtArquivo->text(), lines);
    // Columns count from 1 here, so no selection (-1) becomes 0. The lookup below then asks for
    // position -1, for which value() returns an empty text instead of reading out of bounds.
    const int a = cmbPrimeiraColuna->currentIndex() + 1, b = cmbSegundaColuna->currentIndex() + 1;
    for (qsizetype i = chkTitulos->isChecked() ? 1 : 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        // The fields split as the column choices were (TABs and blanks); the
        // number read as the importers read theirs.
        const QStringList campos = windFields(lines[i]);
        // A line with too few fields gives an empty text in the same way. With columns 1 and 3
        // chosen, the line "5 3 2" gives "5" and "2".
        const QString first = campos.value(a - 1), second = campos.value(b - 1);
        const double x = LeRealImportacao(first);
        const double y = LeRealImportacao(second);
        const WindRecord r = windRecord(static_cast<TipoVento>(kind()), x, y);
        speeds.push_back(r.speed);
        azimuths.push_back(r.azimuth);
        // The texts are kept so that a caller can write the columns as read, not as converted to
        // speed and azimuth.
        if (fields)
            fields->push_back({first, second});
    }
}

TdlgTransformaVento10m::TdlgTransformaVento10m(QWidget* parent) : TWindFileDialog(parent)
{
    setObjectName(QStringLiteral("dlgTransformaVento10m"));
    setWindowTitle(trc("Transforma o vento para 10m de altitude"));
    // The speed at 10 m is written with its direction column as read.
    rgrAzimute->setText(trc("Vel e Azimute"));
    // Only the captions change. kind() looks at the buttons, so its numbers stay the same.
    rgrAnguloX->setText(trc("Vel e Angulo X"));
    auto* form = new QFormLayout;
    txtAlturaMedicao = addNumber(this, form, trc("Altura da Medição"), "txtAlturaMedicao", 4, false, 0);
    // A group box of its own keeps this pair from excluding the wind kinds above.
    auto* site = new QGroupBox(this);
    auto* siteRow = new QHBoxLayout(site);
    chkMediuNaTerra = radio(site, "chkMediuNaTerra", trc("Terra"), siteRow);
    rgrMediuNaAgua = radio(site, "rgrMediuNaAgua", trc("Água"), siteRow);
    // A radio button despite its prefix. Its state alone goes to windSpeedAt10m, unchecked meaning
    // water.
    chkMediuNaTerra->setChecked(true);
    form->addRow(site);
    txtNomeArquivoVento10m = addFileRow(this, form, trc("Nome do arquivo de vento a 10m na Água"),
                                        "txtNomeArquivoVento10m", dmResources().dlgSalvaArquivo);
    // The cast relies on the base constructor having installed a QVBoxLayout; a change of layout
    // there must be followed here.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addLayout(form);
    addButtons(this, layout, trc("Converte"), [this] { brnConverteVentoa10mClick(); });
}

void TdlgTransformaVento10m::brnConverteVentoa10mClick()
{
    // readRecords makes the same check, but only after the question about replacing the output;
    // here it comes before that.
    if (!QFileInfo::exists(txtArquivo->text()))
        failOn(txtArquivo, Format(trc("O arquivo %s não foi encontrado"), {txtArquivo->text()}));
    requireOutputName(txtNomeArquivoVento10m);
    // A height of 0 has no 1/7 power law: refused before anything is written.
    const double height = txtAlturaMedicao->Value();
    if (!(height > 0))
        failOn(txtAlturaMedicao, trc("A altura da medição deve ser maior que zero."));
    if (!mayReplace(this, txtNomeArquivoVento10m->text()))
        return;
    std::vector<double> speeds, azimuths;
    std::vector<QStringList> fields;
    readRecords(speeds, azimuths, &fields);
    QString out;
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        // Each line starts with the record number, counted from 1, followed by columns 15
        // characters wide: a speed of 5 is written as seven blanks and 5.000000.
        out += QString::number(i + 1) +
               QString::asprintf("%15.6f", windSpeedAt10m(speeds[i], height, chkMediuNaTerra->isChecked()));
        // For U and V both columns follow the new speed. For the other kinds column 0 is the
        // measured speed, which the new one replaces, so only the direction follows.
        const int first = kind() == 0 ? 0 : 1; // U and V as read, else the direction as read
        for (int k = first; k < 2; ++k)
            out += QString::asprintf("%15.6f", StrToReal(fields[i][k]));
        out += QLatin1Char('\n');
    }
    // The text is complete before the file is opened, so an exception while reading or converting
    // leaves an existing output as it was. QSaveFile then replaces the target only at commit,
    // which also fails after a failed write, so the result of write needs no test.
    QSaveFile f(txtNomeArquivoVento10m->text());
    if (!f.open(QIODevice::WriteOnly))
        throw ComponentError(f.errorString());
    f.write(out.toUtf8());
    if (!f.commit())
        throw ComponentError(f.errorString());
}

TdlgTipoVento::TdlgTipoVento(QWidget* parent) : TWindFileDialog(parent)
{
    setObjectName(QStringLiteral("dlgTipoVento"));
    setWindowTitle(trc("Calcula Ventos Dominante e Reinante"));
    lblVentoDominante = new QLabel(this);
    // PreencheColunas finds the label by this name to clear an outdated result.
    lblVentoDominante->setObjectName(QStringLiteral("lblVentoDominante"));
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(lblVentoDominante);
    addButtons(this, layout, trc("Calcula"), [this] { btnCalculaDominanciaVentoClick(); });
}

void TdlgTipoVento::btnCalculaDominanciaVentoClick()
{
    std::vector<double> speeds, azimuths;
    readRecords(speeds, azimuths, nullptr);
    // A file of blank lines, or of titles alone, gives no records. The old result is cleared so
    // that it is not taken for this file's.
    if (azimuths.empty()) {
        lblVentoDominante->clear();
        inform(this, trc("O arquivo não contém dados de vento."));
        return;
    }
    std::string dominant, prevailing;
    // The azimuths go first here but second in readRecords. Both lists have the same type, so the
    // compiler would not notice a swap.
    CalculaVentoDominanteReinante(azimuths, speeds, dominant, prevailing);
    lblVentoDominante->setText(Format(trc("Vento Dominante %s. Vento Reinante %s."),
                                      {QString::fromStdString(dominant), QString::fromStdString(prevailing)}));
}

} // namespace corvane
