// The colour scale window "Escala de Cores": one colour band per scale value,
// the colours spread evenly from a first to a last colour, the values beside
// the bands in read-only numeric edits.
#pragma once

#include "FormZv.h"

#include <QLabel>
#include <QString>
#include <cstdint>
#include <vector>

class TEditNum;

namespace meshview {

// Colours as 32-bit $00BBGGRR values (red in the low byte).
using TColor = uint32_t;
using TColorMap = std::vector<TColor>;

// N colours from `first` towards `last`, step (last - first) / N per channel:
// the last colour itself is never reached.
TColorMap SpreadColours(TColor first, TColor last, int n);

// The Qt colour of a $00BBGGRR value.
QColor ToQColor(TColor c);

class TfrmColorMap : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmColorMap(QWidget* owner = nullptr);

    // Opens the one window of the class beside a host whose top-left corner is
    // (originalLeft, originalTop): its right edge meets originalLeft.
    static TfrmColorMap* CriaJanela(int originalTop, int originalLeft, const std::vector<double>& esc,
                                    const QString& unidade, TColor primeiraCor, TColor ultimaCor, bool viewAsModal,
                                    int numCasasDecimais);

    // The band colours; empty until the window has been shown.
    TColorMap GetColorMap() const { return map_; }
    const QImage& Papel() const { return papel_; }
    int PapelHeight() const { return papelHeight_; }
    const std::vector<TEditNum*>& Escala() const { return escala_; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void FormShow();
    void setUp(const std::vector<double>& esc, const QString& unidade, TColor first, TColor last, int decimals);
    void paintBands();

    QLabel* lblUnidade_;
    QLabel* lblCor_;
    QImage papel_;
    int papelHeight_ = 110;
    TColorMap map_;
    int numCores_ = 0;
    std::vector<TEditNum*> escala_;
    TColor corInicial_ = 0, corFinal_ = 0;
};

} // namespace meshview
