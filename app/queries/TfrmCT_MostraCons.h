// The run window of a stored query: runs it (asking its parameters), logs
// the run and shows the result as a grid or as a chart, with a column of
// buttons for the output kinds the query allows.
#pragma once

#include "DBGrdPrn.h"
#include "FormZv.h"
#include "QueryChart.h"
#include "ReadOnlyQuery.h"
#include "TfrmCTParametro.h"

#include <QPageLayout>
#include <QPointer>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPrinter;
class QStackedWidget;
class QToolButton;
class QPlainTextEdit;
class TDBMemoZv;
class TDataSource;

class TfrmCT_MostraCons : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmCT_MostraCons(QWidget* owner = nullptr);
    ~TfrmCT_MostraCons() override;

    // Runs the query with output kind `tipo` and shows the window modally.
    static void MostraConsulta(int consultaId, int tipo, const QString& databaseName, const QString& sessionName,
                               bool projeto);
    // With an image: runs the query and draws its chart into the image,
    // showing nothing; without one, as MostraConsulta without a run log.
    static void MostraConsultaGrafico(int consultaId, int tipo, const QString& databaseName, const QString& sessionName,
                                      bool projeto, QImage* image, const QStringList* parametros);
    // The window ready to show (the query located, logged, asked and run),
    // or null when it is not to be shown.
    static std::unique_ptr<TfrmCT_MostraCons> prepare(int consultaId, int tipo, bool projeto, bool log,
                                                      QImage* image = nullptr, const QStringList* parametros = nullptr);

    // ---- state
    int TipoConsulta = 0;
    int NumParam = 0;
    TParamPrint ParamPrint;
    int consultaId() const { return consultaId_; }
    const QString& tituloConsulta() const { return titulo_; }
    TConsultaLeitura& sqlMutante() { return *sqlMutante_; }
    TDBPrintGrid* grid() const { return grid_; }
    QueryChartView* chart() const { return chart_; }
    QToolButton* kindButton(int bit) const;
    // The output-kind buttons shown, in panel order (their bits).
    QList<int> shownKinds() const;
    bool onGridPage() const;
    bool runsOpened() const { return runs_; }

    // ---- actions
    void btngridgraficoClick(int bit);
    // "Relatório": prints the grouped report of the result.
    void btnRelatorioClick();
    // The client size FormShow gives the window.
    QSize clientSizeForShow() const;
    // Sizes the window for its output (never below what its controls need)
    // and centres it on its screen.
    void FormShow();

    // ---- column settings
    // The column-format dialog over the query's settings rows (shown from
    // the definition window's preview).
    void btnFormatoClick();
    void SincronizaCampos();
    void AplicaFormatoCampos();
    // A dragged column: the new width in characters of `zeroWidth` pixels.
    void GridAfterColumnResize(int column, int pixels, int zeroWidth);
    // The zoom window of a result column (null when none opens).
    QDialog* GridDblClick(int column);
    QDialog* zoomWindow(int slot) const { return dlgMemo_[static_cast<size_t>(slot - 1)]; }

    // ---- export and printing
    void SalvaGradeTexto(const QString& fileName);
    void btnArquivoGridClick();
    // Prints the grid on `printer` (the program's printer when null).
    void printGrid(QPrinter* printer = nullptr);
    // Prints the report of the result on `printer` (the program's printer
    // when null): the group columns head their groups, the value columns
    // follow, with the totals asked for.
    void printReport(QPrinter* printer = nullptr);
    // The printer set-up: changes the program's printer and stores its
    // orientation as the query's paper orientation.
    void btnSetupPrintGridClick();
    // Stores the printer's orientation as the query's paper orientation.
    void storeOrientation(QPageLayout::Orientation o);
    // The texts the header and footer printed, for a look afterwards.
    struct PrintedText {
        int down = 0, across = 0;
        QString text;
        double xMm = 0, yMm = 0;
    };
    const std::vector<PrintedText>& printedTexts() const { return printed_; }
    int headerOffsetAfterFirstPage() const { return firstHeaderOffset_; }

    // ---- charts
    void MontaGrafico(int kind);
    // Prints the chart on one page of `printer` (the program's printer when
    // null), in the query's paper orientation.
    void printChart(QPrinter* printer = nullptr);
    QImage chartImage() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The width a grid column's title needs to show whole.
    int columnTitleWidth(int column) const;
    void buildWindow();
    void locate(int consultaId);
    void writeLog();
    bool prepareAndRun(const QStringList* parametros);
    void SelConsulta();
    void showKindButtons();
    void showGridPage();
    QString consultaValue(const char* column) const;
    void GridPrintHeader(int down, int across);
    void GridPrintFooter(int down, int across);
    void printText(const QString& text, double xMm, double yMm, int align, int down, int across);
    void configurePrint(TDBPrintGrid& g);
    // The paper orientation a letter ("R", "P") asks for, else the printer's.
    static QPageLayout::Orientation orientationOf(const QString& letter, const QPrinter& printer);
    TDBPrintGrid& printingGrid() const { return printing_ ? *printing_ : *grid_; }
    void applyColumnDisplay();
    void FormClose();

    int consultaId_ = 0;
    bool primeiraConsulta_ = true;
    bool projeto_ = false;
    bool runs_ = false;
    QString titulo_;
    QImage* vgJpeg_ = nullptr;
    std::array<int, 51> dlgVisible_{};
    std::array<QPointer<QDialog>, 5> dlgMemo_{};
    std::unique_ptr<TADOQueryZv> tblConsuTab_;
    std::unique_ptr<TConsultaLeitura> sqlMutante_;
    TDataSource* srcMutante_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    TDBMemoZv* memoNula_ = nullptr;
    QWidget* tabGrafico_ = nullptr;
    QWidget* tabGrid_ = nullptr;
    QLabel* lblTitulo_ = nullptr;
    TDBPrintGrid* grid_ = nullptr;
    TDBPrintGrid* reportGrid_ = nullptr;
    TDBPrintGrid* printing_ = nullptr;
    TDataSource* srcRelatorio_ = nullptr;
    QueryChartView* chart_ = nullptr;
    QCheckBox* chkMarcas_ = nullptr;
    QWidget* btnFormatacao_ = nullptr;
    std::array<QToolButton*, 12> buttons_{};
    std::vector<PrintedText> printed_;
    int firstHeaderOffset_ = 0;
};
